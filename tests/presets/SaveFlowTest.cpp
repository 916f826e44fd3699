/*
 * Drives "Save Current as Preset" through its dialogs against a temporary preset folder. The tests
 * cover trimming, cancelling, the proposed "My Preset" names, the overwrite question, refused
 * names, long names in another script, and write failures. A name the user tried to save stays
 * pending: it reopens the dialog until it is saved or cancelled there.
 */
#include "PresetTestSupport.h"
#include "presets/PresetFile.h"

using namespace presettest;

namespace
{
// The failure helper is shared by the two tests where the folder cannot be written: one where it
// is read-only, one where a file stands in its place.
class SaveFlow : public MenuBarFixture
{
protected:
    /** A save into a folder that cannot take it: the user is told, and the name stays pending. */
    void expectTheSaveToFailAndKeepTheName()
    {
        saveAs ("Dub Echo");
        ASSERT_EQ (titleOf (openDialog()), "Save Failed");
        EXPECT_TRUE (messageOf (*openDialog()).contains ("\"Dub Echo\" could not be saved"));
        // The message also gives the folder's full path, so the user can see where the write was
        // tried.
        EXPECT_TRUE (messageOf (*openDialog()).contains (folderFile().getFullPathName()));
        press ("OK");
        EXPECT_EQ (openDialog(), nullptr) << "no confirmation after a failure";
        EXPECT_FALSE (presetFile ("Dub Echo").exists());

        // Reopening the dialog shows the failed name again; Cancel then forgets it, so the next
        // test step starts clean.
        choose ({ "Save Current as Preset" });
        EXPECT_EQ (fieldText ("presetName"), "Dub Echo") << "still pending";
        press ("Cancel");
    }
};

// The listing is recursive and uses relative paths, so a stray file in a subfolder would also
// show. Sorting makes comparison with an expected array independent of file system order.
juce::StringArray presetFileNames (const juce::File& folder)
{
    juce::StringArray names;
    for (const auto& f : folder.findChildFiles (juce::File::findFilesAndDirectories, true))
        names.add (f.getRelativePathFrom (folder));
    names.sort (true);
    return names;
}
} // namespace

TEST_F (SaveFlow, ReturnSavesTheTrimmedNameAndItIsListedAtOnce)
{
    // The saved file is expected to hold ten times processor.Level: 0.7 is read back as 7.0.
    processor.Level = 0.7f;
    choose ({ "Save Current as Preset" });
    EXPECT_TRUE (folderFile().isDirectory()) << "opening the save dialog creates the folder";
    EXPECT_EQ (titleOf (openDialog()), "Save Preset");
    typeName ("presetName", "  Dub Echo  ");
    pressKey (juce::KeyPress::returnKey);

    ASSERT_TRUE (presetFile ("Dub Echo").existsAsFile()) << "on disk before the confirmation shows";
    EXPECT_EQ (PresetFile::read (presetFile ("Dub Echo"), "Dub Echo")->level, 7.0f);
    ASSERT_EQ (titleOf (openDialog()), "Preset Saved");
    EXPECT_EQ (messageOf (*openDialog()), "The preset \"Dub Echo\" was saved successfully.");
    EXPECT_EQ (listedPresets(), juce::StringArray ({ "Dub Echo" }));

    press ("OK");
    EXPECT_EQ (openDialog(), nullptr);
    // This must come last, since proposedName cancels the dialog.
    EXPECT_EQ (proposedName(), "My Preset") << "a saved name is no longer pending";
}

TEST_F (SaveFlow, EscapeCancelsAndAnEmptyNameDoesNothing)
{
    choose ({ "Save Current as Preset" });
    typeName ("presetName", "Never Saved");
    pressKey (juce::KeyPress::escapeKey);
    EXPECT_EQ (openDialog(), nullptr);

    // Blanks trim to an empty name, which closes the dialog with no message and writes nothing.
    saveAs ("   ");
    EXPECT_EQ (openDialog(), nullptr) << "an empty name closes the dialog without a message";
    // The folder exists here, because opening the dialog created it, but it must stay empty.
    EXPECT_EQ (presetFileNames (folderFile()), juce::StringArray());
}

// Each proposal takes the first "My Preset" name not yet saved: "My Preset", then "My Preset1",
// then "My Preset2".
TEST_F (SaveFlow, ProposesMyPresetNamesAfterTheOnesSaved)
{
    EXPECT_EQ (proposedName(), "My Preset");
    saveAs ("My Preset");
    press ("OK");
    EXPECT_EQ (proposedName(), "My Preset1");
    saveAs ("My Preset1");
    press ("OK");
    EXPECT_EQ (proposedName(), "My Preset2");
}

TEST_F (SaveFlow, AnExistingNameAsksBeforeOverwriting)
{
    // The existing file holds Level 9.0 and a Comment key the preset does not define. This lets
    // the test tell an overwrite apart and check that the unknown key survives it.
    writePresetText ("Dub", "<PROPERTIES><VALUE name=\"Level\" val=\"9.0\"/><VALUE name=\"Comment\" val=\"mine\"/></PROPERTIES>");
    processor.Level = 0.2f;

    // Back returns to the save dialog with the name; Cancel there forgets it.
    saveAs ("Dub");
    ASSERT_EQ (titleOf (openDialog()), "Overwrite Preset?");
    EXPECT_EQ (messageOf (*openDialog()), "A preset named \"Dub\" already exists. Overwrite it?");
    press ("Back");
    ASSERT_EQ (titleOf (openDialog()), "Save Preset");
    EXPECT_EQ (fieldText ("presetName"), "Dub");
    press ("Cancel");
    EXPECT_EQ (openDialog(), nullptr);
    EXPECT_EQ (PresetFile::read (presetFile ("Dub"), "Dub")->level, 9.0f) << "nothing written yet";
    // Cancelling from the save dialog dropped "Dub", so the default name is proposed again.
    EXPECT_EQ (proposedName(), "My Preset");

    // Escape on the question only closes it; the name stays pending.
    saveAs ("Dub");
    pressKey (juce::KeyPress::escapeKey);
    EXPECT_EQ (openDialog(), nullptr);
    choose ({ "Save Current as Preset" });
    EXPECT_EQ (fieldText ("presetName"), "Dub");
    // Return on the pending name leads back to the overwrite question, which Overwrite answers on
    // the next line.
    pressKey (juce::KeyPress::returnKey);

    press ("Overwrite");
    ASSERT_EQ (titleOf (openDialog()), "Preset Saved");
    press ("OK");
    // Level 0.2 was the processor's value when saved, so the read level is 2.0.
    EXPECT_EQ (PresetFile::read (presetFile ("Dub"), "Dub")->level, 2.0f);
    EXPECT_TRUE (presetFile ("Dub").loadFileAsString().contains ("mine")) << "a key the preset does not know is kept";
    EXPECT_EQ (proposedName(), "My Preset");
}

TEST_F (SaveFlow, ARefusedNameWritesNothingAndReopensTheDialogWithIt)
{
    const juce::String refused[] = { "../Escape", "Sub/Preset", "Back\\slash", ".hidden", "Dub..Echo", "Why?", "A:B",
                                     "Tab\there", "~Tape", juce::String::repeatedString ("x", 101),
                                     juce::String::repeatedString (juce::String::charToString (0x65e5), 83) };

    // JUCE would read "~Tape.preset" as a file of the working folder (it names the home
    // folder): one there must be neither asked about nor replaced.
    const auto workingFolder = juce::File::getCurrentWorkingDirectory();
    ASSERT_TRUE (temporary.get().setAsCurrentWorkingDirectory());
    // This file stands where a "~Tape" save would land if the name were resolved against the
    // working folder.
    ASSERT_TRUE (juce::File (temporary.get().getFullPathName() + "/~Tape.preset").replaceWithText ("outside"));

    for (const auto& name : refused)
    {
        saveAs (name);
        ASSERT_EQ (titleOf (openDialog()), "Invalid Name") << name;
        EXPECT_FALSE (messageOf (*openDialog()).isEmpty()) << name;
        // A refused name is shown with a warning icon, not as a plain message.
        EXPECT_EQ (openDialog()->getAlertType(), juce::MessageBoxIconType::WarningIcon) << name;
        press ("OK");

        ASSERT_EQ (titleOf (openDialog()), "Save Preset") << name;
        EXPECT_EQ (fieldText ("presetName"), name) << name;
        press ("Cancel");
        EXPECT_EQ (openDialog(), nullptr) << name;
    }

    EXPECT_EQ (presetFileNames (folderFile()), juce::StringArray());
    // Only the empty preset folder and the file placed at the start may be there.
    EXPECT_EQ (presetFileNames (temporary.get()), juce::StringArray ({ "UserPresets", "~Tape.preset" })) << "nothing written beside the folder";
    EXPECT_EQ (juce::File (temporary.get().getFullPathName() + "/~Tape.preset").loadFileAsString(), "outside");
    workingFolder.setAsCurrentWorkingDirectory();
}

// 80 Chinese characters are 240 bytes of UTF-8: the preset and the temporary file of its save
// both fit a file name.
TEST_F (SaveFlow, ALongNameInAnotherScriptSaves)
{
    // 80 three-byte characters are 240 UTF-8 bytes, which stays under the 248-byte name limit.
    const auto name = juce::String::repeatedString (juce::String::charToString (0x65e5), 80);
    saveAs (name);
    ASSERT_EQ (titleOf (openDialog()), "Preset Saved");
    press ("OK");
    EXPECT_TRUE (presetFile (name).existsAsFile());
    EXPECT_EQ (listedPresets(), juce::StringArray ({ name }));
}

TEST_F (SaveFlow, AFailedWriteIntoAReadOnlyFolderSaysSoAndKeepsTheName)
{
    ASSERT_TRUE (folderFile().createDirectory());
    ASSERT_TRUE (folderFile().setReadOnly (true));
    const auto probe = folderFile().getChildFile ("probe");
    // A probe file tests whether the read-only flag really stops writes for this user. If the
    // probe is created anyway, the test is skipped.
    if (probe.create().wasOk())
    {
        probe.deleteFile();
        GTEST_SKIP() << "this user writes into a read-only folder anyway, as the superuser does";
    }
    expectTheSaveToFailAndKeepTheName();
}

TEST_F (SaveFlow, AFailedWriteWhereTheFolderCannotBeCreatedSaysSoAndKeepsTheName)
{
    // A plain file sits where the preset folder belongs, so neither creating the folder nor
    // writing into it can succeed.
    ASSERT_TRUE (folderFile().replaceWithText ("a file where the folder belongs"));
    expectTheSaveToFailAndKeepTheName();
}
