/*
 * Tests the width strip. Recorded paints check the glow and bar geometry for a width value and the
 * trail dots of single sparks. Fresh strips are checked for their starting sparks and their draw
 * order. paintAsEver draws the strip straight through juce::Graphics from the same formulas, and
 * the last test requires the strip's own paint to match it byte for byte over sizes, widths,
 * offsets, clips and random sparks.
 */
#include "displays/WidthDrawing.h"
#include "support/ComponentRendering.h"
#include "support/GraphicsRecorder.h"
#include "support/ImageComparison.h"

#include <gtest/gtest.h>


namespace
{
// Recorded paints use 384 x 21, so the centre is 192 and each bar is 0.16 x 384 = 61.44 wide.
constexpr int kWidth = 384;
constexpr int kHeight = 21;
const juce::Colour barCyan { 0xff54d4ee };

testsupport::GraphicsRecorder paintStrip (WidthDrawing& strip)
{
    return testsupport::recordPaint (strip, kWidth, kHeight);
}

// Left and right x of a filled span.
struct Span
{
    float left, right;
};

// outerAlpha is the alpha byte at the glow's outer edge (gradient colour 0) and innerAlpha the
// byte at the centre (colour 1).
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
    // With the sparks removed, only the background, the glows and the bars are filled. Gradient
    // fills count as glows and solid cyan fills as bars.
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

    // At full width the half-span is (192 - 61.44) x 1 = 130.56. The glows run from 61.44 to 192
    // and from 192 to 322.56, with alpha 0.2 x 255 = 51 outside and 0.16 x 255 = 41 inside.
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

    // Bars sit just outside the span. At width 0.005 the half-span is 0.6528, so the left bar runs
    // from 129.9072 to 191.3472, and a half-span that small draws no glow.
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
    // The background and bars are opaque and the glows are gradients, so translucent, non-empty
    // solid fills are taken as the spark dots.
    for (const auto& fill : recorder.fills)
        if (fill.fill.isColour() && fill.fill.colour.getAlpha() < 255 && ! fill.outline.isEmpty())
            dots.push_back ({ fill.outline.getBounds().getCentreX(), fill.outline.getBounds().getWidth(), (float) fill.fill.colour.getAlpha() });
    return dots;
}

struct SparkCase
{
    const char* name;
    // Built as row, progress, speed and fromLeft, the same order scatteredSparks fills them in.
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
    // One spark only. widthValue stays as the strip starts, and the expected numbers assume full
    // width.
    strip.sparks.clearQuick();
    strip.sparks.add (row.spark);
    const auto dots = dotsOf (paintStrip (strip));

    // Dot j trails the head by j x 0.01 of progress, and only progress within 0..1 is drawn. At
    // 1.035 the first four dots fall past the end, leaving j = 4 and 5 at 0.995 and 0.985. The
    // head's fade of 0.1 gives a core alpha of 25.5 and a glow of 0.07 x 255 = 17.85.
    ASSERT_EQ (dots.size(), row.dots.size());
    for (size_t i = 0; i < dots.size(); ++i)
    {
        EXPECT_NEAR (dots[i].x, row.dots[i].x, 1.0e-3f) << "dot " << i;
        EXPECT_NEAR (dots[i].diameter, row.dots[i].diameter, 1.0e-4f) << "dot " << i;
        // Half a byte of slack, since values such as 25.5 and 8.5 are ties.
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

// A new strip needs no setup. Sparks come from the left at even indices, start at progress 0, and
// have a speed from 0.5 to 2 and a row in 0..1.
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
    // The last two fills are the bars, so no spark is drawn over them.
    EXPECT_EQ (recorder.fills[recorder.fills.size() - 2].fill.colour, barCyan);
    EXPECT_EQ (recorder.fills.back().fill.colour, barCyan);
}

/** The strip as it has always been drawn, one juce::Graphics call per shape with a new ellipse
    path for every dot: what the strip must keep showing, pixel for pixel, however it is drawn. */
void paintAsEver (juce::Graphics& g, float W, float H, float width, const juce::Array<WidthDrawing::Spark>& sparks)
{
    // c is the centre, b the bar width, s the half-span between the bars, and L and R the inner
    // bar edges.
    const juce::Colour glow { 0xff10c4e8 }, bar { 0xff54d4ee };
    const auto c = W / 2.0f, b = 0.16f * W, s = (c - b) * width, L = c - s, R = c + s;

    g.fillAll (juce::Colour (0xff0a0a0f));
    // The glow fades as the width grows: alpha 1 at width 0 and 0.2 at width 1, with the inner
    // colour at 80 percent of that.
    const auto a = (float) (1.0 - 0.8 * width);
    // A half-span of one pixel or less draws no glow.
    if (s > 1.0f)
    {
        g.setGradientFill (juce::ColourGradient (glow.withAlpha (a), L, H / 2.0f, glow.withAlpha (0.8f * a), c, H / 2.0f, false));
        g.fillRect (juce::Rectangle<float> (L, 0.0f, s, H));
        g.setGradientFill (juce::ColourGradient (glow.withAlpha (a), R, H / 2.0f, glow.withAlpha (0.8f * a), c, H / 2.0f, false));
        g.fillRect (juce::Rectangle<float> (c, 0.0f, s, H));
    }

    for (const auto& spark : sparks)
    {
        const auto x0 = spark.fromLeft ? L : R;
        // The path ends half-way past the centre toward the far bar, capped at that bar's edge.
        const auto x1 = spark.fromLeft ? std::min (c + s / 2.0f, R) : std::max (c - s / 2.0f, L);
        // Speed sets the dot size: speed 2 gives a 1.5 core and a 2.5 glow, speed 0.5 a 1.125
        // core.
        const auto y = spark.row * H, d = spark.speed * 0.25f + 1.0f;
        for (int j = 0; j < 6; ++j)
        {
            const auto p = ((float) j / -6.0f) * 0.06f + spark.progress;
            if (p < 0.0f || p > 1.0f)
                continue;
            // The head's fade is 0.1, and each later dot is 1/60 less, down to about 0.0167 for
            // the sixth.
            const auto f = (0.5f - (float) j / 12.0f) * 0.2f;
            const auto x = x0 + p * (x1 - x0);
            g.setColour (bar.withAlpha (0.7f * f));
            // The wider bar-coloured ellipse goes first, and the glow-coloured core is drawn over
            // it.
            g.fillEllipse (x - (d + 1.0f) / 2.0f, y - (d + 1.0f) / 2.0f, d + 1.0f, d + 1.0f);
            g.setColour (glow.withAlpha (f));
            g.fillEllipse (x - d / 2.0f, y - d / 2.0f, d, d);
        }
    }

    // The bars come last, covering any spark behind them.
    g.setColour (bar);
    g.fillRect (juce::Rectangle<float> (L - b, 0.0f, b, H));
    g.fillRect (juce::Rectangle<float> (R, 0.0f, b, H));
}

/** Sparks anywhere on their way: before their start, along the path, fading out past its end. */
juce::Array<WidthDrawing::Spark> scatteredSparks (juce::Random& random)
{
    juce::Array<WidthDrawing::Spark> sparks;
    for (int i = 0; i < 15; ++i)
        sparks.add ({ random.nextFloat(), random.nextFloat() * 1.3f - 0.05f, 0.5f + 1.5f * random.nextFloat(), random.nextBool() });
    return sparks;
}

TEST (WidthDrawing, EveryPixelIsAsTheStripHasAlwaysBeenDrawn)
{
    // The strip at the window's default size and at its smallest and largest, in the window
    // (an offset) and in a repaint of part of it (a clip), over many states of the sparks.
    const juce::Point<int> sizes[] = { { 594, 21 }, { 384, 21 }, { 792, 28 }, { 108, 3 } };
    const float widths[] = { 1.0f, 0.62f, 0.3f, 0.005f, 0.0f };
    const juce::Point<int> offsets[] = { { 0, 0 }, { 253, 388 }, { 7, 3 } };
    // A fixed seed gives the same sparks on every run, and the one sequence continues through all
    // combinations.
    juce::Random random (1515);

    for (auto size : sizes)
        for (auto width : widths)
            for (auto offset : offsets)
                for (int state = 0; state < 6; ++state)
                {
                    WidthDrawing strip;
                    strip.setSize (size.x, size.y);
                    strip.widthValue = width;
                    strip.sparks = scatteredSparks (random);
                    // The last states repaint only part of the strip, as a window may.
                    const auto clip = state < 4 ? strip.getLocalBounds() : juce::Rectangle<int> (size.x / 5, 0, size.x / 2, size.y).translated (state, 0);

                    const auto draw = [&] (auto&& paint)
                    {
                        // Both paints get an image of the same size, origin and clip, so any byte
                        // difference comes from the drawing itself.
                        juce::Image image (juce::Image::ARGB, offset.x + size.x, offset.y + size.y, true);
                        juce::Graphics g (image);
                        g.setOrigin (offset);
                        g.reduceClipRegion (clip);
                        paint (g);
                        return image;
                    };
                    const auto drawn = draw ([&] (juce::Graphics& g) { strip.paint (g); });
                    const auto expected = draw ([&] (juce::Graphics& g) { paintAsEver (g, (float) size.x, (float) size.y, width, strip.sparks); });

                    // Raw bytes are compared, with no tolerance.
                    if (! testsupport::sameBytes (drawn, expected))
                    {
                        ADD_FAILURE() << size.x << " x " << size.y << ", width " << width << ", offset " << offset.toString() << ", state " << state
                                      << ": differs in " << testsupport::differingArea (drawn, expected).toString() << "; see "
                                      << testsupport::writePng (drawn, "width-strip-drawn").getFullPathName();
                        // Stops at the first differing case, which is reported with its size,
                        // width, offset, state, differing area and a PNG of the strip's own
                        // drawing.
                        return;
                    }
                }
}
} // namespace

