#pragma once

#include "editor/MenuBarBackground.h"
#include "editor/MenuButtonLF.h"
#include "editor/MenuLookAndFeel.h"
#include "engine/PluginProcessor.h"
#include "presets/DelayPreset.h"
#include "presets/FactoryPresets.h"
#include "presets/PresetDialogs.h"
#include "presets/PresetFileAccess.h"
#include "presets/PresetFolder.h"

#include <functional>

/** The strip along the top of the window: the "Presets" menu with its dialogs for saving,
    loading, renaming and deleting presets, and the "Preferences" menu. */
class MenuBar : public juce::Component
{
public:
    /** An empty presetFolder means the user's own (PresetFolder::defaultLocation); tests give a
        temporary folder, and a lock of their own with a short timeout. */
    explicit MenuBar (VantoroAudioProcessor&, juce::File presetFolder = {}, PresetFileAccess::Locking = {});
    ~MenuBar() override;

    void resized() override;

    /** Receives every preset the user picks; installed by the main panel. */
    std::function<void (DelayPreset)> loadPresetCallback;

    /** Opens the theme panel; installed by the main panel. */
    std::function<void()> openPreferencesCallback;

    /** The product's display name, one level of the user-preset folder. */
    juce::String productName;

    /** The preset menu as it stands now: the factory presets, one submenu per user preset and
        "Save Current as Preset". Built anew for every click. */
    juce::PopupMenu buildPresetMenu();
    void showPresetMenu();

    /** "Audio Settings" and "Colors and Themes". */
    juce::PopupMenu buildSettingsMenu();
    void showSettingsMenu();

    /** Opens the save dialog, proposing the name still pending or a new "My Preset" name. */
    void savePreset();

    /** Stores the current settings into the file, then confirms the save or says why it failed;
        asks before overwriting a file that must not exist but does. */
    void writePresetToFile (const juce::File& file, const juce::String& name, PresetFileAccess::Existing);

    /** Reads a preset file and hands the preset to loadPresetCallback, or says that it could not. */
    void readPresetFile (juce::File file, juce::String name);

private:
    void openSaveDialog (const juce::String& proposedName);
    void saveUnder (const juce::String& name);
    void askToOverwrite (const juce::File& file, const juce::String& name);
    void openRenameDialog (const juce::File& file, const juce::String& proposedName);
    void renameTo (const juce::File& file, const juce::String& newName);
    void askToDelete (const juce::File& file);
    void deletePreset (const juce::File& file);
    juce::PopupMenu userPresetMenu (const juce::File& file);

    VantoroAudioProcessor& processor;
    const std::array<DelayPreset, FactoryPresets::count> factoryPresets;
    const PresetFolder presetFolder;
    PresetFileAccess fileAccess;

    /** The name typed in the save dialog, kept until it is saved or the save is cancelled. */
    juce::String pendingPresetName;

    MenuButtonLF buttonLook;
    MenuLookAndFeel menuLook;

    MenuBarBackground background;

public:
    juce::TextButton presetsButton { "Presets" };
    juce::TextButton settingsButton { "Preferences" };

private:
    PresetDialogs dialogs;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MenuBar)
};
