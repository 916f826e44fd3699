#pragma once

#include "engine/PluginProcessor.h"
#include "support/Noise.h"

#include <atomic>
#include <thread>

/** Processes stereo noise in 128-sample blocks on a thread of its own until destroyed. The blocks
    follow each other without a gap (unlike a real device's), so that as many as possible overlap
    the calls the test makes on other threads. The processor must be prepared first. */
class BusyAudioThread
{
public:
    BusyAudioThread (VantoroAudioProcessor& p, juce::int64 noiseSeed)
        : processor (p), thread ([this, noiseSeed] { run (noiseSeed); })
    {
    }

    ~BusyAudioThread()
    {
        running = false;
        thread.join();
    }

    int blocksProcessed() const { return blocks.load(); }

private:
    void run (juce::int64 noiseSeed)
    {
        juce::AudioBuffer<float> buffer (2, 128);
        juce::MidiBuffer midi;
        juce::Random random (noiseSeed);
        while (running.load())
        {
            testsupport::fillWithNoise (buffer, random);
            processor.processBlock (buffer, midi);
            blocks.fetch_add (1);
        }
    }

    VantoroAudioProcessor& processor;
    std::atomic<bool> running { true };
    std::atomic<int> blocks { 0 };
    std::thread thread;
};
