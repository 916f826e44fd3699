/*
 * Builds the Presets and Preferences popup menus anew on each click, from the factory table and
 * the files now in the preset folder, and wraps the menu actions in ifAlive so they do nothing
 * once the bar is gone. Saving runs save dialog, saveUnder (name check, folder creation), an
 * overwrite question when the file exists, then writePresetToFile through fileAccess. Rename and
 * delete take the same dialog-then-fileAccess path, and each outcome maps to one PresetDialog
 * shown through dialogs. pendingPresetName carries a typed name across retries until it is saved
 * or cancelled.
 */
#include "presets/MenuBar.h"

#include "editor/IfAlive.h"
#include "presets/PresetFile.h"

// productName is declared before presetFolder, so it is already set when an empty folder is turned
// into the default location built from it.
MenuBar::MenuBar (VantoroAudioProcessor& p, juce::File folder, PresetFileAccess::Locking locking)
    : productName (p.getName())
    , processor (p)
    , factoryPresets (FactoryPresets::make())
    , presetFolder (folder == juce::File() ? PresetFolder::defaultLocation (productName) : folder)
    , fileAccess (std::move (locking))
{
    presetsButton.setTitle ("Presets");
    presetsButton.setLookAndFeel (&buttonLook);
    presetsButton.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    presetsButton.onClick = [this] { showPresetMenu(); };
    settingsButton.setTitle ("Preferences");
    settingsButton.setLookAndFeel (&buttonLook);
    settingsButton.onClick = [this] { showSettingsMenu(); };

    addAndMakeVisible (background);
    addAndMakeVisible (presetsButton);
    addAndMakeVisible (settingsButton);
}

MenuBar::~MenuBar()
{
    // Detaches buttonLook from both buttons so neither refers to it while the members are torn
    // down.
    presetsButton.setLookAndFeel (nullptr);
    settingsButton.setLookAndFeel (nullptr);
}

void MenuBar::resized()
{
    const auto W = getWidth();
    const auto H = getHeight();
    background.setBounds (0, 0, W, H);
    // Positions are fractions of the width, truncated: at 1000 px the presets button spans x 50 to
    // 120 and the settings button x 135 to 235.
    presetsButton.setBounds ((int) (0.05 * W), 0, (int) (0.07 * W), H);
    settingsButton.setBounds ((int) (0.135 * W), 0, (int) (0.1 * W), H);
}

//==============================================================================
juce::PopupMenu MenuBar::buildPresetMenu()
{
    juce::PopupMenu menu;

    menu.addSectionHeader ("Presets");
    for (const auto& preset : factoryPresets)
    {
        // The preset is captured by value, and the callback is checked at click time because the
        // main panel may install it after the menu is built.
        menu.addItem (preset.name, ifAlive (*this, [preset] (MenuBar& bar)
                                            {
                                                if (bar.loadPresetCallback)
                                                    bar.loadPresetCallback (preset);
                                            }));
    }

    menu.addSectionHeader ("User Presets");
    for (const auto& file : presetFolder.listPresetFiles())
        menu.addSubMenu (file.getFileNameWithoutExtension(), userPresetMenu (file));

    menu.addSeparator();
    // Save goes through savePreset, so a name still pending from an earlier attempt is offered
    // again.
    menu.addItem ("Save Current as Preset", ifAlive (*this, [] (MenuBar& bar) { bar.savePreset(); }));
    return menu;
}

juce::PopupMenu MenuBar::userPresetMenu (const juce::File& file)
{
    juce::PopupMenu menu;
    const auto name = file.getFileNameWithoutExtension();

    // The read runs on a later turn of the message loop, when the window may be gone.
    const auto read = ifAlive (*this, [file, name] (MenuBar& bar) { bar.readPresetFile (file, name); });
    menu.addItem ("Load", [read] { juce::MessageManager::callAsync (read); });
    // Unlike Load, Rename and Delete open their dialogs directly from the menu callback.
    menu.addItem ("Rename", ifAlive (*this, [file, name] (MenuBar& bar) { bar.openRenameDialog (file, name); }));
    menu.addItem ("Delete", ifAlive (*this, [file] (MenuBar& bar) { bar.askToDelete (file); }));
    return menu;
}

void MenuBar::showPresetMenu()
{
    auto menu = buildPresetMenu();
    // Only the preset menu gets menuLook; the settings menu keeps the default look.
    menu.setLookAndFeel (&menuLook);
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&presetsButton));
}

juce::PopupMenu MenuBar::buildSettingsMenu()
{
    juce::PopupMenu menu;

    menu.addItem ("Audio Settings", []
                  {
                      // The host owns the audio device; there is nothing to set up here.
                      juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::InfoIcon, "Preferences",
                                                              "Open audio settings...");
                  });
    menu.addItem ("Colors and Themes", ifAlive (*this, [] (MenuBar& bar)
                                                {
                                                    if (bar.openPreferencesCallback)
                                                        bar.openPreferencesCallback();
                                                }));
    return menu;
}

void MenuBar::showSettingsMenu()
{
    buildSettingsMenu().showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&settingsButton));
}

//==============================================================================
void MenuBar::readPresetFile (juce::File file, juce::String name)
{
    // A file that is not a preset changes nothing: loading defaults would lose the user's sound.
    const auto preset = PresetFile::read (file, name);
    if (! preset)
        dialogs.show (PresetDialog::loadFailed (name));
    else if (loadPresetCallback)
        loadPresetCallback (*preset);
}

void MenuBar::savePreset()
{
    // After a rejected name or Back in the overwrite question, the name the user typed comes back
    // instead of a fresh proposal.
    openSaveDialog (pendingPresetName.isNotEmpty() ? pendingPresetName : presetFolder.proposeNewName());
}

void MenuBar::openSaveDialog (const juce::String& proposedName)
{
    // Capturing this is guarded: dialogs belongs to the bar, and its close handler checks a weak
    // reference to itself before running the action.
    dialogs.show (PresetDialog::saveAs (proposedName), [this] (int result, const juce::String& text)
                  {
                      if (result == PresetDialog::confirm)
                          saveUnder (text.trim());
                      else if (result == PresetDialog::cancel)
                          pendingPresetName.clear();
                  });
}

void MenuBar::saveUnder (const juce::String& name)
{
    // An empty or all-space name closes the dialog without saving and leaves pendingPresetName as
    // it was.
    if (name.isEmpty())
        return;

    const auto typed = presetFolder.checkTypedName (name);
    if (typed.problem.isNotEmpty())
    {
        // Whatever closes the warning, the save dialog reopens filled with the rejected name so it
        // can be edited.
        dialogs.show (PresetDialog::invalidName (typed.problem), [this, name] (int, const juce::String&) { openSaveDialog (name); });
        return;
    }

    // Set before writing, so any outcome other than done leaves the name for the next save.
    pendingPresetName = name;
    presetFolder.create();

    // When the file is absent the write must not replace one; if another window creates it
    // meanwhile, the write reports nameTaken and the overwrite question follows.
    if (typed.file.existsAsFile())
        askToOverwrite (typed.file, name);
    else
        writePresetToFile (typed.file, name, PresetFileAccess::Existing::mustNotExist);
}

void MenuBar::askToOverwrite (const juce::File& file, const juce::String& name)
{
    dialogs.show (PresetDialog::overwriteQuestion (name), [this, file, name] (int result, const juce::String&)
                  {
                      if (result == PresetDialog::confirm)
                          writePresetToFile (file, name, PresetFileAccess::Existing::replace);
                      else if (result == PresetDialog::back)
                          savePreset();
                  });
}

void MenuBar::writePresetToFile (const juce::File& file, const juce::String& name, PresetFileAccess::Existing existing)
{
    // The name stays pending unless the preset is really on disk, so the next save offers it again.
    switch (fileAccess.write (file, processor, existing))
    {
        case PresetFileAccess::Outcome::done:
            pendingPresetName.clear();
            dialogs.show (PresetDialog::saveConfirmation (name));
            break;
        case PresetFileAccess::Outcome::busy:
            dialogs.show (PresetDialog::busy (productName));
            break;
        case PresetFileAccess::Outcome::nameTaken:
            // Another window saved this name while this one waited for the lock.
            askToOverwrite (file, name);
            break;
        case PresetFileAccess::Outcome::failed:
            dialogs.show (PresetDialog::saveFailed (name, file.getParentDirectory()));
            break;
    }
}

//==============================================================================
void MenuBar::openRenameDialog (const juce::File& file, const juce::String& proposedName)
{
    // Cancel does nothing; renaming keeps no pending name, so an aborted rename leaves no state
    // behind.
    dialogs.show (PresetDialog::renameTo (proposedName), [this, file] (int result, const juce::String& text)
                  {
                      if (result == PresetDialog::confirm)
                          renameTo (file, text.trim());
                  });
}

void MenuBar::renameTo (const juce::File& file, const juce::String& newName)
{
    // Returning silently on an unchanged name avoids reporting the preset's own file as a clash
    // below.
    if (newName.isEmpty() || newName == file.getFileNameWithoutExtension())
        return;

    const auto typed = presetFolder.checkTypedName (newName);
    if (typed.problem.isNotEmpty())
    {
        // The dialog reopens for the same original file, filled with the rejected name.
        dialogs.show (PresetDialog::invalidName (typed.problem), [this, file, newName] (int, const juce::String&) { openRenameDialog (file, newName); });
        return;
    }

    const auto& target = typed.file;
    // Checked before taking the lock; nameTaken from fileAccess covers a file that appears between
    // this check and the rename.
    if (target.exists())
    {
        dialogs.show (PresetDialog::renameError());
        return;
    }

    switch (fileAccess.rename (file, target))
    {
        case PresetFileAccess::Outcome::done:
            dialogs.show (PresetDialog::renameConfirmation (newName));
            break;
        case PresetFileAccess::Outcome::busy:
            dialogs.show (PresetDialog::busy (productName));
            break;
        case PresetFileAccess::Outcome::nameTaken:
            dialogs.show (PresetDialog::renameError());
            break;
        case PresetFileAccess::Outcome::failed:
            dialogs.show (PresetDialog::renameFailed (file.getFileNameWithoutExtension(), newName));
            break;
    }
}

void MenuBar::askToDelete (const juce::File& file)
{
    dialogs.show (PresetDialog::deleteQuestion (file.getFileNameWithoutExtension()), [this, file] (int result, const juce::String&)
                  {
                      if (result == PresetDialog::confirm)
                          deletePreset (file);
                  });
}

void MenuBar::deletePreset (const juce::File& file)
{
    const auto name = file.getFileNameWithoutExtension();

    switch (fileAccess.remove (file))
    {
        case PresetFileAccess::Outcome::done:
            dialogs.show (PresetDialog::deleteConfirmation (name));
            break;
        case PresetFileAccess::Outcome::busy:
            dialogs.show (PresetDialog::busy (productName));
            break;
        // For a delete, nameTaken gets the same message as a plain failure.
        case PresetFileAccess::Outcome::nameTaken:
        case PresetFileAccess::Outcome::failed:
            dialogs.show (PresetDialog::deleteFailed (name));
            break;
    }
}
