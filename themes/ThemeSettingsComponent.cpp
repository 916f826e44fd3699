#include "themes/ThemeSettingsComponent.h"

namespace
{
constexpr int panelMargin = 10;
constexpr int rowHeight = 40;
constexpr int rowGap = 5;
} // namespace

ThemeSettingsComponent::ThemeSettingsComponent()
{
    leftColourButton.setButtonText ("Set Left Color");
    rightColourButton.setButtonText ("Set Right Color");
    eqColourButton.setButtonText ("Set EQ Color");

    cancelButton.addListener (this);

    for (auto* button : buttonsInOrder())
        addAndMakeVisible (button);
}

ThemeSettingsComponent::~ThemeSettingsComponent()
{
    cancelButton.removeListener (this);
}

void ThemeSettingsComponent::resized()
{
    auto area = getLocalBounds().reduced (panelMargin);

    for (auto* button : buttonsInOrder())
        button->setBounds (area.removeFromTop (rowHeight).reduced (0, rowGap));
}

void ThemeSettingsComponent::buttonClicked (juce::Button* button)
{
    // "Save" has nothing to store yet; only "Cancel" acts.
    if (button == &cancelButton && cancelCallback)
        cancelCallback();
}

std::array<juce::Button*, 5> ThemeSettingsComponent::buttonsInOrder()
{
    return { &leftColourButton, &rightColourButton, &eqColourButton, &cancelButton, &saveButton };
}
