// "mute L" and "mute R" silence that side's echoes: the muted side's output is its input, bit for
// bit, while its delay line and filters run on, so unmuting brings the echoes straight back.

#include "EngineRig.h"
#include "support/Noise.h"

#include <gtest/gtest.h>

using testsupport::EngineRig;
using testsupport::sameBits;

namespace
{
// One parameter row: the bus width in channels, the ping-pong switch, and which sides are muted.
// On a mono bus only leftMuted matters, since channel 0 is checked against the left flag.
struct MuteCase
{
    const char* name;
    int channels;
    bool pingPong;
    bool leftMuted, rightMuted;
};

// Lets gtest print a row by its name in failure messages rather than as raw bytes.
void PrintTo (const MuteCase& c, std::ostream* os) { *os << c.name; }

// The fixed seed gives the open rig and the muted rig the same input on every run, so their
// outputs can be compared bit for bit.
juce::AudioBuffer<float> noise (int channels, int numSamples)
{
    juce::Random random (7);
    juce::AudioBuffer<float> buffer (channels, numSamples);
    testsupport::fillWithNoise (buffer, random);
    return buffer;
}

/** A prepared stereo or mono rig with short echoes and strong feedback, so every block carries echoes. */
std::unique_ptr<EngineRig> echoRig (const MuteCase& c)
{
    auto rig = std::make_unique<EngineRig> (48000.0, c.channels, 100);
    // freeTime resets Width to 1 and PingPong to false, so the two lines after it must follow it;
    // 3 ms at 48 kHz puts an echo every 144 samples.
    rig->freeTime (0.003f, 0.7f);
    rig->processor.Width = 0.4f;
    rig->processor.PingPong = c.pingPong;
    rig->prepare();
    return rig;
}

// Copies samples [from, to) of every channel into a new buffer; to must not be below from.
juce::AudioBuffer<float> part (const juce::AudioBuffer<float>& buffer, int from, int to)
{
    juce::AudioBuffer<float> result (buffer.getNumChannels(), to - from);
    for (int c = 0; c < buffer.getNumChannels(); ++c)
        result.copyFrom (c, 0, buffer, c, from, to - from);
    return result;
}

class EchoMute : public ::testing::TestWithParam<MuteCase>
{
};
} // namespace

TEST_P (EchoMute, AMutedSideCarriesItsInputAloneAndTheOtherSideIsUnchanged)
{
    const auto& c = GetParam();
    const auto input = noise (c.channels, 4800);

    // A separate rig with the same settings gives the reference output with no side muted.
    auto open = echoRig (c);
    const auto unmuted = open->run (input);

    auto rig = echoRig (c);
    rig->processor.LeftMuted = c.leftMuted;
    rig->processor.RightMuted = c.rightMuted;
    const auto output = rig->run (input);

    for (int channel = 0; channel < c.channels; ++channel)
    {
        // On a mono bus the one echo is the left one.
        const bool muted = channel == 0 ? c.leftMuted : c.rightMuted;
        // A muted channel must equal the dry input, and an unmuted one must equal the open rig's
        // output, so muting one side changes nothing on the other.
        const auto& expected = muted ? input : unmuted;
        EXPECT_TRUE (sameBits (output, expected, channel)) << "channel " << channel << (muted ? " (muted)" : "");
        // Without this check, a rig that made no echoes would pass the muted comparison trivially.
        EXPECT_FALSE (sameBits (unmuted, input, channel)) << "the rig must produce echoes on channel " << channel;
    }
}

TEST_P (EchoMute, UnmutingBringsTheEchoesBackAsIfNeverMuted)
{
    const auto& c = GetParam();
    const auto input = noise (c.channels, 4800);
    constexpr int unmuteAt = 2400; // a block boundary, several echo periods in

    auto open = echoRig (c);
    const auto unmuted = open->run (input);

    auto rig = echoRig (c);
    rig->processor.LeftMuted = c.leftMuted;
    rig->processor.RightMuted = c.rightMuted;
    // The output of the muted half is dropped, because only the state the lines and filters built
    // while muted matters here.
    rig->run (part (input, 0, unmuteAt));
    rig->processor.LeftMuted = false;
    rig->processor.RightMuted = false;
    // This output matches the open rig's second half bit for bit only if the delay lines and
    // filters ran on unchanged during the mute.
    const auto afterUnmute = rig->run (part (input, unmuteAt, input.getNumSamples()));
    const auto expected = part (unmuted, unmuteAt, input.getNumSamples());

    for (int channel = 0; channel < c.channels; ++channel)
        EXPECT_TRUE (sameBits (afterUnmute, expected, channel)) << "channel " << channel;
}

INSTANTIATE_TEST_SUITE_P (Buses, EchoMute,
                          ::testing::Values (MuteCase { "StereoLeft", 2, false, true, false },
                                             MuteCase { "StereoRight", 2, false, false, true },
                                             MuteCase { "StereoBoth", 2, false, true, true },
                                             MuteCase { "PingPongLeft", 2, true, true, false },
                                             MuteCase { "PingPongRight", 2, true, false, true },
                                             MuteCase { "Mono", 1, false, true, false },
                                             MuteCase { "MonoIgnoresTheRightMute", 1, false, false, true }),
                          [] (const auto& row) { return std::string (row.param.name); });
