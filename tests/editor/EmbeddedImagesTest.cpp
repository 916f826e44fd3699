/*
 * Checks the embedded image table: each resource declares the expected size, bit depth and RGBA
 * colour type in its PNG header and decodes to that size. Indexes outside the table must give no
 * data and a null image. Sampled knob frames are checked for transparent corners, a dark body and
 * an indicator whose angle follows the frame number. readHeader reads the raw header bytes;
 * findIndicatorDegrees locates the indicator from decoded pixels by comparing a frame with three
 * others.
 */
#include "resources/EmbeddedImages.h"
#include "support/ComponentRendering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
/** The size and sample format a PNG declares in its header chunk. */
struct PngHeader
{
    // colourType defaults to -1, so a header that cannot be read never passes the RGBA check.
    int width = 0, height = 0, bitDepth = 0, colourType = -1;
};

PngHeader readHeader (const EmbeddedImages::Resource& resource)
{
    const auto* bytes = static_cast<const juce::uint8*> (resource.data);

    // A PNG opens with an 8-byte signature, then the first chunk's 4-byte length and 4-byte type;
    // the width starts at byte 16 and the colour type ends at byte 25, so anything shorter than 26
    // bytes or not starting with IHDR yields the defaults.
    if (bytes == nullptr || resource.size < 26 || juce::String::fromUTF8 (reinterpret_cast<const char*> (bytes + 12), 4) != "IHDR")
        return {};

    // Width and height are big-endian per the PNG layout; bit depth and colour type are single
    // bytes.
    return { (int) juce::ByteOrder::bigEndianInt (bytes + 16), (int) juce::ByteOrder::bigEndianInt (bytes + 20), bytes[24], bytes[25] };
}

// PNG colour type 6 is truecolour with alpha.
constexpr int rgbaColourType = 6;

struct FormatCase
{
    const char* name;
    int first, last, width, height, bitDepth;
};

void PrintTo (const FormatCase& c, std::ostream* os) { *os << c.name; }

class EmbeddedImageFormats : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P (EmbeddedImageFormats, AreRgbaPngsOfTheirSizeThatDecode)
{
    const auto& c = GetParam();

    for (int index = c.first; index <= c.last; ++index)
    {
        const auto header = readHeader (EmbeddedImages::get (index));
        EXPECT_EQ (header.width, c.width) << "resource " << index;
        EXPECT_EQ (header.height, c.height) << "resource " << index;
        EXPECT_EQ (header.bitDepth, c.bitDepth) << "resource " << index;
        EXPECT_EQ (header.colourType, rgbaColourType) << "resource " << index;

        const auto image = EmbeddedImages::load (index);
        EXPECT_EQ (image.getBounds(), juce::Rectangle<int> (c.width, c.height)) << "resource " << index;
    }
}

// Index ranges are inclusive: knob frames 0 to 300, then the device picture at 302 and the floor
// at 303; only the floor uses 16-bit samples.
INSTANTIATE_TEST_SUITE_P (Resources, EmbeddedImageFormats,
                          ::testing::Values (FormatCase { "knobFrames", 0, 300, 176, 176, 8 },
                                             FormatCase { "devicePicture", 302, 302, 1582, 704, 8 },
                                             FormatCase { "floorTexture", 303, 303, 581, 777, 16 }),
                          [] (const auto& row) { return std::string (row.param.name); });

TEST (EmbeddedImages, NumbersOutsideTheTableNameNothing)
{
    // Below the table, in the gap at 301 between the knob frames and the device picture, and just
    // past the floor.
    for (auto index : { -1, 301, 304 })
    {
        EXPECT_EQ (EmbeddedImages::get (index).data, nullptr) << index;
        EXPECT_TRUE (EmbeddedImages::load (index).isNull()) << index;
    }
}

float luminance (juce::Colour c) { return 0.3f * c.getFloatRed() + 0.59f * c.getFloatGreen() + 0.11f * c.getFloatBlue(); }

/** The angle, clockwise from straight up, of the indicator in the given frame: the centroid of
    where the frame's top differs from a plain top (the per-pixel median of three frames whose
    indicators sit elsewhere, so each pixel is disturbed in at most one of them). */
int findIndicatorDegrees (int frame)
{
    const auto image = EmbeddedImages::load (frame);
    // Three frames a quarter of the 301-frame turn apart, wrapping round: for frame 146 they are
    // 221, 296 and 70.
    const juce::Image others[] = { EmbeddedImages::load ((frame + 75) % 301), EmbeddedImages::load ((frame + 150) % 301),
                                   EmbeddedImages::load ((frame + 225) % 301) };
    const auto centre = (float) image.getWidth() * 0.5f;
    juce::Point<float> pull;

    for (int y = 0; y < image.getHeight(); ++y)
    {
        for (int x = 0; x < image.getWidth(); ++x)
        {
            // Pixel centres measured from the image centre, 88 for a 176-pixel frame, with y
            // growing downward.
            const juce::Point<float> offset ((float) x + 0.5f - centre, (float) y + 0.5f - centre);

            // Inside the knurled rim, which turns with the knob.
            if (offset.getDistanceFromOrigin() > 60.0f)
                continue;

            // The middle of the three sorted values is the median, taken as the plain top at this
            // pixel; only the indicator's own pixels differ much from it, and those weigh the pull
            // toward the indicator.
            float l[] = { luminance (others[0].getPixelAt (x, y)), luminance (others[1].getPixelAt (x, y)), luminance (others[2].getPixelAt (x, y)) };
            std::sort (std::begin (l), std::end (l));
            pull += offset * std::abs (luminance (image.getPixelAt (x, y)) - l[1]);
        }
    }

    // x first and y negated, because y grows downward: a pull straight up gives 0, to the right
    // 90, to the left -90.
    return juce::roundToInt (juce::radiansToDegrees (std::atan2 (pull.x, -pull.y)));
}

TEST (KnobFrames, AreDarkDiscsWithTheIndicatorAtTheirAngle)
{
    for (auto frame : { 0, 60, 146, 230, 300 })
    {
        const auto image = EmbeddedImages::load (frame);
        const auto size = image.getWidth();

        // Frames are square, so one size gives all four corners, which must be fully transparent
        // outside the disc.
        for (auto corner : { juce::Point<int> (0, 0), { size - 1, 0 }, { 0, size - 1 }, { size - 1, size - 1 } })
            EXPECT_EQ (image.getPixelAt (corner.x, corner.y).getAlpha(), 0) << "frame " << frame;

        // The disc reaches the middle of each edge and is the dark body colour near its centre.
        EXPECT_EQ (image.getPixelAt (size / 2, 1).getAlpha(), 255) << "frame " << frame;
        EXPECT_EQ (image.getPixelAt (1, size / 2).getAlpha(), 255) << "frame " << frame;
        const auto body = image.getPixelAt (size / 2 + 12, size / 2 - 10); // across the light, away from the sheen
        EXPECT_NEAR (body.getRed(), 39, 6) << "frame " << frame;
        EXPECT_NEAR (body.getGreen(), 39, 6) << "frame " << frame;
        EXPECT_NEAR (body.getBlue(), 35, 6) << "frame " << frame;

        // Frame 146 points straight up and each frame turns about one degree: frame 0 is expected
        // at -146, frame 300 at 154, within 3 degrees.
        const auto expected = frame - 146;
        const auto found = findIndicatorDegrees (frame);
        EXPECT_LE (std::abs (found - expected), 3) << "frame " << frame << ": indicator found at " << found;

        if (HasFailure())
            testsupport::writePng (image, "knob-frame-" + juce::String (frame));
    }
}
} // namespace
