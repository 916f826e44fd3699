/*
 * Checks KnobImage, a slider look that draws one of the embedded frames 0 ... 300 for the value
 * given to updateImage, or only a ring before any value is set. drawKnob paints the look into a
 * transparent image through RecordingContext, which both renders and records each drawn image with
 * its transform. That lets the tests check which frame was drawn, where it landed and which pixels
 * the ring covered. The frame cases map a value on the look's minValue ... maxValue range onto the
 * frames, clamping values outside it.
 */
#include "RecordingContext.h"

#include "editor/KnobImage.h"
#include "resources/EmbeddedImages.h"
#include "support/ComponentRendering.h"

#include <gtest/gtest.h>

namespace
{
// The opaque colour expected on every ring pixel.
const juce::Colour ringColour { 0xff141419 };

struct Drawn
{
    juce::Image pixels;
    std::vector<RecordingContext::DrawnImage> images;
};

// The slider only supplies a size, and the position and angles passed are fixed. The frame shown
// comes from the value set with updateImage, as the frame cases show.
Drawn drawKnob (KnobImage& look, int width, int height)
{
    juce::Slider slider;
    slider.setSize (width, height);
    Drawn drawn { juce::Image (juce::Image::ARGB, width, height, true), {} };
    RecordingContext context (drawn.pixels);
    juce::Graphics g (context);
    look.drawRotarySlider (g, 0, 0, width, height, 0.0f, 0.0f, 1.0f, slider);
    // Copies the records out before the context is destroyed at return.
    drawn.images = context.drawnImages;
    return drawn;
}

struct FrameCase
{
    const char* name;
    float minValue, maxValue, value;
    int frame;
};

void PrintTo (const FrameCase& c, std::ostream* os) { *os << c.name; }

// The frame is the value's share of the range times 301, rounded down and clamped to 0 ... 300.
// 0.0333 × 30.1 = 1.002 gives frame 1, and 0.0332 gives 0.999, frame 0. A value of 10 would give
// 301 and shows 300. On 1 ... 1000, 500 gives 499 / 999 × 301 ≈ 150.3, frame 150. NaN gives 0 and
// infinity gives 300.
const FrameCase frameCases[] = {
    { "zero", 0.0f, 10.0f, 0.0f, 0 },
    { "justBelowFirstStep", 0.0f, 10.0f, 0.0332f, 0 },
    { "firstStep", 0.0f, 10.0f, 0.0333f, 1 },
    { "middle", 0.0f, 10.0f, 5.0f, 150 },
    { "justBelowTop", 0.0f, 10.0f, 9.99f, 300 },
    { "top", 0.0f, 10.0f, 10.0f, 300 },
    { "aboveRange", 0.0f, 10.0f, 12.0f, 300 },
    { "belowRange", 0.0f, 10.0f, -3.0f, 0 },
    { "delayTimeMiddle", 1.0f, 1000.0f, 500.0f, 150 },
    { "delayTimeBottom", 1.0f, 1000.0f, 1.0f, 0 },
    { "delayTimeTop", 1.0f, 1000.0f, 1000.0f, 300 },
    { "notANumber", 0.0f, 10.0f, std::numeric_limits<float>::quiet_NaN(), 0 },
    { "infinite", 0.0f, 10.0f, std::numeric_limits<float>::infinity(), 300 },
};

class KnobFrameChoice : public ::testing::TestWithParam<FrameCase>
{
};

TEST_P (KnobFrameChoice, DrawsTheFrameForTheValue)
{
    const auto& c = GetParam();
    KnobImage look;
    look.minValue = c.minValue;
    look.maxValue = c.maxValue;
    look.updateImage (c.value);

    const auto drawn = drawKnob (look, 100, 100);
    ASSERT_EQ (drawn.images.size(), 1u);
    // juce::Image equality compares the shared pixel data rather than pixel values, so this passes
    // only when the look draws the very image the loader returns for that frame.
    EXPECT_TRUE (drawn.images.front().image == EmbeddedImages::load (c.frame)) << "expected frame " << c.frame;
}

INSTANTIATE_TEST_SUITE_P (Values, KnobFrameChoice, ::testing::ValuesIn (frameCases),
                          [] (const auto& row) { return std::string (row.param.name); });

struct SizeCase
{
    const char* name;
    int width, height;
};

void PrintTo (const SizeCase& c, std::ostream* os) { *os << c.name; }

class KnobDrawing : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P (KnobDrawing, FreshKnobDrawsOnlyTheRingFromTheWidth)
{
    const auto& c = GetParam();
    KnobImage look;
    const auto drawn = drawKnob (look, c.width, c.height);

    // With no value set, no frame image is drawn at all.
    EXPECT_TRUE (drawn.images.empty());

    // Ring (10, 10, 80, 80) stroked 20 thick: from 0 to 20 px in from each edge of the top square.
    const std::pair<int, int> ring[] = { { 50, 1 }, { 50, 18 }, { 1, 50 }, { 98, 50 }, { 50, 82 }, { 50, 98 } };
    // Points just inside the ring's inner edge at 20 px stay transparent, and so does a corner
    // outside the circle.
    const std::pair<int, int> clear[] = { { 50, 23 }, { 50, 50 }, { 23, 50 }, { 50, 77 }, { 2, 2 } };

    for (auto [x, y] : ring)
        EXPECT_EQ (drawn.pixels.getPixelAt (x, y), ringColour) << x << ", " << y;

    for (auto [x, y] : clear)
        EXPECT_EQ (drawn.pixels.getPixelAt (x, y).getAlpha(), 0) << x << ", " << y;

    // For the tall slider the ring stays in the top 100 px square, so every pixel below it is
    // clear.
    for (int y = 100; y < c.height; ++y)
        EXPECT_EQ (drawn.pixels.getPixelAt (50, y).getAlpha(), 0) << "below the ring, " << y;

    // Saves the picture only when an expectation failed, so it can be inspected.
    if (HasFailure())
        testsupport::writePng (drawn.pixels, "knob-ring-" + juce::String (c.name));
}

TEST_P (KnobDrawing, FrameFillsTheSliderInsideAThreePercentMargin)
{
    const auto& c = GetParam();
    KnobImage look;
    look.minValue = 0.0f;
    look.maxValue = 10.0f;
    look.updateImage (5.0f);
    const auto drawn = drawKnob (look, c.width, c.height);

    ASSERT_EQ (drawn.images.size(), 1u);
    const auto& [image, transform] = drawn.images.front();
    auto topLeft = juce::Point<float> (0.0f, 0.0f).transformedBy (transform);
    auto bottomRight = juce::Point<float> ((float) image.getWidth(), (float) image.getHeight()).transformedBy (transform);

    EXPECT_NEAR (topLeft.x, 3.0f, 1.0e-3f);
    EXPECT_NEAR (topLeft.y, 3.0f, 1.0e-3f);
    // Both sizes get a 3 px margin, which is 3 % of the 100 px width. The tall slider's frame
    // still ends at 117, so it is stretched to the full height inside that margin.
    EXPECT_NEAR (bottomRight.x, (float) c.width - 3.0f, 1.0e-3f);
    EXPECT_NEAR (bottomRight.y, (float) c.height - 3.0f, 1.0e-3f);
}

INSTANTIATE_TEST_SUITE_P (Sizes, KnobDrawing, ::testing::Values (SizeCase { "square", 100, 100 }, SizeCase { "tall", 100, 120 }),
                          [] (const auto& row) { return std::string (row.param.name); });

TEST (KnobImage, KnobsShareOneDecodedCopyOfEachFrame)
{
    KnobImage first, second;
    first.maxValue = second.maxValue = 10.0f;
    first.updateImage (7.0f);
    second.updateImage (7.0f);

    const auto a = drawKnob (first, 71, 71).images, b = drawKnob (second, 71, 71).images;
    ASSERT_EQ (a.size(), 1u);
    ASSERT_EQ (b.size(), 1u);
    // Equal pixel-data pointers mean both looks draw one decoded image object rather than two
    // copies.
    EXPECT_EQ (a.front().image.getPixelData(), b.front().image.getPixelData());
}
} // namespace
