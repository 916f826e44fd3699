/*
 * Fills an opaque image with the base colour, scaled per pixel by a gain of 1 plus two small
 * weighted noise terms. A fractal value-noise term, stretched by streakLength along x, gives the
 * horizontal streaks, and a per-pixel lattice term adds grain. Each channel takes the same gain
 * and is clamped to 0 ... 255, so only brightness varies.
 */
#include "BrushedMetal.h"

#include "ValueNoise.h"

namespace
{
constexpr uint32_t streakSeed = 0x5eed0302u;
constexpr uint32_t grainSeed = 0x9a17e5u;
constexpr float streakLength = 90.0f; // pixels along x per noise cell: brushing runs horizontally
constexpr float streakStrength = 0.045f;
constexpr float grainStrength = 0.018f;
} // namespace

juce::Image renderBrushedMetal (int width, int height, juce::Colour base)
{
    juce::Image image (juce::Image::RGB, width, height, false);
    juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
    const ValueNoise streaks (streakSeed), grain (grainSeed);

    for (int y = 0; y < height; ++y)
    {
        // Each row is its own scratch, softened a little by its neighbours.
        const auto row = (float) y * 0.7f;

        for (int x = 0; x < width; ++x)
        {
            const auto streak = streaks.fractal ((float) x / streakLength, row, 3);
            const auto fine = grain.lattice (x, y);
            const auto gain = 1.0f + streakStrength * streak + grainStrength * fine;
            const auto channel = [gain] (juce::uint8 c) { return (juce::uint8) juce::jlimit (0, 255, juce::roundToInt ((float) c * gain)); };
            pixels.setPixelColour (x, y, juce::Colour (channel (base.getRed()), channel (base.getGreen()), channel (base.getBlue())));
        }
    }

    return image;
}
