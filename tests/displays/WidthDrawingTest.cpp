#include "displays/WidthDrawing.h"
#include "support/GraphicsRecorder.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kWidth = 384;
constexpr int kHeight = 21;
const juce::Colour barCyan { 0xff54d4ee };

testsupport::GraphicsRecorder paintStrip (WidthDrawing& strip)
{
    return testsupport::recordPaint (strip, kWidth, kHeight);
}

struct Span
{
    float left, right;
};

struct WidthCase
{
    const char* name;
    float width;
    std::vector<Span> glows; // with their outer and inner alpha bytes below
    int outerAlpha, innerAlpha;
    std::vector<Span> bars;
};

void PrintTo (const WidthCase& row, std::ostream* out) { *out << row.name; }

class WidthGeometry : public ::testing::TestWithParam<WidthCase>
{
};

TEST_P (WidthGeometry, GlowsAndBarsStandApartByTheWidth)
{
    const auto& row = GetParam();
    WidthDrawing strip;
    strip.widthValue = row.width;
    strip.sparks.clear();
    const auto recorder = paintStrip (strip);

    std::vector<testsupport::GraphicsRecorder::Fill> glows, bars;
    for (const auto& fill : recorder.fills)
    {
        if (fill.fill.isGradient())
            glows.push_back (fill);
        else if (fill.fill.colour == barCyan)
            bars.push_back (fill);
    }

    ASSERT_EQ (glows.size(), row.glows.size());
    for (size_t i = 0; i < glows.size(); ++i)
    {
        const auto bounds = glows[i].outline.getBounds();
        EXPECT_NEAR (bounds.getX(), row.glows[i].left, 1.0e-3f);
        EXPECT_NEAR (bounds.getRight(), row.glows[i].right, 1.0e-3f);
        EXPECT_EQ (bounds.getHeight(), (float) kHeight);
        const auto& gradient = *glows[i].fill.gradient;
        EXPECT_EQ (gradient.getColour (0).getAlpha(), row.outerAlpha);
        EXPECT_EQ (gradient.getColour (1).getAlpha(), row.innerAlpha);
        EXPECT_EQ (gradient.point2.x, kWidth / 2.0f) << "the glow fades toward the centre";
    }

    ASSERT_EQ (bars.size(), 2u);
    for (size_t i = 0; i < bars.size(); ++i)
    {
        EXPECT_NEAR (bars[i].outline.getBounds().getX(), row.bars[i].left, 1.0e-3f);
        EXPECT_NEAR (bars[i].outline.getBounds().getRight(), row.bars[i].right, 1.0e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P (
    WidthDrawing,
    WidthGeometry,
    ::testing::Values (
        WidthCase { "Full", 1.0f, { { 61.44f, 192.0f }, { 192.0f, 322.56f } }, 51, 41, { { 0.0f, 61.44f }, { 322.56f, 384.0f } } },
        WidthCase { "Mono", 0.0f, {}, 0, 0, { { 130.56f, 192.0f }, { 192.0f, 253.44f } } },
        WidthCase { "TooNarrowForAGlow", 0.005f, {}, 0, 0, { { 129.9072f, 191.3472f }, { 192.6528f, 254.0928f } } }),
    [] (const auto& row) { return std::string (row.param.name); });

struct Dot
{
    float x, diameter, alpha; // alpha in bytes; x.5 is a tie the renderer may round either way
};

std::vector<Dot> dotsOf (const testsupport::GraphicsRecorder& recorder)
{
    std::vector<Dot> dots;
    for (const auto& fill : recorder.fills)
        if (fill.fill.isColour() && fill.fill.colour.getAlpha() < 255 && ! fill.outline.isEmpty())
            dots.push_back ({ fill.outline.getBounds().getCentreX(), fill.outline.getBounds().getWidth(), (float) fill.fill.colour.getAlpha() });
    return dots;
}

struct SparkCase
{
    const char* name;
    WidthDrawing::Spark spark;
    std::vector<Dot> dots; // glow then core for each dot drawn, head first
};

void PrintTo (const SparkCase& row, std::ostream* out) { *out << row.name; }

class SparkTrail : public ::testing::TestWithParam<SparkCase>
{
};

TEST_P (SparkTrail, DrawsTheDotsStillOnItsPath)
{
    const auto& row = GetParam();
    WidthDrawing strip;
    strip.sparks.clearQuick();
    strip.sparks.add (row.spark);
    const auto dots = dotsOf (paintStrip (strip));

    ASSERT_EQ (dots.size(), row.dots.size());
    for (size_t i = 0; i < dots.size(); ++i)
    {
        EXPECT_NEAR (dots[i].x, row.dots[i].x, 1.0e-3f) << "dot " << i;
        EXPECT_NEAR (dots[i].diameter, row.dots[i].diameter, 1.0e-4f) << "dot " << i;
        EXPECT_NEAR (dots[i].alpha, row.dots[i].alpha, 0.5f) << "dot " << i;
    }
}

// At full width on 384 pixels the left bar's edge is 61.44 and a spark from the left ends at
// 192 + 130.56 / 2 = 257.28; speed 2 gives dots 1.5 wide with a 2.5-wide glow.
INSTANTIATE_TEST_SUITE_P (
    WidthDrawing,
    SparkTrail,
    ::testing::Values (
        SparkCase { "AtItsBarOnlyTheHead", { 0.5f, 0.0f, 2.0f, true }, { { 61.44f, 2.5f, 18 }, { 61.44f, 1.5f, 26 } } },
        SparkCase { "PastTheEndOnlyTheLastTwo", { 0.5f, 1.035f, 2.0f, true },
                    { { 61.44f + 0.995f * 195.84f, 2.5f, 6 }, { 61.44f + 0.995f * 195.84f, 1.5f, 8.5f },
                      { 61.44f + 0.985f * 195.84f, 2.5f, 3 }, { 61.44f + 0.985f * 195.84f, 1.5f, 4 } } },
        SparkCase { "FromTheRightBar", { 0.5f, 0.0f, 0.5f, false }, { { 322.56f, 1.125f + 1.0f, 18 }, { 322.56f, 1.125f, 26 } } },
        SparkCase { "NotYetStarted", { 0.5f, -0.01f, 1.0f, true }, {} }),
    [] (const auto& row) { return std::string (row.param.name); });

TEST (WidthDrawing, StartsWithFifteenSparksAlternatingSides)
{
    WidthDrawing strip;
    ASSERT_EQ (strip.sparks.size(), 15);
    for (int i = 0; i < strip.sparks.size(); ++i)
    {
        const auto& spark = strip.sparks.getReference (i);
        EXPECT_EQ (spark.fromLeft, i % 2 == 0);
        EXPECT_EQ (spark.progress, 0.0f);
        EXPECT_GE (spark.speed, 0.5f);
        EXPECT_LE (spark.speed, 2.0f);
        EXPECT_GE (spark.row, 0.0f);
        EXPECT_LT (spark.row, 1.0f);
    }
}

TEST (WidthDrawing, BarsAreDrawnOverTheSparks)
{
    WidthDrawing strip;
    strip.widthValue = 0.0f; // every spark sits at the centre, under the joined bars
    const auto recorder = paintStrip (strip);

    ASSERT_GE (recorder.fills.size(), 2u);
    EXPECT_EQ (recorder.fills[recorder.fills.size() - 2].fill.colour, barCyan);
    EXPECT_EQ (recorder.fills.back().fill.colour, barCyan);
}
} // namespace
