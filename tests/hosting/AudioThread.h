#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <thread>

/** A host's audio thread: prepares the plug-in, then runs processBlock over stereo noise in a
    loop on a thread of its own until destroyed, and notes whether the output stayed finite. */
class AudioThread
{
public:
    static constexpr double sampleRate = 48000.0;
    static constexpr int blockSize = 512;

    explicit AudioThread (juce::AudioPluginInstance&);
    ~AudioThread();

    int blocksProcessed() const { return blocks.load(); }
    bool outputStayedFinite() const { return ! sawNonFiniteOutput.load(); }

private:
    void run();

    juce::AudioPluginInstance& plugin;
    std::atomic<bool> keepRunning { true };
    std::atomic<int> blocks { 0 };
    std::atomic<bool> sawNonFiniteOutput { false };
    std::thread thread;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioThread)
};

bool isFinite (const juce::AudioBuffer<float>&);
