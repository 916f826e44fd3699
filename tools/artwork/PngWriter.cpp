/*
 * Provides three PNG writers over two encoders. writeRgba drives libpng for rows of packed RGBA
 * samples at 8 or 16 bits. writeFastPng copies a JUCE image into such a buffer and writes it with
 * no row filtering, and writePng16 writes the floor texture with every filter. writePng uses
 * JUCE's own PNG encoder instead.
 */
#include "PngWriter.h"

#include <cstdio>
#include <png.h>

namespace
{
/** Encodes rows of RGBA samples (8 or 16 bits each, 16-bit ones in host order). */
bool writeRgba (const juce::File& file, int width, int height, int bitDepth, int filters, const void* samples)
{
    auto* out = std::fopen (file.getFullPathName().toRawUTF8(), "wb");

    if (out == nullptr)
        return false;

    auto* png = png_create_write_struct (PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    auto* info = png_create_info_struct (png);

    // libpng reports failures by longjmp; nothing here owns resources that need unwinding.
    if (setjmp (png_jmpbuf (png)))
    {
        png_destroy_write_struct (&png, &info);
        std::fclose (out);
        return false;
    }

    png_init_io (png, out);
    png_set_filter (png, PNG_FILTER_TYPE_BASE, filters);
    png_set_IHDR (png, info, (png_uint_32) width, (png_uint_32) height, bitDepth, PNG_COLOR_TYPE_RGBA,
                  PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info (png, info);

    if (bitDepth == 16)
        png_set_swap (png); // PNG stores 16-bit samples big-endian; ours are little-endian

    // A row is width x 4 samples of bitDepth / 8 bytes each: the floor's 581 pixel rows at 16 bits
    // are 4648 bytes apart.
    const auto rowBytes = (size_t) width * 4 * (size_t) (bitDepth / 8);

    for (int y = 0; y < height; ++y)
        png_write_row (png, static_cast<png_const_bytep> (samples) + rowBytes * (size_t) y);

    png_write_end (png, nullptr);
    png_destroy_write_struct (&png, &info);
    return std::fclose (out) == 0;
}
} // namespace

bool writeFastPng (const juce::Image& image, const juce::File& file)
{
    std::vector<juce::uint8> rgba ((size_t) (image.getWidth() * image.getHeight() * 4));
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    auto* out = rgba.data();

    for (int y = 0; y < image.getHeight(); ++y)
    {
        for (int x = 0; x < image.getWidth(); ++x)
        {
            // Each pixel is read through the bitmap's own format and written out as R, G, B, A
            // bytes, the sample order libpng expects for RGBA.
            const auto colour = pixels.getPixelColour (x, y);
            *out++ = colour.getRed();
            *out++ = colour.getGreen();
            *out++ = colour.getBlue();
            *out++ = colour.getAlpha();
        }
    }

    return writeRgba (file, image.getWidth(), image.getHeight(), 8, PNG_FILTER_NONE, rgba.data());
}

bool writePng (const juce::Image& image, const juce::File& file)
{
    juce::FileOutputStream out (file);
    // FileOutputStream opens an existing file at its end, so the position is reset and the file
    // truncated before the new image replaces the old bytes.
    return out.openedOk() && out.setPosition (0) && out.truncate().wasOk()
           && juce::PNGImageFormat().writeImageToStream (image, out);
}

bool writePng16 (const FloorTexture& texture, const juce::File& file)
{
    return writeRgba (file, FloorTexture::width, FloorTexture::height, 16, PNG_ALL_FILTERS, texture.rgba.data());
}
