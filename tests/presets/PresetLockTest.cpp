// Another Vantoro process holding the preset lock: every change waits, then tells the user and
// changes nothing.

#include "PresetTestSupport.h"
#include "presets/PresetFile.h"

using namespace presettest;

namespace
{
class PresetLock : public MenuBarFixture
{
protected:
    void SetUp() override
    {
        writePresetText ("Tape", tape);
        holdLockInAnotherProcess();
    }

    void TearDown() override
    {
        if (otherProcess.isRunning())
            otherProcess.kill();
        MenuBarFixture::TearDown();
    }

    void holdLockInAnotherProcess()
    {
        ASSERT_TRUE (otherProcess.start (juce::StringArray { VANTORO_PRESET_LOCK_HOLDER, locking.name, "60000" }, juce::ChildProcess::wantStdOut));
        char said[8] = {};
        otherProcess.readProcessOutput (said, 7); // waits until the other process has the lock
        ASSERT_STREQ (said, "locked\n");
    }

    void expectBusyAndUnchanged (const char* what)
    {
        ASSERT_EQ (titleOf (openDialog()), "Presets Busy") << what;
        EXPECT_EQ (messageOf (*openDialog()), "Another Vantoro window is busy with presets. Please try again.") << what;
        press ("OK");
        EXPECT_EQ (openDialog(), nullptr) << what;
        EXPECT_EQ (listedPresets(), juce::StringArray ({ "Tape" })) << what;
        EXPECT_EQ (presetFile ("Tape").loadFileAsString(), tape) << what;
    }

    juce::ChildProcess otherProcess;
    const juce::String tape = "<PROPERTIES><VALUE name=\"Level\" val=\"2.0\"/></PROPERTIES>";
};
} // namespace

TEST_F (PresetLock, SaveRenameAndDeleteWaitThenReportBusy)
{
    processor.Level = 0.9f;
    saveAs ("Tape");
    press ("Overwrite");
    expectBusyAndUnchanged ("overwrite");

    saveAs ("New One");
    expectBusyAndUnchanged ("save");
    choose ({ "Save Current as Preset" });
    EXPECT_EQ (fieldText ("presetName"), "New One") << "the name stays pending";
    press ("Cancel");

    choose ({ "Tape", "Rename" });
    typeName ("newName", "Old Tape");
    press ("Rename");
    expectBusyAndUnchanged ("rename");

    choose ({ "Tape", "Delete" });
    press ("Delete");
    expectBusyAndUnchanged ("delete");

    // Once the other process lets go, the same save goes through.
    otherProcess.kill();
    otherProcess.waitForProcessToFinish (5000);
    saveAs ("New One");
    EXPECT_EQ (titleOf (openDialog()), "Preset Saved");
    EXPECT_TRUE (presetFile ("New One").existsAsFile());
}

// This window decides that "Dub" is a new name, then waits for the lock while another window
// saves a "Dub" of its own: once it has the lock it must ask before replacing that preset.
TEST_F (PresetLock, ANameSavedElsewhereWhileThisWindowWaitsIsOverwrittenOnlyWhenAsked)
{
    otherProcess.kill();
    otherProcess.waitForProcessToFinish (5000);

    auto patient = PresetFileAccess::Locking { locking.name, 20000 };
    bar = std::make_unique<MenuBar> (processor, folderFile(), patient);
    ASSERT_TRUE (otherProcess.start (juce::StringArray { VANTORO_PRESET_LOCK_HOLDER, locking.name, "1500", presetFile ("Dub").getFullPathName() },
                                     juce::ChildProcess::wantStdOut));
    char said[8] = {};
    otherProcess.readProcessOutput (said, 7);
    ASSERT_STREQ (said, "locked\n");

    processor.Level = 0.9f;
    ASSERT_FALSE (presetFile ("Dub").exists()) << "a new name when this window looks";
    saveAs ("Dub");

    ASSERT_EQ (titleOf (openDialog()), "Overwrite Preset?");
    EXPECT_EQ (PresetFile::read (presetFile ("Dub"), "Dub")->level, 3.0f) << "the other window's preset is still there";
    press ("Overwrite");
    ASSERT_EQ (titleOf (openDialog()), "Preset Saved");
    press ("OK");
    EXPECT_EQ (PresetFile::read (presetFile ("Dub"), "Dub")->level, 9.0f);
}
