#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace testsupport
{
/** A layout of one input bus and one output bus, the shape a host offers an effect. */
inline juce::AudioProcessor::BusesLayout layoutOf (const juce::AudioChannelSet& in, const juce::AudioChannelSet& out)
{
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (in);
    layout.outputBuses.add (out);
    return layout;
}
} // namespace testsupport
