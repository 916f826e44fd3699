#pragma once

#include "engine/PluginProcessor.h"
#include "presets/DelayPreset.h"

#include <juce_core/juce_core.h>

#include <array>
#include <optional>

/** The preset file format: JUCE properties XML with fourteen keys in knob units. Files written
    by every earlier version keep loading, so the key names, their order and their value texts
    never change. */
struct PresetFile
{
    static constexpr const char* extension = ".preset";

    /** The fourteen keys, in file order. */
    static constexpr std::array<const char*, 14> keys { "Level", "HighPass", "LowPass", "Feedback", "Time", "TimeBPM", "LeftLevel",
                                                        "RightLevel", "Width", "LeftMuted", "RightMuted", "PingPong", "InBpmMode", "BpmKnobSelection" };

    /** Sets the fourteen keys from the processor's current settings, in file order. Keys already
        there that are not among the fourteen are left alone. */
    static void storeSettings (juce::PropertySet& properties, const VantoroAudioProcessor& processor);

    /** True when the properties hold at least one of the fourteen keys: a preset, not some other
        properties file. */
    static bool holdsPreset (const juce::PropertySet& properties);

    /** The record the keys describe; a missing key takes its default. */
    static DelayPreset readSettings (const juce::PropertySet& properties, const juce::String& presetName);

    /** Reads a preset file from outside: none for a file that is missing, unreadable, refused by
        the XML screen, not properties XML or without any of the fourteen keys. Nothing is
        written and no lock is taken. */
    static std::optional<DelayPreset> read (const juce::File& file, const juce::String& presetName);
};
