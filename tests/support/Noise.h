#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace testsupport
{
/** Fills every channel, one after the other, with white noise at half of full scale (-0.5 ... 0.5).
    The order of the draws is fixed, so a seed always gives the same samples. */
inline void fillWithNoise (juce::AudioBuffer<float>& buffer, juce::Random& random)
{
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            buffer.setSample (channel, i, random.nextFloat() - 0.5f);
}
} // namespace testsupport
