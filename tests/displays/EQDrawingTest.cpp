/*
 * Checks the EQ response display at 594 x 172 by recording its paint for given cutoffs. The checks
 * cover where the two marker dots and the curve land on the dB axis, the glow passes under the
 * curve, the grid labels, the order of the bottom strip against the curve and grid, and a
 * zero-width paint. One test renders real pixels to find the curve's row. yForDb converts a level
 * into the y these checks expect.
 */
#include "displays/EQDrawing.h"
#include "support/ComponentRendering.h"
#include "support/GraphicsRecorder.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kWidth = 594;
constexpr int kHeight = 172;
const juce::Colour markerColour { 0xffe0b9ff };
const juce::Colour curveColour { 0xffc882ff };

/** Where the display's dB axis puts a level: +12 dB at the top, -16 dB at the bottom. */
float yForDb (float db)
{
    // 28 dB fill the height at 172 / 28 = 6.143 pixels per dB. 0 dB lands at 73.71, -3.0103 dB at
    // 92.21 and -16 dB at 172, the bottom edge.
    return (12.0f - db) * (float) kHeight / 28.0f;
}

// A width of 0 paints a display with no columns.
testsupport::GraphicsRecorder paintResponse (float highPass, float lowPass, int width = kWidth)
{
    VantoroAudioProcessor processor;
    processor.HighPass = highPass;
    processor.LowPass = lowPass;
    EQDrawing display (processor);
    return testsupport::recordPaint (display, width, kHeight);
}

// Bounds of every solid fill in one colour, in paint order. Gradient fills are skipped.
std::vector<juce::Rectangle<float>> outlinesIn (const testsupport::GraphicsRecorder& recorder, juce::Colour colour)
{
    std::vector<juce::Rectangle<float>> found;
    for (const auto& fill : recorder.fills)
        if (fill.fill.isColour() && fill.fill.colour == colour)
            found.push_back (fill.outline.getBounds());
    return found;
}

// Cutoffs to set, the expected centres of the high-pass and low-pass dots, and the y of the
// curve's lowest point.
struct ResponseCase
{
    const char* name;
    float highPass, lowPass;
    juce::Point<float> highPassDot, lowPassDot;
    float lowestCurveY;
};

void PrintTo (const ResponseCase& row, std::ostream* out) { *out << row.name; }

class FilterResponse : public ::testing::TestWithParam<ResponseCase>
{
};

TEST_P (FilterResponse, DotsSitOnTheCurveThreeDecibelsDownAtEachCutoff)
{
    const auto& row = GetParam();
    const auto recorder = paintResponse (row.highPass, row.lowPass);

    // Each marker is a filled dot 8 wide, then its outline 1 pixel thick.
    const auto markers = outlinesIn (recorder, markerColour);
    // Each dot takes two fills, the dot and then its outline, so index 0 is the high-pass dot and
    // index 2 the low-pass one.
    ASSERT_EQ (markers.size(), 4u);
    EXPECT_NEAR (markers[0].getCentreX(), row.highPassDot.x, 0.01f);
    EXPECT_NEAR (markers[0].getCentreY(), row.highPassDot.y, 0.02f);
    EXPECT_NEAR (markers[0].getWidth(), 8.0f, 1.0e-4f);
    EXPECT_NEAR (markers[2].getCentreX(), row.lowPassDot.x, 0.01f);
    EXPECT_NEAR (markers[2].getCentreY(), row.lowPassDot.y, 0.02f);

    const auto curve = outlinesIn (recorder, curveColour);
    ASSERT_EQ (curve.size(), 1u);
    // The lowest centre point is the stroke's bottom minus half its 2-pixel thickness.
    EXPECT_NEAR (curve[0].getBottom() - 1.0f, row.lowestCurveY, 0.1f) << "the curve is stroked 2 pixels thick";
}

// The frequency axis is logarithmic over three decades from 20 Hz, so 1000 Hz falls at 594 x
// log10(50) / 3 = 336.4. That curve bottoms out at y 172.
INSTANTIATE_TEST_SUITE_P (
    EQDrawing,
    FilterResponse,
    ::testing::Values (
        // Open filters: -3 dB at both ends, the low end reached at the first column.
        ResponseCase { "OpenFilters", 20.0f, 20000.0f, { 0.0f, yForDb (-3.0103f) }, { (float) kWidth, yForDb (-3.0103f) }, yForDb (-3.0103f) },
        // A 1000 Hz high-pass is about -34 dB at 20 Hz, drawn at the -16 dB floor. Each cutoff is
        // 1/20 of the other, which takes a further 0.0108 dB off both dots.
        ResponseCase { "HighPassAt1000Hz", 1000.0f, 20000.0f, { (float) kWidth * std::log10 (50.0f) / 3.0f, yForDb (-3.0211f) }, { (float) kWidth, yForDb (-3.0211f) }, (float) kHeight }),
    [] (const auto& row) { return std::string (row.param.name); });

TEST (EQDrawing, CurveLiesJustUnderZeroDecibelsInTheMiddle)
{
    VantoroAudioProcessor processor;
    EQDrawing display (processor);
    display.setSize (kWidth, kHeight);
    const auto image = testsupport::renderComponent (display);

    // At 632 Hz (the middle column) both filters are open: the brightest purple row is the 0 dB row.
    const auto column = kWidth / 2;
    // The strict greater-than keeps the first of equally bright rows.
    int brightestRow = 0;
    for (int y = 0; y < kHeight; ++y)
        if (image.getPixelAt (column, y).getBrightness() > image.getPixelAt (column, brightestRow).getBrightness())
            brightestRow = y;

    // The pixel row's centre must lie within a pixel of 73.71, the 0 dB line.
    EXPECT_NEAR ((float) brightestRow + 0.5f, yForDb (0.0f), 1.0f) << testsupport::writePng (image, "eq-open").getFullPathName();
    EXPECT_EQ (image.getPixelAt (column, brightestRow), curveColour);
}

TEST (EQDrawing, EighteenGlowPassesFromWidestAndFaintBeforeTheCurve)
{
    const auto recorder = paintResponse (20.0f, 20000.0f);

    std::vector<std::pair<float, int>> glows; // thickness at the flat middle, alpha byte
    for (const auto& fill : recorder.fills)
        if (fill.fill.isColour() && fill.fill.colour.withAlpha ((juce::uint8) 255) == juce::Colour (0xffa064ff))
            glows.emplace_back (fill.outline.getBounds().getHeight(), fill.fill.colour.getAlpha());

    // The first pass has alpha 5 and the last alpha 0. Each pass's bounds are strictly shorter
    // than the one before, so the passes are drawn widest first.
    ASSERT_EQ (glows.size(), 18u);
    EXPECT_EQ (glows.front().second, 5);
    EXPECT_EQ (glows.back().second, 0);
    for (size_t i = 1; i < glows.size(); ++i)
        EXPECT_LT (glows[i].first, glows[i - 1].first) << "pass " << i << " is narrower than the one before";
}

TEST (EQDrawing, GridLabelsReadInDecibelsAndHertz)
{
    const auto recorder = paintResponse (20.0f, 20000.0f);

    // Level labels step by 3 dB from -16 to +11, with a plus sign on positive levels. The
    // frequency labels include 20, 1000 and 10000 Hz.
    for (const auto* label : { "-16 dB", "-13 dB", "-1 dB", "+2 dB", "+11 dB", "20 Hz", "1000 Hz", "10000 Hz" })
        EXPECT_EQ (recorder.findText (label).size(), 1u) << label;

    // A negative level must not also get a plus sign.
    EXPECT_TRUE (recorder.findText ("+-1 dB").empty());
    EXPECT_EQ (recorder.findText ("20 Hz")[0].baseline.x, 2.0f);
    EXPECT_TRUE (recorder.findText ("20000 Hz").empty()) << "the 20 kHz label falls outside the display";
}

TEST (EQDrawing, BottomStripHidesTheCurveBeforeTheFrequencyGrid)
{
    const auto recorder = paintResponse (1000.0f, 20000.0f);
    // The strip covers the bottom 11 percent of the display: from y 153.08, 18.92 high.
    const auto strip = juce::Rectangle<float> (0.0f, 0.89f * kHeight, (float) kWidth, 0.11f * kHeight);

    size_t stripIndex = 0, curveIndex = 0, lastGridIndex = 0;
    // Each index keeps the last fill of its kind, so lastGridIndex is the final grid line drawn.
    for (size_t i = 0; i < recorder.fills.size(); ++i)
    {
        const auto& fill = recorder.fills[i];
        const auto bounds = fill.outline.getBounds();
        if (fill.fill.colour == juce::Colour (0xff0a0a0f) && std::abs (bounds.getY() - strip.getY()) < 1.0e-3f
            && std::abs (bounds.getHeight() - strip.getHeight()) < 1.0e-3f)
            stripIndex = i;
        if (fill.fill.colour == curveColour)
            curveIndex = i;
        if (fill.fill.colour == juce::Colour (0x66555555))
            lastGridIndex = i;
    }

    // The strip must come after the curve, so the curve is hidden under it.
    EXPECT_GT (stripIndex, curveIndex);
    EXPECT_GT (lastGridIndex, stripIndex) << "the frequency grid lines are drawn over the strip";
}

TEST (EQDrawing, ZeroWidthDrawsNoCurveAndNoDots)
{
    const auto recorder = paintResponse (20.0f, 20000.0f, 0);

    EXPECT_TRUE (outlinesIn (recorder, curveColour).empty());
    EXPECT_TRUE (outlinesIn (recorder, markerColour).empty());
    // With no width, the 10 vertical frequency lines are the only grid fills left.
    EXPECT_EQ (outlinesIn (recorder, juce::Colour (0x66555555)).size(), 10u) << "the frequency grid lines, no level rows";
}
} // namespace
