/*
 * Drives the panel's click areas through their buttonClicked handlers and checks both the
 * processor's settings and what the panel shows. HotspotRig sets a 10 ms free delay with full
 * feedback before the panel opens, so one impulse keeps the lines ringing. echoOfSilence then
 * tells ringing lines from emptied ones by the loudest sample of a silent block. Tests that care
 * about the lines play an impulse, click, and compare that sample with the ringing and emptied
 * thresholds.
 */
#include "PanelRig.h"

#include <functional>

namespace
{
/** A processor whose lines hold ringing echoes: free time 10 ms, full feedback. */
class HotspotRig : public testsupport::PanelRig
{
protected:
    // Runs before each test body, so the settings are in place when open() builds the panel.
    void SetUp() override
    {
        processor.InBpmMode = false;
        processor.Time = 0.01f;
        processor.Feedback = 1.0f;
        // At 48 kHz, 10 ms is 480 samples, so one 2048-sample block holds several round trips of
        // the impulse.
        processor.prepareToPlay (48000.0, blockSize);
    }

    void playImpulse()
    {
        juce::AudioBuffer<float> buffer (2, blockSize);
        buffer.clear();
        // A single full-scale sample on the left channel only.
        buffer.setSample (0, 0, 1.0f);
        processor.processBlock (buffer, midi);
    }

    /** The loudest sample of a block of silence: what the lines still echo. Emptied lines leave
        only the filters' fading state, far below the ringing echoes. */
    float echoOfSilence()
    {
        juce::AudioBuffer<float> buffer (2, blockSize);
        buffer.clear();
        processor.processBlock (buffer, midi);
        // Covers every channel of the block, so an echo moved to the right, as ping pong would,
        // still counts.
        return buffer.getMagnitude (0, blockSize);
    }

    // Both played blocks use this size, matching what prepareToPlay was given.
    static constexpr int blockSize = 2048;
    // Echoes above this count as ringing; emptied lines must fall below emptied, ten times lower,
    // leaving a wide gap between the two cases.
    static constexpr float ringing = 0.1f;
    static constexpr float emptied = 0.01f;
    juce::MidiBuffer midi;
};

using PowerButton = HotspotRig;

TEST_F (PowerButton, TwiceLeavesTheEffectOnWithEmptyLinesAndBothDisplaysShown)
{
    auto& p = open();
    playImpulse();
    // Confirms the lines ring before the power clicks, so a quiet result afterwards comes from the
    // clicks.
    ASSERT_GT (echoOfSilence(), ringing);
    p.buttonClicked (&p.eqViewButton);
    // The EQ view is selected first, so switching back on can be seen to return to the delay view.
    ASSERT_FALSE (p.delayViewSelected);

    p.buttonClicked (&p.powerButton);
    EXPECT_FALSE (processor.EffectOn.load());
    p.buttonClicked (&p.powerButton);
    EXPECT_TRUE (processor.EffectOn.load());

    EXPECT_LT (echoOfSilence(), emptied);
    EXPECT_TRUE (p.delayViewSelected);
    EXPECT_TRUE (p.panelFace.delayDisplaySelected);
    EXPECT_FALSE (p.panelFace.eqDisplaySelected);
    EXPECT_TRUE (p.eqDisplay.isVisible());
    EXPECT_TRUE (p.echoDisplay.isVisible());
    // A higher child index is painted later, so the echo display covers the EQ display where they
    // overlap.
    EXPECT_GT (p.getIndexOfChildComponent (&p.echoDisplay), p.getIndexOfChildComponent (&p.eqDisplay)) << "the echo display lies on top";
}

TEST_F (PowerButton, OffHidesTheScreenAndOnBringsBackTheControlsOfTheTimeMode)
{
    processor.InBpmMode = true;
    auto& p = open();
    const std::initializer_list<juce::Component*> screen { &p.echoDisplay, &p.echoOverlay, &p.eqDisplay, &p.eqOverlay, &p.widthDisplay,
                                                           &p.levelValueLabel, &p.levelCaption, &p.feedbackValueLabel, &p.feedbackCaption,
                                                           &p.highPassCaption, &p.lowPassCaption, &p.highPassValueLabel, &p.lowPassValueLabel,
                                                           &p.leftLevelValueLabel, &p.rightLevelValueLabel, &p.widthValueLabel,
                                                           &p.noteSelectButton, &p.timeValueLabel };

    // Every screen part hides while off, while the knobs, the power button and the pictures stay.
    p.buttonClicked (&p.powerButton);
    for (auto* child : screen)
        EXPECT_FALSE (child->isVisible()) << child->getBounds().toString();
    for (auto* stays : std::initializer_list<juce::Component*> { &p.levelKnob, &p.noteKnob, &p.powerButton, &p.panelFace, &p.effectBaseImage })
        EXPECT_TRUE (stays->isVisible());

    p.buttonClicked (&p.powerButton);
    // Tempo sync is on, so everything returns except the time value label, which belongs to free
    // time.
    for (auto* child : screen)
        EXPECT_EQ (child->isVisible(), child != &p.timeValueLabel) << child->getBounds().toString();
}

using ModeButtons = HotspotRig;

TEST_F (ModeButtons, MsWithTheEffectOffShowsTheTimeKnobAndItsLabelOnly)
{
    processor.InBpmMode = true;
    processor.EffectOn = false;
    auto& p = open();
    // The mode changes even with the effect off: the time knob and its label show, but the screen
    // parts stay hidden.
    p.buttonClicked (&p.msModeButton);

    EXPECT_FALSE (processor.InBpmMode.load());
    EXPECT_FALSE (p.bpmModeShown);
    EXPECT_TRUE (p.timeKnob.isVisible());
    EXPECT_TRUE (p.timeValueLabel.isVisible());
    EXPECT_FALSE (p.noteKnob.isVisible());
    EXPECT_FALSE (p.noteSelectButton.isVisible());
    EXPECT_FALSE (p.levelValueLabel.isVisible());
    EXPECT_FALSE (p.echoDisplay.isVisible());

    p.buttonClicked (&p.bpmModeButton);
    EXPECT_TRUE (processor.InBpmMode.load());
    EXPECT_TRUE (p.noteKnob.isVisible());
    EXPECT_TRUE (p.noteSelectButton.isVisible());
    EXPECT_FALSE (p.timeKnob.isVisible());
    EXPECT_FALSE (p.timeValueLabel.isVisible());
}

struct ToggleCase
{
    const char* name;
    std::function<juce::Button& (AppGUI&)> button;
    std::function<std::atomic<bool>& (VantoroAudioProcessor&)> setting;
};

void PrintTo (const ToggleCase& c, std::ostream* os) { *os << c.name; }

// Combines the rig's impulse helpers with gtest parameters, one instance per toggle.
class ToggleHotspot : public HotspotRig, public ::testing::WithParamInterface<ToggleCase>
{
};

TEST_P (ToggleHotspot, FlipsItsSettingEachClickAndLeavesTheLinesAlone)
{
    auto& p = open();
    // Read before the clicks, so the test holds whether the toggle starts on or off.
    auto& setting = GetParam().setting (processor);
    const auto before = setting.load();
    playImpulse();

    p.buttonClicked (&GetParam().button (p));
    EXPECT_EQ (setting.load(), ! before);
    p.buttonClicked (&GetParam().button (p));
    EXPECT_EQ (setting.load(), before);
    // Two flips must not clear the lines: the echo still rings after both clicks.
    EXPECT_GT (echoOfSilence(), ringing);
}

INSTANTIATE_TEST_SUITE_P (Hotspots, ToggleHotspot,
                          ::testing::Values (ToggleCase { "muteLeft", [] (AppGUI& p) -> juce::Button& { return p.muteLeftButton; },
                                                          [] (VantoroAudioProcessor& v) -> std::atomic<bool>& { return v.LeftMuted; } },
                                             ToggleCase { "muteRight", [] (AppGUI& p) -> juce::Button& { return p.muteRightButton; },
                                                          [] (VantoroAudioProcessor& v) -> std::atomic<bool>& { return v.RightMuted; } },
                                             ToggleCase { "pingPong", [] (AppGUI& p) -> juce::Button& { return p.pingPongButton; },
                                                          [] (VantoroAudioProcessor& v) -> std::atomic<bool>& { return v.PingPong; } }),
                          [] (const auto& row) { return std::string (row.param.name); });

using ClearButton = HotspotRig;

TEST_F (ClearButton, EmptiesTheLinesAndChangesNoSetting)
{
    auto& p = open();
    playImpulse();
    // Clear empties the lines while the power stays on and the feedback stays at 1.
    p.buttonClicked (&p.clearButton);

    EXPECT_LT (echoOfSilence(), emptied);
    EXPECT_TRUE (processor.EffectOn.load());
    EXPECT_EQ (processor.Feedback.load(), 1.0f);
}

using ViewButtons = HotspotRig;

// Each view button hides the other display and lights only its own word on the panel face.
TEST_F (ViewButtons, ShowOneDisplayAndLightItsWord)
{
    auto& p = open();

    p.buttonClicked (&p.eqViewButton);
    EXPECT_FALSE (p.delayViewSelected);
    EXPECT_TRUE (p.eqDisplay.isVisible());
    EXPECT_FALSE (p.echoDisplay.isVisible());
    EXPECT_FALSE (p.panelFace.delayDisplaySelected);
    EXPECT_TRUE (p.panelFace.eqDisplaySelected);

    p.buttonClicked (&p.delayViewButton);
    EXPECT_TRUE (p.delayViewSelected);
    EXPECT_FALSE (p.eqDisplay.isVisible());
    EXPECT_TRUE (p.echoDisplay.isVisible());
    EXPECT_TRUE (p.panelFace.delayDisplaySelected);
    EXPECT_FALSE (p.panelFace.eqDisplaySelected);
}
} // namespace
