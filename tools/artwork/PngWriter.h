#pragma once

#include "FloorRenderer.h"

#include <juce_graphics/juce_graphics.h>

/** Writes an image as an 8-bit RGBA PNG whose rows are stored unfiltered: the plug-in decodes
    hundreds of these when its editor opens, and unfiltered rows decode several times faster. */
bool writeFastPng (const juce::Image& image, const juce::File& file);

/** Writes an image as an ordinary, fully compressed 8-bit RGBA PNG. */
bool writePng (const juce::Image& image, const juce::File& file);

/** Writes the floor as a 16-bit-per-channel RGBA PNG (JUCE itself only writes 8 bits). */
bool writePng16 (const FloorTexture& texture, const juce::File& file);
