/*
 * The theme panel reads the saved colours once, keeps them as the colours in effect and shows them
 * on the three colour buttons, where the user changes them. "Save" reads the buttons back, keeps
 * the previous colour for any too transparent to show, writes the file, reports through
 * saveCallback and warns if writing failed. "Default Colors" only repaints the buttons, and
 * "Cancel" only runs cancelCallback, so neither changes the colours in effect. buttonsInOrder
 * gives one order for adding the children and for laying out their rows.
 */
#include "themes/ThemeSettingsComponent.h"

namespace
{
constexpr int panelMargin = 10;
constexpr int rowHeight = 40;
constexpr int rowGap = 5;

juce::Colour shownColour (const ColourChangeButton& button)
{
    return button.findColour (juce::TextButton::buttonColourId);
}

/** A button's colour, unless it would hide what it colours: then the one in effect stays. */
juce::Colour usableOr (juce::Colour picked, juce::Colour current)
{
    return ThemeColours::isUsable (picked) ? picked : current;
}
} // namespace

ThemeSettingsComponent::ThemeSettingsComponent (ThemeFile file)
    : themeFile (std::move (file))
    , colours (themeFile.read())
{
    leftColourButton.setButtonText ("Set Left Color");
    rightColourButton.setButtonText ("Set Right Color");
    eqColourButton.setButtonText ("Set EQ Color");
    showColours (colours);

    // Only the three action buttons need this listener; each colour button handles its own click
    // by opening a picker.
    for (auto* button : { &cancelButton, &saveButton, &defaultColoursButton })
        button->addListener (this);

    for (auto* button : buttonsInOrder())
        addAndMakeVisible (button);

    // While the panel is open, Tab goes round its own buttons, not the controls it dims.
    setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);
}

ThemeSettingsComponent::~ThemeSettingsComponent()
{
    for (auto* button : { &cancelButton, &saveButton, &defaultColoursButton })
        button->removeListener (this);
}

void ThemeSettingsComponent::showColours (const ThemeColours& shown)
{
    leftColourButton.setColour (juce::TextButton::buttonColourId, shown.left);
    rightColourButton.setColour (juce::TextButton::buttonColourId, shown.right);
    eqColourButton.setColour (juce::TextButton::buttonColourId, shown.eq);
}

void ThemeSettingsComponent::resized()
{
    // Each button takes a 40 px row, trimmed by 5 px top and bottom, so it is 30 px tall with 10
    // px between buttons; six rows plus the margins need 260 px of height.
    auto area = getLocalBounds().reduced (panelMargin);

    for (auto* button : buttonsInOrder())
        button->setBounds (area.removeFromTop (rowHeight).reduced (0, rowGap));
}

void ThemeSettingsComponent::buttonClicked (juce::Button* button)
{
    // With no cancelCallback installed, "Cancel" does nothing.
    if (button == &cancelButton && cancelCallback)
        cancelCallback();
    else if (button == &saveButton)
        save();
    else if (button == &defaultColoursButton)
        showColours (ThemeColours::defaults());
}

void ThemeSettingsComponent::save()
{
    // For example, a left colour picked with alpha 10 is below 26, so the previous left colour
    // stays in effect, and showColours then puts it back on its button.
    colours = { usableOr (shownColour (leftColourButton), colours.left), usableOr (shownColour (rightColourButton), colours.right),
                usableOr (shownColour (eqColourButton), colours.eq) };
    showColours (colours);

    // The callback below runs whether or not the write succeeded.
    const auto stored = themeFile.write (colours);

    if (saveCallback)
        saveCallback (colours);

    // The colours apply to this window all the same; only later windows would miss them.
    if (! stored)
        dialogs.show (PresetDialog::problem ("Theme Not Saved",
                                             "The colors apply to this window, but they could not be saved for the windows "
                                             "you open later. Check that this folder exists and can be written to:\n"
                                                 + themeFile.getFile().getParentDirectory().getFullPathName()));
}

std::array<juce::Button*, 6> ThemeSettingsComponent::buttonsInOrder()
{
    // Top to bottom: the three colour buttons, then Cancel, Save and Default Colors.
    return { &leftColourButton, &rightColourButton, &eqColourButton, &cancelButton, &saveButton, &defaultColoursButton };
}
