#pragma once

#include <juce_graphics/juce_graphics.h>

/** Renders frame k of the knob strip: a machined dark knob, indicator at k - 146 degrees. */
class KnobRenderer
{
public:
    static constexpr int frameSize = 176;
    static constexpr int numFrames = 301;

    juce::Image renderFrame (int frame) const;
};
