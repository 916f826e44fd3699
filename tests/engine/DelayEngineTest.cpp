/*
 * Tests the processor's delay engine at the sample level. The main test feeds the processor and a
 * plainly written ReferenceEcho the same random noise, with randomly sized blocks and settings
 * that change between blocks, and demands bit-identical output. The other tests check the one-pole
 * filter against JUCE's first-order TPT filter, then use impulses to check echo positions and
 * decay, ping-pong routing and width. Further tests cover the effect switch, empty and
 * extra-channel buffers, and silence after re-preparing. EngineRig wraps the processor at a given
 * rate and channel count; each test stores settings on it and prepares it before running audio.
 */
#include "EngineRig.h"
#include "ReferenceEcho.h"

#include <gtest/gtest.h>

using testsupport::EngineRig;
using testsupport::findPeak;
using testsupport::maxMagnitude;
using testsupport::sameBits;

namespace
{
// Fills every channel with independent uniform noise between -amplitude and amplitude.
juce::AudioBuffer<float> noise (int channels, int numSamples, juce::Random& random, float amplitude)
{
    juce::AudioBuffer<float> buffer (channels, numSamples);
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (c, i, (random.nextFloat() * 2.0f - 1.0f) * amplitude);
    return buffer;
}

// Copies each reference setting into the processor's matching member. EffectOn, the mute switches
// and BpmKnobSelection are not set here and keep their values.
void store (VantoroAudioProcessor& p, const testsupport::ReferenceEcho::Settings& s)
{
    p.Level = s.level;
    p.Feedback = s.feedback;
    p.LeftLevel = s.leftLevel;
    p.RightLevel = s.rightLevel;
    p.Width = s.width;
    p.Time = s.time;
    p.TimeBPM = s.timeBpm;
    p.HighPass = s.highPass;
    p.LowPass = s.lowPass;
    p.PingPong = s.pingPong;
    p.InBpmMode = s.inBpmMode;
}

// Settings anywhere in the editor's ranges, with cutoffs below the point where the filters are
// deliberately limited (at low rates).
testsupport::ReferenceEcho::Settings randomSettings (juce::Random& random, double sampleRate)
{
    // Cutoffs stay below 49 % of the rate: at 8 kHz the top is 3920 Hz, at 48 kHz the 20000 Hz
    // limit wins over 23520.
    const int highestCutoff = juce::jmin (20000, (int) (sampleRate * 0.49));
    testsupport::ReferenceEcho::Settings s;
    s.level = random.nextFloat();
    // Feedback moves in steps of 0.01 from 0 to 1; the side levels and width move in steps of
    // 0.001. Width is exactly 0 one time in four, so the averaging case comes up often.
    s.feedback = (float) random.nextInt (101) / 100.0f;
    s.leftLevel = (float) random.nextInt (1001) / 1000.0f;
    s.rightLevel = (float) random.nextInt (1001) / 1000.0f;
    s.width = random.nextInt (4) == 0 ? 0.0f : (float) random.nextInt (1001) / 1000.0f;
    // Time runs from 0.001 to 1.0 and is never zero.
    s.time = (float) (1 + random.nextInt (1000)) / 1000.0f;
    // Picks one of the first seven entries of noteDivisionTable.
    s.timeBpm = noteDivisionTable[(size_t) random.nextInt (7)].quarterNotes;
    // nextInt (highestCutoff - 19) gives 0 to highestCutoff - 20, so cutoffs run from 20 to
    // highestCutoff inclusive.
    s.highPass = (float) (20 + random.nextInt (highestCutoff - 19));
    s.lowPass = (float) (20 + random.nextInt (highestCutoff - 19));
    s.pingPong = random.nextBool();
    s.inBpmMode = random.nextBool();
    return s;
}

struct ReferenceCase
{
    const char* name;
    double sampleRate;
    int channels;
    int blockSize;
};

void PrintTo (const ReferenceCase& c, std::ostream* os) { *os << c.name; }

class MatchesReference : public ::testing::TestWithParam<ReferenceCase>
{
};
} // namespace

// Every sample of both paths equals the plainly written echo path, while settings change
// between blocks and the line wraps many times.
TEST_P (MatchesReference, BitForBitOverChangingSettings)
{
    const auto& param = GetParam();
    EngineRig rig (param.sampleRate, param.channels, param.blockSize);
    testsupport::ReferenceEcho reference (param.sampleRate, param.channels);
    // Seeded per block size, so each case is repeatable and the cases differ from one another.
    juce::Random random (1234 + param.blockSize);

    auto settings = randomSettings (random, param.sampleRate);
    store (rig.processor, settings);
    rig.prepare();

    juce::MidiBuffer midi;
    // Five seconds of audio, fed in blocks of 1 to blockSize samples, with the last block cut to
    // what remains.
    const int totalSamples = (int) (param.sampleRate * 5.0);
    for (int done = 0; done < totalSamples;)
    {
        const int count = juce::jmin (1 + random.nextInt (param.blockSize), totalSamples - done);
        auto input = noise (param.channels, count, random, 0.3f);
        auto expected = input;
        // The processor works in place on input, while the reference works on its copy.
        rig.processor.processBlock (input, midi);
        reference.process (expected, settings);

        for (int c = 0; c < param.channels; ++c)
            for (int i = 0; i < count; ++i)
                ASSERT_EQ (input.getSample (c, i), expected.getSample (c, i)) << "channel " << c << " sample " << done + i;

        done += count;
        // About one block in eight switches to new random settings. They are stored after the
        // block, so both paths use them from the next block on.
        if (random.nextInt (8) == 0)
        {
            settings = randomSettings (random, param.sampleRate);
            store (rig.processor, settings);
        }
    }
}

// Stereo8kOneSample runs one-sample blocks at a rate where the cutoff cap is 3920 Hz. Mono96k uses
// a block size of 333, which is not a power of two.
INSTANTIATE_TEST_SUITE_P (Paths, MatchesReference,
                          ::testing::Values (ReferenceCase { "Stereo48k", 48000.0, 2, 512 },
                                             ReferenceCase { "Stereo44k", 44100.0, 2, 64 },
                                             ReferenceCase { "Mono48k", 48000.0, 1, 512 },
                                             ReferenceCase { "Mono96k", 96000.0, 1, 333 },
                                             ReferenceCase { "Stereo8kOneSample", 8000.0, 2, 1 }),
                          [] (const auto& testInfo) { return std::string (testInfo.param.name); });

TEST (DelayEngine, FilterStepMatchesJuceFilter)
{
    for (const double rate : { 44100.0, 48000.0, 96000.0 })
        for (const float cutoff : { 20.0f, 500.0f, 1000.0f, 20000.0f })
            for (const auto type : { TptOnePole::Type::lowpass, TptOnePole::Type::highpass })
            {
                TptOnePole ours (type);
                juce::dsp::FirstOrderTPTFilter<float> theirs;
                theirs.setType (type == TptOnePole::Type::lowpass ? juce::dsp::FirstOrderTPTFilterType::lowpass
                                                                  : juce::dsp::FirstOrderTPTFilterType::highpass);
                // Both filters get the same rate and cutoff, then the same 1000 samples from a
                // seed reset for every combination. ASSERT_EQ stops at the first output that
                // differs in any bit.
                ours.prepare (rate);
                theirs.prepare ({ rate, 64, 1 });
                ours.setCutoffFrequency (cutoff);
                theirs.setCutoffFrequency (cutoff);

                juce::Random random (7);
                for (int i = 0; i < 1000; ++i)
                {
                    const float x = random.nextFloat() - 0.5f;
                    ASSERT_EQ (ours.processSample (x), theirs.processSample (0, x)) << rate << " Hz, cutoff " << cutoff;
                }
            }
}

struct EchoCase
{
    const char* name;
    double sampleRate;
    float timeSeconds;
    float feedback;
    int expectedSpacing;
};

void PrintTo (const EchoCase& c, std::ostream* os) { *os << c.name; }

class ImpulseEchoes : public ::testing::TestWithParam<EchoCase>
{
};

// A left impulse echoes on the left only, at the delay, each repeat Feedback x 0.9 of the last.
TEST_P (ImpulseEchoes, PositionsAndLevels)
{
    const auto& c = GetParam();
    EngineRig rig (c.sampleRate, 2);
    // The impulse buffer is three spacings plus 200 samples, long enough for the first two echoes
    // and their search windows.
    rig.freeTime (c.timeSeconds, c.feedback).prepare();

    const int spacing = c.expectedSpacing;
    const auto out = rig.run (rig.impulse (spacing * 3 + 200, 0));

    // Sample 0 is the dry impulse, unchanged on the stereo path, and nothing at all reaches the
    // right channel.
    EXPECT_EQ (out.getSample (0, 0), 1.0f);
    EXPECT_EQ (maxMagnitude (out, 1, 0, out.getNumSamples()), 0.0f);

    // Searches from two samples before the expected echo to 100 after, so an echo off by a few
    // samples shows as a wrong index.
    const auto first = findPeak (out, 0, spacing - 2, spacing + 100);
    EXPECT_EQ (first.index, spacing);
    EXPECT_NEAR (first.value, 1.0f, 0.25f);

    const auto second = findPeak (out, 0, 2 * spacing - 2, 2 * spacing + 100);
    if (c.feedback == 0.0f)
    {
        EXPECT_LT (std::abs (second.value), 1.0e-3f);
    }
    else
    {
        EXPECT_EQ (second.index, 2 * spacing);
        // At feedback 0.5 the second echo is 0.9 x 0.5 = 0.45 of the first; at feedback 1 it is
        // 0.9.
        EXPECT_NEAR (second.value / first.value, 0.9f * c.feedback, 0.02f);
    }
}

// ZeroDelayReadsWholeLine: a time of 0 puts the echo a full line length back, 96000 samples, which
// is two seconds at 48 kHz.
INSTANTIATE_TEST_SUITE_P (FreeTime, ImpulseEchoes,
                          ::testing::Values (EchoCase { "HalfSecondNoFeedback", 48000.0, 0.5f, 0.0f, 24000 },
                                             EchoCase { "HalfSecondFullFeedback", 48000.0, 0.5f, 1.0f, 24000 },
                                             EchoCase { "OneSecondAt44k", 44100.0, 1.0f, 0.5f, 44100 },
                                             EchoCase { "ZeroDelayReadsWholeLine", 48000.0, 0.0f, 0.0f, 96000 }),
                          [] (const auto& testInfo) { return std::string (testInfo.param.name); });

TEST (DelayEngine, PingPongBouncesTheRightInputAndIgnoresTheLeft)
{
    EngineRig rig (48000.0, 2);
    rig.freeTime (0.1f, 1.0f).prepare();
    rig.processor.PingPong = true;

    // 0.1 s at 48 kHz is 4800 samples.
    const int d = 4800;
    const auto fromRight = rig.run (rig.impulse (4 * d + 100, 1));
    for (int k = 1; k <= 3; ++k)
    {
        // Echoes 1 and 3 sound on the right and echo 2 on the left; in each window the other
        // channel must stay below 1e-3.
        const int sounding = (k % 2 == 1) ? 1 : 0;
        EXPECT_EQ (findPeak (fromRight, sounding, k * d - 2, k * d + 50).index, k * d) << "echo " << k;
        EXPECT_LT (maxMagnitude (fromRight, 1 - sounding, k * d - 2, k * d + 50), 1.0e-3f) << "echo " << k;
    }

    EngineRig leftRig (48000.0, 2);
    leftRig.freeTime (0.1f, 1.0f).prepare();
    leftRig.processor.PingPong = true;
    const auto fromLeft = leftRig.run (leftRig.impulse (4 * d + 100, 0));
    // The left channel is checked from sample 1, since sample 0 holds the dry impulse. With
    // ping-pong on, left input produces no echo on either side.
    EXPECT_EQ (maxMagnitude (fromLeft, 0, 1, fromLeft.getNumSamples()), 0.0f);
    EXPECT_EQ (maxMagnitude (fromLeft, 1, 0, fromLeft.getNumSamples()), 0.0f);
}

TEST (DelayEngine, WidthZeroAveragesAndJustAboveZeroCrossfeedsHalf)
{
    const int d = 4800;
    for (const float width : { 0.0f, 0.001f })
    {
        EngineRig rig (48000.0, 2);
        rig.freeTime (0.1f, 0.0f).prepare();
        rig.processor.Width = width;
        const auto out = rig.run (rig.impulse (d + 100, 0));

        const auto left = findPeak (out, 0, d - 2, d + 50);
        const auto right = findPeak (out, 1, d - 2, d + 50);
        // At width 0 both sides carry the same echo at about half level. At 0.001 the right is
        // 0.4995 of the left, while the left stays near full level.
        const float expectedRatio = width == 0.0f ? 1.0f : 0.4995f;
        EXPECT_NEAR (right.value / left.value, expectedRatio, 1.0e-4f) << "width " << width;
        EXPECT_NEAR (left.value, width == 0.0f ? 0.5f : 1.0f, 0.25f) << "width " << width;
    }
}

// The mono path filters the input together with the delayed sample, so the dry impulse
// already carries a filtered copy; the stereo path leaves sample 0 exactly at the input.
TEST (DelayEngine, FirstSampleOfMonoCarriesTheFilteredInput)
{
    struct Case
    {
        double rate;
        int channels;
        float expected;
        float tolerance;
    };
    // The zero tolerance on the stereo case demands the input value exactly.
    for (const auto& c : { Case { 48000.0, 1, 1.788f, 0.001f }, Case { 44100.0, 1, 1.871f, 0.001f }, Case { 48000.0, 2, 1.0f, 0.0f } })
    {
        EngineRig rig (c.rate, c.channels);
        rig.freeTime (0.5f, 0.0f).prepare();
        const auto out = rig.run (rig.impulse (16));
        EXPECT_NEAR (out.getSample (0, 0), c.expected, c.tolerance) << c.rate << " Hz, " << c.channels << " channels";
    }
}

TEST (DelayEngine, EffectOffPassesAudioUntouchedAndFreezesTheLine)
{
    for (const int channels : { 1, 2 })
    {
        EngineRig rig (48000.0, channels);
        rig.prepare();
        juce::Random random (3);
        auto warmUp = noise (channels, 1000, random, 0.5f);
        rig.run (warmUp);
        // The write position is recorded after warm-up, so the test can show that nothing is
        // written while the effect is off.
        const int position = rig.processor.getWritePosition();

        rig.processor.EffectOn = false;
        const auto input = noise (channels, 777, random, 0.5f);
        const auto output = rig.run (input);
        for (int c = 0; c < channels; ++c)
            EXPECT_TRUE (sameBits (input, output, c)) << "channel " << c;
        EXPECT_EQ (rig.processor.getWritePosition(), position);
    }
}

TEST (DelayEngine, EmptyBuffersAndExtraChannels)
{
    EngineRig rig (48000.0, 2);
    rig.prepare();
    juce::MidiBuffer midi;

    juce::AudioBuffer<float> empty (2, 0);
    rig.processor.processBlock (empty, midi);
    // An empty block leaves the write position at zero.
    EXPECT_EQ (rig.processor.getWritePosition(), 0);

    juce::AudioBuffer<float> wide (4, 64);
    wide.clear();
    // Each channel gets a distinct value at sample 3, so a channel copied from another would be
    // told apart from one left alone.
    for (int c = 0; c < 4; ++c)
        wide.setSample (c, 3, 0.25f * (float) (c + 1));
    const auto before = wide;
    rig.processor.processBlock (wide, midi);
    // Channels 2 and 3, beyond the two the engine was prepared for, must come out bit-identical,
    // while the write position still advances by the block's 64 samples.
    for (int c = 2; c < 4; ++c)
        EXPECT_TRUE (sameBits (before, wide, c)) << "channel " << c;
    EXPECT_EQ (rig.processor.getWritePosition(), 64);
}

TEST (DelayEngine, LinesStartSilentAfterReleaseAndPrepare)
{
    EngineRig rig (48000.0, 2);
    rig.freeTime (0.1f, 0.8f).prepare();
    // Fills the line with echoes of an impulse at feedback 0.8, then releases and prepares the
    // processor again.
    rig.run (rig.impulse (2000, 0));
    rig.processor.releaseResources();
    rig.prepare();

    // Three delay periods of silence must give exact zeros on both channels, so no old echo
    // survives re-preparation.
    const auto out = rig.run (rig.silence (4800 * 3));
    EXPECT_EQ (maxMagnitude (out, 0, 0, out.getNumSamples()), 0.0f);
    EXPECT_EQ (maxMagnitude (out, 1, 0, out.getNumSamples()), 0.0f);
}
