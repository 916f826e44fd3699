#pragma once

#include "RenderOptions.h"

/** Runs a new Vantoro instance over the input file and writes its output as a 32-bit float WAV.
    The output file appears only when the whole render succeeded. */
juce::Result renderFile (const RenderOptions& options);
