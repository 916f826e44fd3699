#pragma once

#include "presets/PresetDialogs.h"
#include "themes/ColourChangeButton.h"
#include "themes/ThemeColours.h"
#include "themes/ThemeFile.h"

#include <array>
#include <functional>

/** The theme panel: three colour buttons, "Cancel", "Save", "Default Colors", and the theme in effect. */
class ThemeSettingsComponent : public juce::Component, public juce::Button::Listener
{
public:
    /** Starts from the colours saved in the file, which the colour buttons show. */
    explicit ThemeSettingsComponent (ThemeFile);
    ~ThemeSettingsComponent() override;

    void resized() override;
    void buttonClicked (juce::Button*) override;

    /** The colours in effect: the saved ones, or those of the last "Save". */
    const ThemeColours& getColours() const noexcept { return colours; }

    /** Puts colours on the three colour buttons; "Save" then applies them. */
    void showColours (const ThemeColours&);

    // The picked colours live in the buttons themselves (their buttonColourId).
    ColourChangeButton leftColourButton;
    ColourChangeButton rightColourButton;
    ColourChangeButton eqColourButton;
    juce::TextButton cancelButton { "Cancel" };
    juce::TextButton saveButton { "Save" };
    juce::TextButton defaultColoursButton { "Default Colors" };

    /** Run by "Cancel"; the main panel installs the action that closes the panel. */
    std::function<void()> cancelCallback;

    /** Run by "Save" with the colours now in effect; the main panel installs the action that
        recolours the displays and closes the panel. */
    std::function<void (const ThemeColours&)> saveCallback;

private:
    std::array<juce::Button*, 6> buttonsInOrder();
    void save();

    const ThemeFile themeFile;
    ThemeColours colours;
    PresetDialogs dialogs;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ThemeSettingsComponent)
};
