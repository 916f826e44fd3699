// The host hears of every change made in the window, once per editor tick at most, and of
// nothing else: not of a window that only opens, idles, resizes and closes, and not of a state
// it restored itself. Opening the window writes no setting.

#include "EditorRig.h"
#include "PanelRig.h"

#include "presets/FactoryPresets.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <thread>

namespace
{
/** What a host's listener hears from the processor. */
struct HostEar : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
    // Sorts each audioProcessorChanged notice by its nonParameterStateChanged flag. State notices
    // are what the tests count; any other kind must stay at zero in the opening test.
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        if (details.nonParameterStateChanged)
            ++stateChanges;
        else
            ++otherChanges;
    }

    int stateChanges = 0, otherChanges = 0;
};

juce::MemoryBlock stateOf (VantoroAudioProcessor& p)
{
    juce::MemoryBlock state;
    // Serialises the processor's whole state so two snapshots can be compared byte for byte.
    p.getStateInformation (state);
    return state;
}

void chooseFromNoteMenu (AppGUI& panel, const juce::String& note)
{
    auto menu = panel.createNoteMenu();
    // Walks the menu's items and runs the action of every item whose text equals note, as a user's
    // choice would; a note not in the menu runs nothing.
    for (juce::PopupMenu::MenuItemIterator item (menu); item.next();)
        if (item.getItem().text == note)
            item.getItem().action();
}

/** Enough message-loop time for several of the editor's 60 Hz ticks. */
void severalTicks() { testsupport::runMessageLoop (120); }

class StateChangeNotice : public testsupport::EditorRig
{
protected:
    void SetUp() override { processor.addListener (&host); }
    void TearDown() override
    {
        // The rig's teardown runs while the listener is still attached, so anything it triggers is
        // still counted before the listener is removed.
        EditorRig::TearDown();
        processor.removeListener (&host);
    }

    HostEar host;
};
} // namespace

TEST_F (StateChangeNotice, AWindowThatIsOnlyOpenedResizedAndClosedChangesNothingAndSaysNothing)
{
    struct Opening
    {
        const char* name;
        std::function<void (VantoroAudioProcessor&)> settings;
    };
    // NaN, a far out-of-range cutoff, an out-of-range note index and a negative tempo time. The
    // window must leave all of them exactly as saved.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Opening openings[] = {
        { "a new instance", [] (VantoroAudioProcessor&) {} },
        { "values between the knobs' steps",
          [] (VantoroAudioProcessor& p)
          {
              p.Level = 0.4537f;
              p.Feedback = 0.333f;
              p.HighPass = 123.4f;
              p.LowPass = 7777.7f;
              p.LeftLevel = 0.12345f;
              p.RightLevel = 0.9999f;
              p.Width = 0.0005f;
              p.Time = 0.1234567f;
              p.InBpmMode = false;
          } },
        { "a note length other than the tempo knob's", [] (VantoroAudioProcessor& p) { p.BpmKnobSelection = 2; p.TimeBPM = 0.3f; } },
        { "damaged values", [nan] (VantoroAudioProcessor& p) { p.Level = nan; p.HighPass = 1.0e9f; p.BpmKnobSelection = 9; p.TimeBPM = -2.0f; } },
        { "the effect off", [] (VantoroAudioProcessor& p) { p.EffectOn = false; p.PingPong = true; p.LeftMuted = true; } },
    };

    for (const auto& opening : openings)
    {
        // The same processor is reused, so each case's settings are applied on top of the previous
        // case's. The snapshot is taken after them so only the window's effect is measured.
        opening.settings (processor);
        const auto before = stateOf (processor);

        open();
        severalTicks();
        // Small, large and odd widths, each with the height derived from the main aspect ratio.
        // Each resize gets several ticks so any deferred update has run.
        for (const int width : { 200, 1200, 733 })
        {
            editor->setSize (width, (int) (width / VantoroAudioProcessorEditor::MainAspectRatio));
            severalTicks();
        }
        // Closes the window, then lets pending messages run, so work posted during destruction is
        // done before the state is compared.
        editor.reset();
        testsupport::runMessageLoop();

        // host.stateChanges is cumulative across cases, so a notice in any earlier case also fails
        // every later one.
        EXPECT_EQ (stateOf (processor), before) << opening.name;
        EXPECT_EQ (host.stateChanges, 0) << opening.name;
    }
    EXPECT_EQ (host.otherChanges, 0);
}

TEST_F (StateChangeNotice, AKnobTurnedIsToldOnceATickAndThenNoMore)
{
    auto& p = open();
    severalTicks();

    // Many changes within one tick: one notice.
    editor->stopTimer();
    // With the timer stopped, all twenty value changes happen before any tick, and the single
    // manual timerCallback must yield one notice. The last knob value, 20 x 0.1 = 2.0, is stored
    // as Feedback 0.2.
    for (int step = 1; step <= 20; ++step)
        p.feedbackKnob.setValue (step * 0.1, juce::sendNotificationSync);
    editor->timerCallback();
    EXPECT_EQ (host.stateChanges, 1);
    EXPECT_FLOAT_EQ (processor.Feedback.load(), 0.2f);

    // Nothing more while nothing changes.
    editor->startTimer (1000 / VantoroAudioProcessorEditor::FrameRateHz);
    severalTicks();
    EXPECT_EQ (host.stateChanges, 1);
}

TEST_F (StateChangeNotice, EveryKindOfChangeInTheWindowIsTold)
{
    struct Change
    {
        const char* name;
        std::function<void (AppGUI&)> make;
    };
    const Change changes[] = {
        { "a knob", [] (AppGUI& p) { p.levelKnob.setValue (7.5, juce::sendNotificationSync); } },
        { "a typed value", [] (AppGUI& p) { testsupport::typeInto (p.widthValueLabel, "42"); } },
        { "ms mode", [] (AppGUI& p) { p.msModeButton.triggerClick(); } },
        { "mute L", [] (AppGUI& p) { p.muteLeftButton.triggerClick(); } },
        { "ping-pong", [] (AppGUI& p) { p.pingPongButton.triggerClick(); } },
        { "a note from the menu", [] (AppGUI& p) { chooseFromNoteMenu (p, "1/16"); } },
        { "a preset", [] (AppGUI& p) { p.menuBar.loadPresetCallback (*FactoryPresets::find ("Dub")); } },
        { "the power switch", [] (AppGUI& p) { p.powerButton.triggerClick(); } },
    };

    auto& p = open();
    severalTicks();
    // The count is cumulative: each change in the list must add exactly one notice on top of those
    // before it.
    int expected = 0;
    for (const auto& change : changes)
    {
        change.make (p);
        severalTicks();
        EXPECT_EQ (host.stateChanges, ++expected) << change.name;
    }
}

TEST_F (StateChangeNotice, ClearingTheEchoesChangesNoStateAndIsNotTold)
{
    auto& p = open();
    severalTicks();
    // Clearing empties the echoes without altering the saved state, so no notice is expected.
    p.clearButton.triggerClick();
    severalTicks();
    EXPECT_EQ (host.stateChanges, 0);
}

TEST_F (StateChangeNotice, AChangeMadeJustBeforeTheWindowClosesIsTold)
{
    auto& p = open();
    severalTicks();
    // With the timer stopped no tick can report the knob change, so destroying the editor must
    // send the pending notice itself.
    editor->stopTimer();
    p.levelKnob.setValue (2.0, juce::sendNotificationSync);
    editor.reset();
    EXPECT_EQ (host.stateChanges, 1);
}

TEST_F (StateChangeNotice, AStateTheHostRestoresIsNotToldBack)
{
    VantoroAudioProcessor other;
    other.Feedback = 0.9f;
    other.PingPong = true;
    other.InBpmMode = false;
    const auto restored = stateOf (other);

    open();
    severalTicks();
    // From a host thread of its own, while the window ticks.
    std::atomic<bool> done { false };
    // Fifty restores run on another thread two milliseconds apart while the message loop keeps
    // ticking the editor, so ticks overlap restores.
    std::thread hostThread ([&]
                            {
                                for (int i = 0; i < 50; ++i)
                                {
                                    processor.setStateInformation (restored.getData(), (int) restored.getSize());
                                    std::this_thread::sleep_for (std::chrono::milliseconds (2));
                                }
                                done = true;
                            });
    testsupport::runMessageLoopUntil ([&] { return done.load(); });
    hostThread.join();
    severalTicks();
    EXPECT_EQ (host.stateChanges, 0);

    // A change in the window after the restore is told as usual.
    editor->appGUI.pingPongButton.triggerClick();
    severalTicks();
    EXPECT_EQ (host.stateChanges, 1);
}
