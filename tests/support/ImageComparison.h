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

/** What sets two pictures of one size apart beyond what font rasterising can: the pixels that
    differ in flat parts of a picture, where no edge is, and the pixels whose colour the other
    picture has nowhere within one pixel of them; with the area holding them all. */
struct DifferenceBeyondRasterising
{
    int pixels = 0;
    juce::Rectangle<int> area;
};

/** Compares two pictures of one size, allowing what another FreeType or another version of a
    font changes: glyph edges up to a pixel away and shaded differently. Such a change never
    reaches a flat part of a picture (every channel of a pixel's 3 x 3 neighbourhood within
    flatness levels of the pixel's own, in both pictures), and never brings a colour that the
    other picture lacks within a pixel (each channel within shading levels). Channels within
    sameness levels count as the same. */
inline DifferenceBeyondRasterising differenceBeyondRasterising (const juce::Image& a, const juce::Image& b)
{
    constexpr int sameness = 2, flatness = 2, shading = 24;

    const juce::Image::BitmapData da (a, juce::Image::BitmapData::readOnly), db (b, juce::Image::BitmapData::readOnly);
    const auto width = a.getWidth(), height = a.getHeight();

    const auto distance = [] (juce::Colour p, juce::Colour q)
    {
        return juce::jmax (std::abs (p.getRed() - q.getRed()), std::abs (p.getGreen() - q.getGreen()), std::abs (p.getBlue() - q.getBlue()),
                           std::abs (p.getAlpha() - q.getAlpha()));
    };
    const auto neighbourhood = [width, height] (int x, int y)
    {
        return juce::Rectangle<int> (x - 1, y - 1, 3, 3).getIntersection ({ 0, 0, width, height });
    };
    const auto isFlatAround = [&] (const juce::Image::BitmapData& pixels, int x, int y)
    {
        const auto centre = pixels.getPixelColour (x, y);
        const auto around = neighbourhood (x, y);
        for (int ny = around.getY(); ny < around.getBottom(); ++ny)
            for (int nx = around.getX(); nx < around.getRight(); ++nx)
                if (distance (pixels.getPixelColour (nx, ny), centre) > flatness)
                    return false;
        return true;
    };
    const auto hasNearby = [&] (const juce::Image::BitmapData& pixels, int x, int y, juce::Colour colour)
    {
        const auto around = neighbourhood (x, y);
        for (int ny = around.getY(); ny < around.getBottom(); ++ny)
            for (int nx = around.getX(); nx < around.getRight(); ++nx)
                if (distance (pixels.getPixelColour (nx, ny), colour) <= shading)
                    return true;
        return false;
    };

    DifferenceBeyondRasterising found;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const auto p = da.getPixelColour (x, y), q = db.getPixelColour (x, y);
            if (distance (p, q) <= sameness)
                continue;

            const auto onAnEdge = ! isFlatAround (da, x, y) || ! isFlatAround (db, x, y);
            if (onAnEdge && hasNearby (db, x, y, p) && hasNearby (da, x, y, q))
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
