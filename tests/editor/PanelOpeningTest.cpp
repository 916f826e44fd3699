/*
 * Checks what the panel shows right after it opens. It covers which children are visible with the
 * effect on or off and in tempo-synced or free time, and the label texts from construction onward.
 * It also checks how settings that are not numbers or are out of range are shown without being
 * written back, and that the click areas draw nothing. Processor settings are always set before
 * open() or create(), since the panel reads them as it is built.
 */
#include "PanelRig.h"

#include "support/ComponentRendering.h"

#include <cmath>

namespace
{
struct OpeningCase
{
    const char* name;
    bool effectOn, inBpmMode;
};

void PrintTo (const OpeningCase& c, std::ostream* os) { *os << c.name; }

class PanelOpening : public testsupport::PanelRig, public ::testing::WithParamInterface<OpeningCase>
{
};

TEST_P (PanelOpening, ShowsWhatTheStateCallsFor)
{
    processor.EffectOn = GetParam().effectOn;
    processor.InBpmMode = GetParam().inBpmMode;
    auto& p = open();
    const auto on = GetParam().effectOn, bpm = GetParam().inBpmMode;

    // In bpm mode the note knob and its menu button show; otherwise the time knob shows. The time
    // label needs both free time and the effect on. The EQ display starts hidden because the panel
    // opens in the delay view.
    const std::pair<juce::Component*, bool> expected[] = {
        { &p.noteKnob, bpm }, { &p.noteSelectButton, bpm }, { &p.timeKnob, ! bpm }, { &p.timeValueLabel, ! bpm && on },
        { &p.echoDisplay, on }, { &p.widthDisplay, on }, { &p.eqDisplay, false },
        { &p.levelCaption, on }, { &p.feedbackCaption, on }, { &p.highPassCaption, on }, { &p.lowPassCaption, on },
        { &p.levelValueLabel, on }, { &p.feedbackValueLabel, on }, { &p.highPassValueLabel, on }, { &p.lowPassValueLabel, on },
        { &p.leftLevelValueLabel, on }, { &p.rightLevelValueLabel, on }, { &p.widthValueLabel, on },
        // Always there: the overlays (transparent), the other knobs, the face, the pictures and the bar.
        { &p.eqOverlay, true }, { &p.echoOverlay, true },
        { &p.levelKnob, true }, { &p.feedbackKnob, true }, { &p.widthKnob, true }, { &p.highPassKnob, true }, { &p.lowPassKnob, true },
        { &p.leftLevelKnob, true }, { &p.rightLevelKnob, true }, { &p.powerButton, true }, { &p.panelFace, true },
        { &p.effectBaseImage, true }, { &p.floorImage, true }, { &p.menuBar, true }, { &p.websiteLink, true },
        { &p.darkLayer, false }, { &p.themeSettings, false },
    };

    for (const auto& [child, visible] : expected)
        EXPECT_EQ (child->isVisible(), visible) << child->getName() << " " << child->getBounds().toString();

    // The overlays are visible but fully transparent until a knob is held.
    EXPECT_EQ (p.eqOverlay.getAlpha(), 0.0f);
    EXPECT_EQ (p.echoOverlay.getAlpha(), 0.0f);
    EXPECT_TRUE (p.delayViewSelected);
}

INSTANTIATE_TEST_SUITE_P (States, PanelOpening,
                          ::testing::Values (OpeningCase { "tempoSync", true, true }, OpeningCase { "freeTime", true, false },
                                             OpeningCase { "effectOffTempoSync", false, true },
                                             OpeningCase { "effectOffFreeTime", false, false }),
                          [] (const auto& row) { return std::string (row.param.name); });

using PanelOpeningTexts = testsupport::PanelRig;

TEST_F (PanelOpeningTexts, LabelsShowTheirKnobsFromTheStartAndKeepThat)
{
    // create() leaves the panel unsized and handles no message, so these texts come from
    // construction alone. The message loop that follows must not change them.
    auto& p = create();

    // Formats differ by label: level shows one decimal ("5.0") while feedback shows none ("5").
    // Low-pass has "hz", and the width and side levels show "%".
    const std::pair<juce::Label*, const char*> texts[] = {
        { &p.levelValueLabel, "5.0" }, { &p.feedbackValueLabel, "5" }, { &p.lowPassValueLabel, "20000 hz" },
        // At its knob's low end, 20 Hz, a label shows the plain number.
        { &p.highPassValueLabel, "20" }, { &p.leftLevelValueLabel, "100.0 %" }, { &p.rightLevelValueLabel, "100.0 %" },
        { &p.widthValueLabel, "100.0 %" }, { &p.timeValueLabel, "500 ms" },
        { &p.levelCaption, "Level: " }, { &p.feedbackCaption, "Feedback: " }, { &p.highPassCaption, "HP: " }, { &p.lowPassCaption, "LP: " },
    };

    for (const auto& [label, text] : texts)
        EXPECT_EQ (label->getText(), text);

    testsupport::runMessageLoop();
    for (const auto& [label, text] : texts)
        EXPECT_EQ (label->getText(), text) << "after the message loop";
}

TEST_F (PanelOpeningTexts, ADamagedSettingOpensItsKnobAtTheLowEndAndStaysAsItIs)
{
    // NaN, infinity, a negative time and an out-of-range note selection go through open()
    // unchanged.
    processor.Level = std::numeric_limits<float>::quiet_NaN();
    processor.HighPass = std::numeric_limits<float>::infinity();
    processor.Time = -1.0f;
    processor.BpmKnobSelection = 9;
    auto& p = open();

    // The knobs show 0, 20000 Hz, 1 ms and note position 6. The level knob draws frame 0 and
    // high-pass draws frame 300.
    EXPECT_EQ (p.levelKnob.getValue(), 0.0);
    EXPECT_EQ (p.highPassKnob.getValue(), 20000.0);
    EXPECT_EQ (p.timeKnob.getValue(), 1.0);
    EXPECT_EQ (p.noteKnob.getValue(), 6.0);
    EXPECT_EQ (testsupport::shownFrame (p.levelKnob), 0);
    EXPECT_EQ (testsupport::shownFrame (p.highPassKnob), 300);
    // Shown, not written: the window changes a setting only when the musician does.
    EXPECT_TRUE (std::isnan (processor.Level.load()));
    EXPECT_EQ (processor.HighPass.load(), std::numeric_limits<float>::infinity());
    EXPECT_EQ (processor.Time.load(), -1.0f);
    EXPECT_EQ (processor.BpmKnobSelection.load(), 9);
    // TimeBPM must read 1.0 as well.
    EXPECT_EQ (processor.TimeBPM.load(), 1.0f);
}

using Hotspots = testsupport::PanelRig;

// Each click area must show a pointing-hand cursor and render with every pixel fully transparent.
TEST_F (Hotspots, DrawNothingInAnyState)
{
    auto& p = open();

    for (auto* hotspot : { &p.powerButton, &p.bpmModeButton, &p.msModeButton, &p.muteLeftButton, &p.muteRightButton, &p.clearButton,
                           &p.pingPongButton, &p.delayViewButton, &p.eqViewButton, &p.noteSelectButton })
    {
        EXPECT_EQ (hotspot->getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor)) << hotspot->getName();

        for (auto state : { juce::Button::buttonNormal, juce::Button::buttonOver, juce::Button::buttonDown })
        {
            // setState forces the look of hover and press without any mouse events.
            hotspot->setState (state);
            EXPECT_TRUE (testsupport::everyPixelHasAlpha (testsupport::renderComponent (*hotspot), 0))
                << hotspot->getName() << " in state " << (int) state;
        }
    }
}
} // namespace
