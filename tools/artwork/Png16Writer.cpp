/*
 * Writes the floor texture with libpng at 16 bits per RGBA channel. It takes the header from the
 * texture's fixed size, then writes one row at a time straight out of its sample vector.
 * png_set_swap follows png_write_info and applies to every row written after it.
 */
#include "Png16Writer.h"

#include <cstdio>
#include <png.h>

bool writePng16 (const FloorTexture& texture, const juce::File& file)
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
    png_set_IHDR (png, info, FloorTexture::width, FloorTexture::height, 16, PNG_COLOR_TYPE_RGBA,
                  PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info (png, info);
    png_set_swap (png); // PNG stores 16-bit samples big-endian

    for (int y = 0; y < FloorTexture::height; ++y)
    {
        // Each row is width x 4 samples, 2324 values, starting y rows into the vector.
        auto* row = const_cast<uint16_t*> (texture.rgba.data() + (size_t) (y * FloorTexture::width * 4));
        png_write_row (png, reinterpret_cast<png_bytep> (row));
    }

    png_write_end (png, nullptr);
    png_destroy_write_struct (&png, &info);
    return std::fclose (out) == 0;
}
