#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

/** One preset by value, in knob units: levels, width and feedback 0 ... 10, times in
    milliseconds, cutoffs in hertz, the tempo knob's position 0 ... 6. */
struct DelayPreset
{
    juce::String name;
    float level = 0.5f;
    float highPass = 20.0f;
    float lowPass = 20000.0f;
    float feedback = 0.5f;
    float time = 500.0f;
    float timeBPM = 500.0f;
    float leftLevel = 1.0f;
    float rightLevel = 1.0f;
    float width = 1.0f;
    bool leftMuted = false;
    bool rightMuted = false;
    bool pingPong = true;
    bool inBpmMode = true;
    std::int32_t bpmKnobSelection = 3;
};
