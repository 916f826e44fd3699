#pragma once

#include "editor/MenuBarBackground.h"
#include "editor/MenuButtonLF.h"
#include "editor/MenuLookAndFeel.h"
#include "editor/UniformButtonLookAndFeel.h"
#include "engine/PluginProcessor.h"
#include "presets/DelayPreset.h"

#include <functional>

/** The strip along the top of the window: the "Presets" menu and the "Preferences" menu. */
class MenuBar : public juce::Component
{
public:
    explicit MenuBar (VantoroAudioProcessor&);
    ~MenuBar() override;

    void resized() override;

    /** Receives every preset the user picks; installed by the main panel. */
    std::function<void (DelayPreset)> loadPresetCallback;

    /** Opens the theme panel; installed by the main panel. */
    std::function<void()> openPreferencesCallback;

    /** The product's display name, one level of the user-preset folder. */
    juce::String productName;

private:
    VantoroAudioProcessor& processor;

    MenuButtonLF buttonLook;
    UniformButtonLookAndFeel dialogButtonLook;
    MenuLookAndFeel menuLook;

    MenuBarBackground background;

public:
    juce::TextButton presetsButton { "Presets" };
    juce::TextButton settingsButton { "Preferences" };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MenuBar)
};
