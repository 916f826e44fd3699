#pragma once

#include "engine/PluginProcessor.h"

/** Stores one setting given as a preset key in knob units (Level 0..10, Time in ms, HighPass
    in Hz, BpmKnobSelection 0..6, ...) or EffectOn into the processor. On a bad key or value
    returns false and sets error to a one-line message. */
bool applyKnobSetting (VantoroAudioProcessor& processor, const juce::String& key, const juce::String& value, juce::String& error);
