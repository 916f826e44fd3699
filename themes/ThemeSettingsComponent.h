#pragma once

#include "themes/ColourChangeButton.h"

#include <array>
#include <functional>

/** The theme panel: three colour buttons (left, right, EQ), "Cancel" and "Save". */
class ThemeSettingsComponent : public juce::Component, public juce::Button::Listener
{
public:
    ThemeSettingsComponent();
    ~ThemeSettingsComponent() override;

    void resized() override;
    void buttonClicked (juce::Button*) override;

    // The picked colours live in the buttons themselves (their buttonColourId).
    ColourChangeButton leftColourButton;
    ColourChangeButton rightColourButton;
    ColourChangeButton eqColourButton;
    juce::TextButton cancelButton { "Cancel" };
    juce::TextButton saveButton { "Save" };

    /** Run by "Cancel"; the main panel installs the action that closes the panel. */
    std::function<void()> cancelCallback;

private:
    std::array<juce::Button*, 5> buttonsInOrder();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ThemeSettingsComponent)
};
