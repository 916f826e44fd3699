/*
 * Loads presets the way the menu bar hands them over, into a panel opened through PanelRig. Each
 * test then checks the processor's stored values, the knob values, the film-strip frame each knob
 * shows, the labels and which time controls are visible. Preset values are in knob units and the
 * processor stores some of them scaled, for example level 6 becomes 0.6. Label texts are checked
 * only after the message loop has run.
 */
#include "PanelRig.h"

namespace
{
/** A preset a user saved: every value set, in knob units. */
DelayPreset userPreset (bool inBpmMode)
{
    DelayPreset preset;
    preset.name = "Saved";
    preset.level = 6.0f;
    preset.highPass = 120.0f;
    preset.lowPass = 13000.0f;
    preset.feedback = 8.0f;
    preset.time = 2000.0f;
    preset.leftLevel = 9.0f;
    preset.rightLevel = 7.5f;
    preset.width = 4.0f;
    preset.leftMuted = true;
    preset.rightMuted = false;
    preset.pingPong = false;
    preset.inBpmMode = inBpmMode;
    preset.bpmKnobSelection = 5;
    return preset;
}

class PresetLoad : public testsupport::PanelRig
{
protected:
    // An ASSERT in this helper returns only from load, so the test goes on and its later checks
    // fail as well.
    void load (const DelayPreset& preset)
    {
        // As the menu bar hands a chosen preset over.
        ASSERT_TRUE (panel->menuBar.loadPresetCallback != nullptr);
        panel->menuBar.loadPresetCallback (preset);
    }
};

TEST_F (PresetLoad, WithTempoSyncKeepsTheFreeTimeAndTakesTheNoteValue)
{
    processor.InBpmMode = false;
    auto& p = open();
    // A synchronous notification has the knob store 0.3 s into the processor before the preset
    // loads.
    p.timeKnob.setValue (300.0, juce::sendNotificationSync);
    load (userPreset (true));

    // In tempo sync the preset's 2000 ms is ignored and the earlier 300 ms stays. Note selection 5
    // is expected to give TimeBPM 2.0 and frame 250.
    EXPECT_FLOAT_EQ (processor.Time.load(), 0.3f);
    EXPECT_EQ (p.timeKnob.getValue(), 300.0);
    EXPECT_EQ (processor.BpmKnobSelection.load(), 5);
    EXPECT_EQ (processor.TimeBPM.load(), 2.0f);
    EXPECT_EQ (p.noteKnob.getValue(), 5.0);
    EXPECT_EQ (testsupport::shownFrame (p.noteKnob), 250);
    EXPECT_TRUE (p.bpmModeShown);
    EXPECT_TRUE (p.noteKnob.isVisible());
    EXPECT_TRUE (p.noteSelectButton.isVisible());
    EXPECT_FALSE (p.timeKnob.isVisible());
    EXPECT_FALSE (p.timeValueLabel.isVisible());
}

TEST_F (PresetLoad, InFreeTimeTakesTheTimeKeptToASecondAndLeavesTheNoteKnob)
{
    auto& p = open();
    p.noteKnob.setValue (1.0, juce::sendNotificationSync);
    load (userPreset (false));

    // In free time the preset's 2000 ms is kept to 1000 ms, stored as 1.0 s, on frame 300. The
    // note knob keeps selection 1, which corresponds to TimeBPM 0.25.
    EXPECT_FLOAT_EQ (processor.Time.load(), 1.0f);
    EXPECT_EQ (p.timeKnob.getValue(), 1000.0);
    EXPECT_EQ (testsupport::shownFrame (p.timeKnob), 300);
    EXPECT_EQ (p.noteKnob.getValue(), 1.0);
    EXPECT_EQ (processor.BpmKnobSelection.load(), 1);
    EXPECT_EQ (processor.TimeBPM.load(), 0.25f);
    EXPECT_FALSE (p.bpmModeShown);
    EXPECT_TRUE (p.timeKnob.isVisible());
    EXPECT_TRUE (p.timeValueLabel.isVisible());
    EXPECT_FALSE (p.noteKnob.isVisible());
    EXPECT_FALSE (p.noteSelectButton.isVisible());

    // The time label reads its new text only after the message loop runs.
    testsupport::runMessageLoop();
    EXPECT_EQ (p.timeValueLabel.getText(), "1000 ms");
}

TEST_F (PresetLoad, SetsEveryKnobPictureAndLabel)
{
    auto& p = open();
    load (userPreset (true));

    EXPECT_FLOAT_EQ (processor.Level.load(), 0.6f);
    EXPECT_FLOAT_EQ (processor.Feedback.load(), 0.8f);
    EXPECT_FLOAT_EQ (processor.HighPass.load(), 120.0f);
    EXPECT_FLOAT_EQ (processor.LowPass.load(), 13000.0f);
    EXPECT_FLOAT_EQ (processor.LeftLevel.load(), 0.9f);
    EXPECT_FLOAT_EQ (processor.RightLevel.load(), 0.75f);
    EXPECT_FLOAT_EQ (processor.Width.load(), 0.4f);
    EXPECT_TRUE (processor.LeftMuted.load());
    EXPECT_FALSE (processor.PingPong.load());

    // On the 0–10 knobs the expected frame is 30 times the value: 6 → 180, 4 → 120, 9 → 270 and,
    // below, 8 → 240.
    EXPECT_EQ (testsupport::shownFrame (p.levelKnob), 180);
    EXPECT_EQ (testsupport::shownFrame (p.widthKnob), 120);
    EXPECT_EQ (testsupport::shownFrame (p.leftLevelKnob), 270);

    testsupport::runMessageLoop();
    const std::pair<juce::Label*, const char*> texts[] = {
        { &p.levelValueLabel, "6.0" }, { &p.feedbackValueLabel, "8" }, { &p.highPassValueLabel, "120 hz" }, { &p.lowPassValueLabel, "13000 hz" },
        { &p.leftLevelValueLabel, "90.0 %" }, { &p.rightLevelValueLabel, "75.0 %" }, { &p.widthValueLabel, "40.0 %" },
    };
    for (const auto& [label, text] : texts)
        EXPECT_EQ (label->getText(), text);
    EXPECT_FLOAT_EQ (p.widthDisplay.widthValue, 0.4f);
    EXPECT_EQ (testsupport::shownFrame (p.feedbackKnob), 240);
}

TEST_F (PresetLoad, ALowPassOf5IsKeptTo20Hz)
{
    auto& p = open();
    auto preset = userPreset (true);
    preset.lowPass = 5.0f;
    load (preset);

    EXPECT_EQ (processor.LowPass.load(), 20.0f);
    EXPECT_EQ (p.lowPassKnob.getValue(), 20.0);
    EXPECT_EQ (testsupport::shownFrame (p.lowPassKnob), 0);
    testsupport::runMessageLoop();
    EXPECT_EQ (p.lowPassValueLabel.getText(), "20 hz");
}

TEST_F (PresetLoad, DamagedNumbersLandOnTheLowEndOfEachKnob)
{
    auto& p = open();
    auto preset = userPreset (false);
    const auto nan = std::numeric_limits<float>::quiet_NaN();
    preset.level = nan;
    preset.highPass = nan;
    preset.time = nan;
    preset.width = std::numeric_limits<float>::infinity();
    load (preset);
    testsupport::runMessageLoop();

    // NaN values land on 0 for level, 20 Hz for high-pass and 1 ms for time. The infinite width
    // lands on 10.
    EXPECT_EQ (p.levelKnob.getValue(), 0.0);
    EXPECT_EQ (p.highPassKnob.getValue(), 20.0);
    EXPECT_EQ (p.timeKnob.getValue(), 1.0);
    EXPECT_EQ (p.widthKnob.getValue(), 10.0);
    EXPECT_EQ (processor.Level.load(), 0.0f);
    EXPECT_EQ (processor.HighPass.load(), 20.0f);
    EXPECT_EQ (testsupport::shownFrame (p.highPassKnob), 0);
}
} // namespace
