// Another Vantoro process holding the preset lock: every change waits, then tells the user and
// changes nothing.

#include "PresetTestSupport.h"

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
