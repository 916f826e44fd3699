#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// The built Vantoro.vst3 as JUCE's own VST3 hosting loads it, and its state as that host keeps it.

/** The bundle under test: the one in VANTORO_VST3_BUNDLE when that is set (the package test
    points it into an unpacked package), otherwise the one around the module the build produced. */
juce::File vst3Bundle();

/** The plug-in from the bundle, ready to run at AudioThread's rate and block size; none, with
    the reason in error, if it cannot be loaded. */
std::unique_ptr<juce::AudioPluginInstance> loadVantoro (juce::String& error);

/** The bytes Vantoro itself saved, out of a hosted VST3's state. JUCE's host keeps the plug-in's
    component state as base64 under "IComponent", and JUCE's VST3 wrapper appends its own private
    data behind the plug-in's bytes: an 8-byte zero, the data, the data's 8-byte size and the
    marker "JUCEPrivateData". Without that marker, all the bytes are the plug-in's. */
juce::MemoryBlock vantoroBytesIn (const juce::MemoryBlock& hostState);

/** A host state holding the given bytes as the plug-in's component state. */
juce::MemoryBlock hostStateHolding (const juce::MemoryBlock& vantoroBytes);

juce::MemoryBlock hostStateOf (juce::AudioPluginInstance& plugin);
