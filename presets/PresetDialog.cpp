/*
 * Turns each step of the preset flows into a PresetDialog value: title, message with preset names
 * in double quotes, icon, buttons with their result codes and a button width. Notices built
 * through notice and problem carry a single OK button returning ok, problems always with a warning
 * icon and the normal width. Only saveAs and renameTo add a text field, only saveAs gives its
 * buttons Return and Escape shortcuts, and only renameConfirmation sets lookOnWindow.
 * PresetDialogs turns these values into windows.
 */
#include "presets/PresetDialog.h"

namespace
{
// Widths in pixels: wide for the Overwrite and Back pair, normal for questions and problems,
// narrow for the single OK of a success notice.
constexpr int wideButton = 100, normalButton = 80, okButton = 60;

juce::String quoted (const juce::String& name)
{
    // For example, My Preset becomes "My Preset"; quotes inside the name are left as they are.
    return "\"" + name + "\"";
}

PresetDialog notice (const juce::String& title, const juce::String& message, juce::MessageBoxIconType icon,
                     int buttonWidth)
{
    // Braced in PresetDialog's field order: title, message, icon, buttons, width; field stays
    // empty.
    return { title, message, icon, { { "OK", PresetDialog::ok } }, buttonWidth };
}
} // namespace

PresetDialog PresetDialog::problem (const juce::String& title, const juce::String& message)
{
    return notice (title, message, juce::MessageBoxIconType::WarningIcon, normalButton);
}

PresetDialog PresetDialog::saveAs (const juce::String& proposedName)
{
    // The field identifier is the key PresetDialogs reads the typed text back by when the dialog
    // closes.
    return { "Save Preset", "Enter a name for your preset:", juce::MessageBoxIconType::QuestionIcon, { { "Save", confirm, juce::KeyPress (juce::KeyPress::returnKey) }, { "Cancel", cancel, juce::KeyPress (juce::KeyPress::escapeKey) } }, normalButton, Field { "presetName", "Preset Name:", proposedName } };
}

PresetDialog PresetDialog::overwriteQuestion (const juce::String& name)
{
    // Back returns back (2), which askToOverwrite turns into reopening the save dialog.
    return { "Overwrite Preset?", "A preset named " + quoted (name) + " already exists. Overwrite it?", juce::MessageBoxIconType::WarningIcon, { { "Overwrite", confirm }, { "Back", back } }, wideButton };
}

PresetDialog PresetDialog::saveConfirmation (const juce::String& name)
{
    return notice ("Preset Saved", "The preset " + quoted (name) + " was saved successfully.",
                   juce::MessageBoxIconType::InfoIcon, okButton);
}

PresetDialog PresetDialog::saveFailed (const juce::String& name, const juce::File& folder)
{
    // The folder path goes on its own line so the user can find the place that could not be
    // written.
    return problem ("Save Failed", "The preset " + quoted (name) + " could not be saved. Check that this folder exists and can be written to:\n" + folder.getFullPathName());
}

PresetDialog PresetDialog::loadFailed (const juce::String& name)
{
    return problem ("Load Failed", "The preset " + quoted (name) + " could not be loaded: its file is missing, damaged or not a preset. Nothing was changed.");
}

PresetDialog PresetDialog::renameTo (const juce::String& currentName)
{
    // No shortcuts here; Return and Escape in the field still give confirm and cancel through the
    // handlers PresetDialogs sets on it.
    return { "Rename Preset", "Enter a new name:", juce::MessageBoxIconType::QuestionIcon, { { "Rename", confirm }, { "Cancel", cancel } }, normalButton, Field { "newName", "New name:", currentName } };
}

PresetDialog PresetDialog::renameError()
{
    return problem ("Error", "A preset with that name already exists.");
}

PresetDialog PresetDialog::renameConfirmation (const juce::String& newName)
{
    auto dialog = notice ("Preset Renamed", "The preset was successfully renamed to " + quoted (newName) + ".",
                          juce::MessageBoxIconType::InfoIcon, okButton);
    // Puts the button look on the whole window rather than on each button.
    dialog.lookOnWindow = true;
    return dialog;
}

PresetDialog PresetDialog::renameFailed (const juce::String& oldName, const juce::String& newName)
{
    return problem ("Rename Failed", "The preset " + quoted (oldName) + " could not be renamed to " + quoted (newName) + ".");
}

PresetDialog PresetDialog::deleteQuestion (const juce::String& name)
{
    // Delete is the confirm result, so askToDelete deletes on it and ignores Cancel.
    return { "Are you sure?", "Are you sure you want to delete the preset " + quoted (name) + "?", juce::MessageBoxIconType::WarningIcon, { { "Delete", confirm }, { "Cancel", cancel } }, normalButton };
}

PresetDialog PresetDialog::deleteConfirmation (const juce::String& name)
{
    return notice ("Preset Deleted", "Preset " + quoted (name) + " was successfully deleted.",
                   juce::MessageBoxIconType::InfoIcon, okButton);
}

PresetDialog PresetDialog::deleteFailed (const juce::String& name)
{
    return problem ("Delete Failed", "The preset " + quoted (name) + " could not be deleted.");
}

PresetDialog PresetDialog::invalidName (const juce::String& problemText)
{
    return problem ("Invalid Name", problemText);
}

PresetDialog PresetDialog::busy (const juce::String& productName)
{
    // Shown when another window holds the preset lock; the display name keeps the message right
    // for every product build.
    return problem ("Presets Busy", "Another " + productName + " window is busy with presets. Please try again.");
}
