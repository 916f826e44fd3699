#pragma once

#include "engine/PluginProcessor.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

// libFuzzer calls this once per input.
extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, size_t size);

// Helpers shared by the fuzz targets: a broken promise stops the run with a message, which
// libFuzzer reports as a crash and keeps the input that caused it.
namespace fuzzsupport
{
inline void require (bool holds, const char* promise)
{
    if (! holds)
    {
        std::fprintf (stderr, "broken promise: %s\n", promise);
        std::abort();
    }
}

/** A file of this process's own for readers that take a file: the fuzz input is written there. */
inline juce::File scratchFile (const juce::String& name)
{
    static const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                   .getChildFile ("vantoro-fuzz-" + juce::String ((int) getpid()));
    folder.createDirectory();
    return folder.getChildFile (name);
}

inline juce::File writeScratch (const juce::String& name, const std::uint8_t* data, size_t size)
{
    const auto file = scratchFile (name);
    require (file.replaceWithData (data, size), "the scratch file can be written");
    return file;
}

/** Runs the processor over a few blocks of a steady signal and requires every output sample to
    be finite and bounded: no setting a file or host stores may do otherwise. */
inline void requireFiniteOutput (VantoroAudioProcessor& processor)
{
    constexpr double sampleRate = 8000.0; // short lines keep each run quick
    constexpr int blockSize = 64;
    processor.prepareToPlay (sampleRate, blockSize);

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    for (int block = 0; block < 16; ++block)
    {
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < blockSize; ++i)
                buffer.setSample (c, i, (float) std::sin (0.3 * (block * blockSize + i) + c));

        processor.processBlock (buffer, midi);

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < blockSize; ++i)
            {
                const auto x = buffer.getSample (c, i);
                require (std::isfinite (x) && std::abs (x) < 1000.0f, "the output stays finite and bounded");
            }
    }
    processor.releaseResources();
}
} // namespace fuzzsupport
