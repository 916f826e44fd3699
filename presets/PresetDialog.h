#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>
#include <vector>

/** What one preset dialog says and offers: the texts, icon, buttons and text field of every
    dialog of the preset menu's flows. */
struct PresetDialog
{
    struct Button
    {
        juce::String text;
        int result;
        juce::KeyPress shortcut = {};
    };

    struct Field
    {
        juce::String identifier;
        juce::String label;
        juce::String initialText;
    };

    juce::String title;
    juce::String message;
    juce::MessageBoxIconType icon;
    std::vector<Button> buttons;
    int buttonWidth; // every button gets this width and buttonHeight
    std::optional<Field> field = {};
    bool lookOnWindow = false; // the button look set on the whole window rather than on each button

    static constexpr int buttonHeight = 30;

    // Result codes: the button that goes ahead (Save, Overwrite, Rename, Delete), Cancel, Back, OK.
    static constexpr int confirm = 1, cancel = 0, back = 2, ok = 1;

    static PresetDialog saveAs (const juce::String& proposedName);
    static PresetDialog overwriteQuestion (const juce::String& name);
    static PresetDialog saveConfirmation (const juce::String& name);
    static PresetDialog saveFailed (const juce::String& name, const juce::File& folder);
    static PresetDialog loadFailed (const juce::String& name);
    static PresetDialog renameTo (const juce::String& currentName);
    static PresetDialog renameError();
    static PresetDialog renameConfirmation (const juce::String& newName);
    static PresetDialog renameFailed (const juce::String& oldName, const juce::String& newName);
    static PresetDialog deleteQuestion (const juce::String& name);
    static PresetDialog deleteConfirmation (const juce::String& name);
    static PresetDialog deleteFailed (const juce::String& name);
    static PresetDialog invalidName (const juce::String& problem);
    static PresetDialog busy (const juce::String& productName);

    /** A warning with one "OK" button, in the size of the problems above: for any file that
        could not be written, presets or not. */
    static PresetDialog problem (const juce::String& title, const juce::String& message);
};
