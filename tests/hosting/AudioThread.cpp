/*
 * Runs a hosted plug-in's processBlock on a background thread, as a host's audio thread would. The
 * constructor prepares the plug-in before the thread starts, and run then loops over noise-filled
 * stereo blocks. It counts blocks and flags non-finite output in atomics the test thread reads.
 * The destructor stops and joins the thread before releasing the plug-in's resources.
 */
#include "AudioThread.h"
#include "support/Noise.h"

#include <chrono>
#include <cmath>

AudioThread::AudioThread (juce::AudioPluginInstance& pluginToRun)
    : plugin (pluginToRun)
{
    plugin.prepareToPlay (sampleRate, blockSize);
    thread = std::thread ([this] { run(); });
}

AudioThread::~AudioThread()
{
    keepRunning = false;
    // Joining before releaseResources keeps processBlock from running on a released plug-in.
    thread.join();
    plugin.releaseResources();
}

void AudioThread::run()
{
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    // A fixed seed makes the noise identical on every run.
    juce::Random random (9);

    while (keepRunning)
    {
        testsupport::fillWithNoise (buffer, random);
        plugin.processBlock (buffer, midi);

        if (! isFinite (buffer))
            sawNonFiniteOutput = true;

        ++blocks;
        // A real device leaves gaps between blocks; without them this thread would take a core.
        std::this_thread::sleep_for (std::chrono::milliseconds (1));
    }
}

bool isFinite (const juce::AudioBuffer<float>& buffer)
{
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (! std::isfinite (buffer.getSample (channel, i)))
                return false;

    return true;
}
