// The window can close while a dialog is open or a read is queued: nothing may then touch the
// destroyed menu bar (the sanitizer build turns any such access into a failure).

#include "PresetTestSupport.h"

using namespace presettest;

namespace
{
using Closing = MenuBarFixture;
} // namespace

TEST_F (Closing, WithADialogOpenClosesTheDialogAndNothingActsLater)
{
    writePresetText ("Tape");
    // One dialog of every kind open at once.
    choose ({ "Save Current as Preset" });
    closeAllDialogs();
    saveAs ("Tape"); // the overwrite question
    choose ({ "Tape", "Rename" });
    choose ({ "Tape", "Delete" });
    ASSERT_EQ (numberOfOpenDialogs(), 3);

    bar.reset();
    EXPECT_EQ (numberOfOpenDialogs(), 0);
    runMessageLoop (50);
    EXPECT_TRUE (presetFile ("Tape").existsAsFile());
}

TEST_F (Closing, WithAConfirmationOpen)
{
    saveAs ("Dub Echo");
    ASSERT_EQ (titleOf (openDialog()), "Preset Saved");
    bar.reset();
    EXPECT_EQ (openDialog(), nullptr);
    runMessageLoop (50);
}

TEST_F (Closing, WithAReadQueuedTheReadNeverHappens)
{
    writePresetText ("Tape");
    int loads = 0;
    bar->loadPresetCallback = [&loads] (DelayPreset) { ++loads; };

    const auto menu = bar->buildPresetMenu();
    ASSERT_NO_FATAL_FAILURE (act (menu, { "Tape", "Load" }));
    bar.reset();
    runMessageLoop (50);
    EXPECT_EQ (loads, 0);
}

TEST_F (Closing, AMenuItemChosenAfterTheBarIsGoneDoesNothing)
{
    int loads = 0;
    bar->loadPresetCallback = [&loads] (DelayPreset) { ++loads; };
    const auto menu = bar->buildPresetMenu();
    bar.reset();

    for (const auto& path : { juce::StringArray { "Dub" }, juce::StringArray { "Save Current as Preset" } })
        ASSERT_NO_FATAL_FAILURE (act (menu, path)) << path.joinIntoString (" > ");
    runMessageLoop (50);
    EXPECT_EQ (loads, 0);
    EXPECT_EQ (openDialog(), nullptr);
}
