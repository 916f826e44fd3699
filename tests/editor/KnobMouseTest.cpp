// The knobs under the mouse: a double-click returns a knob to the setting a new processor starts
// with, and a drag with Shift held turns it a tenth as far.

#include "EditorRig.h"
#include "PanelRig.h"

#include <functional>

namespace
{
using KnobOf = std::function<KnobSlider& (AppGUI&)>;
using KnobUnitsOf = std::function<double (const VantoroAudioProcessor&)>;

// Picks a KnobSlider member of the panel passed in, so each row works on whichever panel the test
// opens.
#define KNOB(member) [] (AppGUI& panel) -> KnobSlider& { return panel.member; }

// elsewhere is a knob value that differs from the default. setting reads the processor in knob
// units, such as Level × 10 or Time in seconds × 1000, so it compares directly with getValue.
struct DefaultCase
{
    const char* name;
    bool tempoSync;
    KnobOf knob;
    double elsewhere;
    KnobUnitsOf setting; // in knob units
};

void PrintTo (const DefaultCase& c, std::ostream* os) { *os << c.name; }

// Only the note row turns tempo sync on, since the note knob belongs to that mode; the other rows
// turn it off so the time knob is the one in use.
const DefaultCase defaultCases[] = {
    { "level", false, KNOB (levelKnob), 8.0, [] (const VantoroAudioProcessor& v) { return v.Level.load() * 10.0; } },
    { "feedback", false, KNOB (feedbackKnob), 1.0, [] (const VantoroAudioProcessor& v) { return v.Feedback.load() * 10.0; } },
    { "time", false, KNOB (timeKnob), 120.0, [] (const VantoroAudioProcessor& v) { return v.Time.load() * 1000.0; } },
    { "note", true, KNOB (noteKnob), 0.0, [] (const VantoroAudioProcessor& v) { return (double) v.BpmKnobSelection.load(); } },
    { "highPass", false, KNOB (highPassKnob), 900.0, [] (const VantoroAudioProcessor& v) { return (double) v.HighPass.load(); } },
    { "lowPass", false, KNOB (lowPassKnob), 900.0, [] (const VantoroAudioProcessor& v) { return (double) v.LowPass.load(); } },
    { "leftLevel", false, KNOB (leftLevelKnob), 2.5, [] (const VantoroAudioProcessor& v) { return v.LeftLevel.load() * 10.0; } },
    { "rightLevel", false, KNOB (rightLevelKnob), 2.5, [] (const VantoroAudioProcessor& v) { return v.RightLevel.load() * 10.0; } },
    { "width", false, KNOB (widthKnob), 2.5, [] (const VantoroAudioProcessor& v) { return v.Width.load() * 10.0; } },
};

class DoubleClick : public testsupport::EditorRig, public ::testing::WithParamInterface<DefaultCase>
{
};

TEST_P (DoubleClick, ReturnsTheKnobToTheSettingANewProcessorStartsWith)
{
    const auto& c = GetParam();
    // A processor built here supplies the starting settings the knob should return to.
    const VantoroAudioProcessor fresh;
    processor.InBpmMode = c.tempoSync;
    auto& p = open();
    auto& knob = c.knob (p);
    knob.setValue (c.elsewhere, juce::sendNotificationSync);
    // Guards that moving the knob really changed the setting; otherwise a return to the default
    // would prove nothing.
    ASSERT_NE (c.setting (processor), c.setting (fresh));
    const auto frameElsewhere = testsupport::shownFrame (knob);

    // Two presses 60 ms apart form a double-click. click returns the time it used, so the second
    // press can follow it.
    const auto time = click (knob, now());
    click (knob, time + 60);
    testsupport::runMessageLoop();

    const auto defaultSetting = c.setting (fresh);
    EXPECT_NEAR (knob.getValue(), defaultSetting, 1.0e-4);
    EXPECT_NEAR (c.setting (processor), defaultSetting, 1.0e-4);
    EXPECT_NE (testsupport::shownFrame (knob), frameElsewhere) << "the picture turns back";
}

INSTANTIATE_TEST_SUITE_P (Knobs, DoubleClick, ::testing::ValuesIn (defaultCases), [] (const auto& row) { return std::string (row.param.name); });

using KnobDoubleClick = testsupport::EditorRig;

TEST_F (KnobDoubleClick, RewritesTheValueLabelAndTheEchoDisplayAsADragDoes)
{
    processor.InBpmMode = false;
    auto& p = open();
    p.timeKnob.setValue (120.0, juce::sendNotificationSync);
    ASSERT_EQ (p.timeValueLabel.getText(), "120 ms");

    const auto time = click (p.timeKnob, now());
    click (p.timeKnob, time + 60);
    testsupport::runMessageLoop();

    // 500 ms is where a new processor's time starts, and the label follows the reset just as it
    // follows a drag.
    EXPECT_EQ (p.timeValueLabel.getText(), "500 ms");
    // The first click begins a drag, and this flag must be cleared once the double-click has reset
    // the knob.
    EXPECT_FALSE (p.timeDragging) << "the drag the clicks began has ended";
}

TEST_F (KnobDoubleClick, TwoClicksFarApartInTimeAreTwoClicks)
{
    auto& p = open();
    p.levelKnob.setValue (8.0, juce::sendNotificationSync);

    const auto time = click (p.levelKnob, now());
    // Presses 2 s apart are two single clicks, which leave the value at 8.
    click (p.levelKnob, time + 2000);
    testsupport::runMessageLoop();
    EXPECT_EQ (p.levelKnob.getValue(), 8.0);
}

//==============================================================================
using ShiftDrag = testsupport::EditorRig;

// A plain drag turns a knob through its whole travel over 250 pixels; the level knob's travel
// is 0 ... 10, so 50 pixels up from 5 give 7.
TEST_F (ShiftDrag, TurnsAKnobATenthAsFarAsAPlainDrag)
{
    auto& p = open();
    ASSERT_EQ (p.levelKnob.getValue(), 5.0);

    // 50 of 250 px is a fifth of the 0 ... 10 travel, so 5 + 2 = 7.
    dragUp (p.levelKnob, 50.0f, {}, now());
    EXPECT_NEAR (p.levelKnob.getValue(), 7.0, 1.0e-6);
    EXPECT_NEAR (processor.Level.load(), 0.7f, 1.0e-6f);

    p.levelKnob.setValue (5.0, juce::sendNotificationSync);
    // Starting a second later keeps this press from pairing with the previous drag's press. A
    // tenth as far is 0.2, which gives 5.2 and a setting of 0.52.
    dragUp (p.levelKnob, 50.0f, juce::ModifierKeys::shiftModifier, now() + 1000);
    EXPECT_NEAR (p.levelKnob.getValue(), 5.2, 1.0e-6);
    EXPECT_NEAR (processor.Level.load(), 0.52f, 1.0e-6f);
    EXPECT_EQ (p.levelValueLabel.getText(), "5.2");
}

TEST_F (ShiftDrag, TakesOverFromWhereTheKnobIsWhenShiftGoesDown)
{
    auto& p = open();
    const auto time = now();
    const auto middle = p.levelKnob.getLocalBounds().getCentre().toFloat();

    mouse (p.levelKnob, middle, juce::ModifierKeys::leftButtonModifier, time);
    dragOn (p.levelKnob, 0.0f, 20.0f, {}, time);
    // 20 px of plain drag is 20 / 250 × 10 = 0.8.
    EXPECT_NEAR (p.levelKnob.getValue(), 5.8, 1.0e-6);
    // The next 50 px with Shift add 50 / 250 × 10 / 10 = 0.2 on top of 5.8. They do not re-read
    // all 70 px from the press at the fine rate.
    dragOn (p.levelKnob, 20.0f, 70.0f, juce::ModifierKeys::shiftModifier, time + 500);
    EXPECT_NEAR (p.levelKnob.getValue(), 6.0, 1.0e-6) << "0.8 plain, then 50 pixels finely";
    // Releases the button so the drag ends within the test.
    mouse (p.levelKnob, middle.translated (0.0f, -70.0f), {}, time + 1500);
}

TEST_F (ShiftDrag, OnASteppedKnobStillLandsOnItsSteps)
{
    processor.InBpmMode = false;
    auto& p = open();
    dragUp (p.timeKnob, 50.0f, juce::ModifierKeys::shiftModifier, now());

    // 50 pixels finely: a fiftieth of the travel of 999 ms, in whole ms.
    EXPECT_EQ (p.timeKnob.getValue(), 520.0);
    EXPECT_EQ (p.timeValueLabel.getText(), "520 ms");
}

#undef KNOB
} // namespace
