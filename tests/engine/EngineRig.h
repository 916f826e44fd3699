#pragma once

#include "engine/PluginProcessor.h"
#include "support/BusLayouts.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <cstring>
#include <optional>

namespace testsupport
{
/** A play head that reports a fixed position, as a host with a stopped or running transport does. */
class FixedPlayHead : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override
    {
        if (! hasPosition)
            return {};
        return position;
    }

    bool hasPosition = true;
    PositionInfo position;
};

/** A prepared processor with a chosen bus width, run over whole buffers in fixed-size blocks. */
struct EngineRig
{
    EngineRig (double sampleRate, int numChannels, int blockSize = 512)
        : rate (sampleRate), channels (numChannels), block (blockSize)
    {
        const auto set = numChannels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
        processor.setBusesLayout (layoutOf (set, set));
    }

    /** Free-time mode with the filters wide open and unity echo gains. */
    EngineRig& freeTime (float seconds, float feedback)
    {
        processor.InBpmMode = false;
        processor.Time = seconds;
        processor.Feedback = feedback;
        processor.Level = 1.0f;
        processor.LeftLevel = 1.0f;
        processor.RightLevel = 1.0f;
        processor.Width = 1.0f;
        processor.PingPong = false;
        return *this;
    }

    void prepare()
    {
        processor.setRateAndBufferSizeDetails (rate, block);
        processor.prepareToPlay (rate, block);
    }

    /** Processes a copy of the input block by block and returns the output. */
    juce::AudioBuffer<float> run (const juce::AudioBuffer<float>& input)
    {
        juce::AudioBuffer<float> output (input);
        juce::MidiBuffer midi;
        for (int start = 0; start < output.getNumSamples(); start += block)
        {
            const int count = juce::jmin (block, output.getNumSamples() - start);
            juce::AudioBuffer<float> view (output.getArrayOfWritePointers(), output.getNumChannels(), start, count);
            processor.processBlock (view, midi);
        }
        return output;
    }

    juce::AudioBuffer<float> silence (int numSamples) const
    {
        juce::AudioBuffer<float> buffer (channels, numSamples);
        buffer.clear();
        return buffer;
    }

    juce::AudioBuffer<float> impulse (int numSamples, int channel = -1, int at = 0) const
    {
        auto buffer = silence (numSamples);
        for (int c = 0; c < channels; ++c)
            if (channel < 0 || channel == c)
                buffer.setSample (c, at, 1.0f);
        return buffer;
    }

    VantoroAudioProcessor processor;
    double rate;
    int channels;
    int block;
};

/** Index and value of the largest magnitude in [from, to) of one channel. */
struct Peak
{
    int index = -1;
    float value = 0.0f;
};

inline Peak findPeak (const juce::AudioBuffer<float>& buffer, int channel, int from, int to)
{
    Peak peak;
    for (int i = from; i < juce::jmin (to, buffer.getNumSamples()); ++i)
        if (std::abs (buffer.getSample (channel, i)) > std::abs (peak.value))
            peak = { i, buffer.getSample (channel, i) };
    return peak;
}

inline float maxMagnitude (const juce::AudioBuffer<float>& buffer, int channel, int from, int to)
{
    return std::abs (findPeak (buffer, channel, from, to).value);
}

/** Whether a channel holds the same samples in both buffers, bit for bit, so that a -0 turned
    into +0 counts as a change. */
inline bool sameBits (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b, int channel)
{
    return a.getNumSamples() == b.getNumSamples()
        && std::memcmp (a.getReadPointer (channel), b.getReadPointer (channel), sizeof (float) * (size_t) a.getNumSamples()) == 0;
}
} // namespace testsupport
