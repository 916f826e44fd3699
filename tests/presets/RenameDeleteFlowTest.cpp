/*
 * Drives the Rename and Delete items of each preset's submenu through real dialogs, on a temporary
 * folder that starts with two presets whose files differ. Each test chooses an item, then reads or
 * presses the dialogs that follow. It covers the outcomes a user can meet: a name left unchanged,
 * a blank name, a clash, a refused name, success, and a file that changed after the menu was
 * built.
 */
#include "PresetTestSupport.h"

using namespace presettest;

namespace
{
class RenameDeleteFlow : public MenuBarFixture
{
protected:
    // The two presets get different Level values, so a file's content shows which preset it came
    // from after a rename.
    void SetUp() override
    {
        writePresetText ("Dub Echo", dubEcho);
        writePresetText ("Tape", tape);
    }

    // Asserts that the rename dialog opened with the old name filled in, so a test that goes on
    // types into the right field.
    void rename (const juce::String& from, const juce::String& to)
    {
        choose ({ from, "Rename" });
        ASSERT_EQ (titleOf (openDialog()), "Rename Preset");
        ASSERT_EQ (fieldText ("newName"), from);
        typeName ("newName", to);
        press ("Rename");
    }

    const juce::String dubEcho = "<PROPERTIES><VALUE name=\"Level\" val=\"1.0\"/></PROPERTIES>";
    const juce::String tape = "<PROPERTIES><VALUE name=\"Level\" val=\"2.0\"/></PROPERTIES>";
};
} // namespace

TEST_F (RenameDeleteFlow, RenameChecksTheNewNameFirst)
{
    struct Case
    {
        const char* typed;
        const char* expectedDialog; // nullptr: the dialog just closes
        juce::StringArray expectedPresets;
    };
    // The cases run in order on shared state. Only the last renames anything: "  Slow Dub  " is
    // trimmed and replaces "Dub Echo". Before that, an unchanged name and a blank one close the
    // dialog silently, and the name of the other preset gives an Error.
    const Case cases[] = {
        { "Dub Echo", nullptr, { "Dub Echo", "Tape" } },
        { "   ", nullptr, { "Dub Echo", "Tape" } },
        { "Tape", "Error", { "Dub Echo", "Tape" } },
        { "  Slow Dub  ", "Preset Renamed", { "Slow Dub", "Tape" } },
    };

    for (const auto& c : cases)
    {
        // listedPresets gives the submenu titles in menu order, so this is "Dub Echo" in every
        // case. The last expected list shows "Slow Dub" still listed before "Tape".
        const auto from = listedPresets()[0];
        rename (from, c.typed);

        if (c.expectedDialog == nullptr)
            EXPECT_EQ (openDialog(), nullptr) << c.typed;
        else
            EXPECT_EQ (titleOf (openDialog()), c.expectedDialog) << c.typed;
        EXPECT_EQ (listedPresets(), c.expectedPresets) << c.typed;
        // This clears a confirmation or error left open, so the next case starts with no dialog.
        closeAllDialogs();
    }

    // The renamed file must keep its exact text, not be rewritten from the processor's state.
    EXPECT_EQ (presetFile ("Slow Dub").loadFileAsString(), dubEcho) << "the file moved as it was";
    EXPECT_EQ (presetFile ("Tape").loadFileAsString(), tape) << "the existing preset was left alone";
}

TEST_F (RenameDeleteFlow, RenameConfirmsWithTheNewName)
{
    rename ("Tape", "Old Tape");
    ASSERT_EQ (titleOf (openDialog()), "Preset Renamed");
    EXPECT_EQ (messageOf (*openDialog()), "The preset was successfully renamed to \"Old Tape\".");
    press ("OK");
    EXPECT_EQ (openDialog(), nullptr);
}

TEST_F (RenameDeleteFlow, ARefusedNameReopensTheRenameDialogWithIt)
{
    // JUCE would read "~Evil.preset" as a file of the working folder: the preset must not go there.
    const auto workingFolder = juce::File::getCurrentWorkingDirectory();
    // With the working folder set to the temporary folder, a name resolved outside the preset
    // folder would land where the checks at the end of this test can see it.
    ASSERT_TRUE (temporary.get().setAsCurrentWorkingDirectory());

    // Each refused name brings up "Invalid Name". OK then reopens the rename dialog with the typed
    // text kept, and Cancel closes it before the next name.
    for (const juce::String name : { "../Tape", "A/B", ".Tape", "Tape?", "~Evil" })
    {
        rename ("Tape", name);
        ASSERT_EQ (titleOf (openDialog()), "Invalid Name") << name;
        press ("OK");
        ASSERT_EQ (titleOf (openDialog()), "Rename Preset") << name;
        EXPECT_EQ (fieldText ("newName"), name) << name;
        press ("Cancel");
    }
    EXPECT_EQ (listedPresets(), juce::StringArray ({ "Dub Echo", "Tape" }));
    // "../Tape" resolved against the UserPresets folder would be exactly this file.
    EXPECT_FALSE (temporary.get().getChildFile ("Tape.preset").exists());
    EXPECT_FALSE (juce::File (temporary.get().getFullPathName() + "/~Evil.preset").exists());
    workingFolder.setAsCurrentWorkingDirectory();
}

TEST_F (RenameDeleteFlow, ARenameThatFailsIsNotConfirmed)
{
    // The menu is built while "Tape" still exists, so the stale menu still offers its Rename after
    // the file is gone.
    const auto menu = bar->buildPresetMenu();
    ASSERT_TRUE (presetFile ("Tape").deleteFile()); // gone since the menu was built
    ASSERT_NO_FATAL_FAILURE (act (menu, { "Tape", "Rename" }));
    typeName ("newName", "Old Tape");
    press ("Rename");

    ASSERT_EQ (titleOf (openDialog()), "Rename Failed");
    EXPECT_EQ (messageOf (*openDialog()), "The preset \"Tape\" could not be renamed to \"Old Tape\".");
    press ("OK");
    EXPECT_EQ (openDialog(), nullptr);
    // A failed rename must not leave a file under the new name.
    EXPECT_FALSE (presetFile ("Old Tape").exists());
}

TEST_F (RenameDeleteFlow, DeleteAsksFirst)
{
    // Nothing is deleted until the confirmation dialog's own Delete button is pressed.
    choose ({ "Tape", "Delete" });
    ASSERT_EQ (titleOf (openDialog()), "Are you sure?");
    EXPECT_EQ (messageOf (*openDialog()), "Are you sure you want to delete the preset \"Tape\"?");
    press ("Cancel");
    EXPECT_EQ (openDialog(), nullptr);
    EXPECT_TRUE (presetFile ("Tape").existsAsFile());

    choose ({ "Tape", "Delete" });
    press ("Delete");
    ASSERT_EQ (titleOf (openDialog()), "Preset Deleted");
    EXPECT_EQ (messageOf (*openDialog()), "Preset \"Tape\" was successfully deleted.");
    EXPECT_FALSE (presetFile ("Tape").exists());
    EXPECT_EQ (listedPresets(), juce::StringArray ({ "Dub Echo" }));
    press ("OK");
}

TEST_F (RenameDeleteFlow, ADeleteThatFailsIsNotConfirmed)
{
    const auto menu = bar->buildPresetMenu();
    // Replaced since the menu was built by something the file system will not simply remove.
    ASSERT_TRUE (presetFile ("Tape").deleteFile());
    // Creating a child turns "Tape.preset" into a non-empty directory, which
    // juce::File::deleteFile cannot remove, so the delete reports failure.
    ASSERT_TRUE (presetFile ("Tape").getChildFile ("inside").create());
    ASSERT_NO_FATAL_FAILURE (act (menu, { "Tape", "Delete" }));
    press ("Delete");

    ASSERT_EQ (titleOf (openDialog()), "Delete Failed");
    EXPECT_EQ (messageOf (*openDialog()), "The preset \"Tape\" could not be deleted.");
    press ("OK");
    EXPECT_EQ (openDialog(), nullptr);
}
