/*
 * Checks the panel's per-frame animation: the overlay fades while knobs are held, the sparks drift
 * in the width display, and the echoes redraw for a new time signature. Each test opens a PanelRig
 * panel and calls the panel's own handlers, sliderDragStarted, sliderDragEnded and buttonClicked,
 * as a drag or click would. It then calls frameUpdate once per tick. The tests check both the
 * panel's float fields, eqOverlayAlpha and echoOverlayAlpha, and the alpha the overlay components
 * actually carry.
 */
#include "PanelRig.h"

#include "support/ComponentRendering.h"

#include <functional>

namespace
{
// A component keeps its opacity in 8 bits.
constexpr float componentAlphaStep = 1.0f / 255.0f;

using OverlayFade = testsupport::PanelRig;

// While the knob is held, each tick adds 1/9. The ninth tick would reach 1.0 but stops at exactly
// 0.9. After release, each tick takes 1/9 off: tick 8 leaves 0.9 − 8/9 ≈ 0.011, and tick 9 ends at
// exactly 0.
TEST_F (OverlayFade, HoldingTheHighPassKnobFadesTheFilterCurveInWithinNineTicksAndOutAgain)
{
    auto& p = open();
    p.sliderDragStarted (&p.highPassKnob);

    for (int tick = 1; tick <= 8; ++tick)
    {
        p.frameUpdate();
        EXPECT_NEAR (p.eqOverlayAlpha, (float) tick / 9.0f, 1.0e-5f) << tick;
    }
    p.frameUpdate();
    EXPECT_EQ (p.eqOverlayAlpha, 0.9f);
    // The component stores opacity in 8 bits, so it can only match the field to within one step.
    EXPECT_NEAR (p.eqOverlay.getAlpha(), 0.9f, componentAlphaStep);
    p.frameUpdate();
    EXPECT_EQ (p.eqOverlayAlpha, 0.9f) << "0.9 is the ceiling";

    p.sliderDragEnded (&p.highPassKnob);
    for (int tick = 1; tick <= 8; ++tick)
    {
        p.frameUpdate();
        EXPECT_NEAR (p.eqOverlayAlpha, 0.9f - (float) tick / 9.0f, 1.0e-5f) << tick;
    }
    p.frameUpdate();
    EXPECT_EQ (p.eqOverlayAlpha, 0.0f);
    EXPECT_EQ (p.eqOverlay.getAlpha(), 0.0f);
}

struct FadeCase
{
    const char* name;
    bool delayView;
    // Functions rather than pointers, because the panel the knobs belong to exists only after
    // open().
    std::vector<std::function<juce::Slider& (AppGUI&)>> held;
    float eqAlphaAfterOneTick, echoAlphaAfterOneTick;
};

void PrintTo (const FadeCase& c, std::ostream* os) { *os << c.name; }

#define KNOB(member) [] (AppGUI& panel) -> juce::Slider& { return panel.member; }
constexpr float step = 1.0f / 9.0f;

// Held knobs add up: two cutoff knobs give 2/9 in one tick. Which overlay responds depends on the
// view. The cutoff knobs fade the EQ overlay only in the delay view, the time, note and level
// knobs fade the echo overlay only in the EQ view, and the width knob fades neither.
const FadeCase fadeCases[] = {
    { "bothCutoffKnobsInTheDelayViewTakeTwoSteps", true, { KNOB (lowPassKnob), KNOB (highPassKnob) }, step + step, 0.0f },
    { "theWidthKnobFadesNothing", true, { KNOB (widthKnob) }, 0.0f, 0.0f },
    { "theWidthKnobFadesNothingInTheEqView", false, { KNOB (widthKnob) }, 0.0f, 0.0f },
    { "aDelayKnobInTheDelayViewFadesNothing", true, { KNOB (feedbackKnob) }, 0.0f, 0.0f },
    { "aCutoffKnobInTheEqViewFadesNothing", false, { KNOB (lowPassKnob) }, 0.0f, 0.0f },
    { "theTimeKnobInTheEqViewShowsTheEchoes", false, { KNOB (timeKnob) }, 0.0f, step },
    { "theNoteKnobInTheEqViewShowsTheEchoes", false, { KNOB (noteKnob) }, 0.0f, step },
    { "threeDelayKnobsInTheEqViewTakeThreeSteps", false, { KNOB (levelKnob), KNOB (leftLevelKnob), KNOB (rightLevelKnob) }, 0.0f, step + step + step },
};
#undef KNOB

class OverlayFadeOnDrag : public testsupport::PanelRig, public ::testing::WithParamInterface<FadeCase>
{
};

TEST_P (OverlayFadeOnDrag, FadesOnlyTheOverlayThatBelongsToTheKnobAndView)
{
    const auto& c = GetParam();
    auto& p = open();
    // The view is chosen before any knob is held, so the fade starts from the view that is already
    // selected.
    p.buttonClicked (c.delayView ? &p.delayViewButton : &p.eqViewButton);

    for (const auto& knob : c.held)
        p.sliderDragStarted (&knob (p));
    // A single tick, so the alpha shows exactly how many steps the held knobs add together.
    p.frameUpdate();

    EXPECT_NEAR (p.eqOverlayAlpha, c.eqAlphaAfterOneTick, 1.0e-6f);
    EXPECT_NEAR (p.echoOverlayAlpha, c.echoAlphaAfterOneTick, 1.0e-6f);
    EXPECT_NEAR (p.eqOverlay.getAlpha(), c.eqAlphaAfterOneTick, componentAlphaStep);
    EXPECT_NEAR (p.echoOverlay.getAlpha(), c.echoAlphaAfterOneTick, componentAlphaStep);
}

INSTANTIATE_TEST_SUITE_P (Knobs, OverlayFadeOnDrag, ::testing::ValuesIn (fadeCases), [] (const auto& row) { return std::string (row.param.name); });

using Sparks = testsupport::PanelRig;

// Each tick moves a spark's progress by speed × 0.01: 0.5 at speed 2 gives 0.52. Spark 1 goes to
// 1.11 and is kept. Spark 2 goes to 1.21 and restarts at 0 with a new speed between 0.5 and 2,
// while its row stays as it was.
TEST_F (Sparks, DriftByTheirSpeedEachTickAndRestartPastTheirPath)
{
    auto& p = open();
    auto& sparks = p.widthDisplay.sparks;
    // Fields in order: row, progress, speed, then a flag.
    sparks.getReference (0) = { 0.25f, 0.5f, 2.0f, true };
    sparks.getReference (1) = { 0.75f, 1.1f, 1.0f, false };
    sparks.getReference (2) = { 0.5f, 1.19f, 2.0f, false };

    p.frameUpdate();

    EXPECT_FLOAT_EQ (sparks[0].progress, 0.52f);
    EXPECT_FLOAT_EQ (sparks[0].row, 0.25f);
    EXPECT_FLOAT_EQ (sparks[1].progress, 1.11f) << "past its path, its trail still fades out";
    EXPECT_EQ (sparks[2].progress, 0.0f);
    EXPECT_GE (sparks[2].speed, 0.5f);
    EXPECT_LE (sparks[2].speed, 2.0f);
}

using FrameUpdate = testsupport::PanelRig;

// updateParameters only raises timeSignatureChanged. The next frameUpdate redraws the echo display
// and clears the flag, which is why the pixels are compared only after that tick.
TEST_F (FrameUpdate, RedrawsTheEchoesForANewTimeSignature)
{
    auto& p = open();
    const auto before = testsupport::renderComponent (p.echoDisplay);

    processor.HostTimeSigNumerator = 4.0f;
    p.panelFace.updateParameters();
    ASSERT_TRUE (p.panelFace.timeSignatureChanged);
    p.frameUpdate();

    EXPECT_FALSE (p.panelFace.timeSignatureChanged);
    EXPECT_FALSE (testsupport::samePixels (testsupport::renderComponent (p.echoDisplay), before)) << "four beats to the bar instead of three";
}
} // namespace
