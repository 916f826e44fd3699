#pragma once

#include "engine/PluginProcessor.h"
#include "presets/DelayPreset.h"

#include <juce_data_structures/juce_data_structures.h>

/** The preset file format: JUCE properties XML with fourteen keys in knob units. Files written
    by every earlier version keep loading, so the key names, their order and their value texts
    never change. */
struct PresetFile
{
    static constexpr const char* extension = ".preset";

    /** How every preset file is opened, for reading and for writing. */
    static juce::PropertiesFile::Options options (const juce::String& presetName);

    /** Sets the fourteen keys from the processor's current settings, in file order. Keys already
        there that are not among the fourteen are left alone. */
    static void storeSettings (juce::PropertySet& properties, const VantoroAudioProcessor& processor);

    /** The record the keys describe; a missing key takes its default. */
    static DelayPreset readSettings (const juce::PropertySet& properties, const juce::String& presetName);

    /** What reading one file gave: the record (defaults for whatever the file lacks) and whether
        the file held properties at all (false for a missing, empty or foreign file). */
    struct Contents
    {
        DelayPreset preset;
        bool isPropertiesFile;
    };

    /** Reads a preset file. Nothing is written and no lock is taken. */
    static Contents read (const juce::File& file, const juce::String& presetName);
};
