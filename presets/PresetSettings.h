#pragma once

#include "engine/PluginProcessor.h"
#include "presets/DelayPreset.h"

/** Writes a preset into the processor's settings exactly as loading it in the window leaves
    them: every value kept to its knob's range and step (NaN to the low end), the free delay time
    taken only in free mode, and the note length following the tempo knob's position, which a
    preset sets only in tempo mode. The window calls it too, so both agree to the bit. */
void applyPresetSettings (VantoroAudioProcessor&, const DelayPreset&);
