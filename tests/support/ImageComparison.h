#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdlib>
#include <cstring>

namespace testsupport
{
/** True when two images are of one size and hold the same pixels. */
inline bool samePixels (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return false;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;
    return true;
}

/** True when two images are of one size and hold the same bytes: faster than samePixels, for
    checks that run on many frames. */
inline bool sameBytes (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return false;

    const juce::Image::BitmapData da (a, juce::Image::BitmapData::readOnly), db (b, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < a.getHeight(); ++y)
        if (std::memcmp (da.getLinePointer (y), db.getLinePointer (y), (size_t) (a.getWidth() * da.pixelStride)) != 0)
            return false;
    return true;
}

/** The smallest rectangle holding every pixel where two images of one size differ. */
inline juce::Rectangle<int> differingArea (const juce::Image& a, const juce::Image& b)
{
    juce::Rectangle<int> found;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                found = found.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : found.getUnion ({ x, y, 1, 1 });
    return found;
}

/** The largest difference of any colour channel between two images of one size. */
inline int largestChannelDifference (const juce::Image& a, const juce::Image& b)
{
    int largest = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
            largest = juce::jmax (largest, std::abs (p.getRed() - q.getRed()), std::abs (p.getGreen() - q.getGreen()),
                                  std::abs (p.getBlue() - q.getBlue()));
        }
    return largest;
}

/** What sets two pictures of one size apart beyond what font rasterising can: the pixels whose
    colour the other picture has nowhere within one pixel of them, and the area holding them. */
struct DifferenceBeyondRasterising
{
    int pixels = 0;
    juce::Rectangle<int> area;
};

/** Compares two pictures of one size, allowing what another rasteriser or FreeType changes in
    text: glyph edges placed up to a pixel away, and colours rounded a level or two apart. A
    pixel passes when the other picture has its colour (each channel within those levels) at the
    same place or one pixel away, both ways round. A colour that changed by more than the
    rounding, anywhere, does not pass; neither does anything new, gone or moved further. */
inline DifferenceBeyondRasterising differenceBeyondRasterising (const juce::Image& a, const juce::Image& b)
{
    constexpr int rounding = 2;

    const juce::Image::BitmapData da (a, juce::Image::BitmapData::readOnly), db (b, juce::Image::BitmapData::readOnly);
    const auto bounds = a.getBounds();

    const auto sameColour = [] (juce::Colour p, juce::Colour q)
    {
        return std::abs (p.getRed() - q.getRed()) <= rounding && std::abs (p.getGreen() - q.getGreen()) <= rounding
            && std::abs (p.getBlue() - q.getBlue()) <= rounding && std::abs (p.getAlpha() - q.getAlpha()) <= rounding;
    };
    const auto hasNearby = [&] (const juce::Image::BitmapData& pixels, int x, int y, juce::Colour colour)
    {
        const auto around = juce::Rectangle<int> (x - 1, y - 1, 3, 3).getIntersection (bounds);
        for (int ny = around.getY(); ny < around.getBottom(); ++ny)
            for (int nx = around.getX(); nx < around.getRight(); ++nx)
                if (sameColour (pixels.getPixelColour (nx, ny), colour))
                    return true;
        return false;
    };

    DifferenceBeyondRasterising found;
    for (int y = 0; y < bounds.getHeight(); ++y)
        for (int x = 0; x < bounds.getWidth(); ++x)
        {
            const auto p = da.getPixelColour (x, y), q = db.getPixelColour (x, y);
            if (sameColour (p, q) || (hasNearby (db, x, y, p) && hasNearby (da, x, y, q)))
                continue;

            ++found.pixels;
            found.area = found.area.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : found.area.getUnion ({ x, y, 1, 1 });
        }
    return found;
}

/** True when every pixel of the image has this alpha: 0 for nothing drawn, 255 for fully covered. */
inline bool everyPixelHasAlpha (const juce::Image& image, juce::uint8 alpha)
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (pixels.getPixelColour (x, y).getAlpha() != alpha)
                return false;
    return true;
}
} // namespace testsupport
