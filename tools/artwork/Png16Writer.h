#pragma once

#include "FloorRenderer.h"

#include <juce_core/juce_core.h>

/** Writes the floor as a 16-bit-per-channel RGBA PNG (JUCE itself only writes 8 bits). */
bool writePng16 (const FloorTexture& texture, const juce::File& file);
