/*
 * Checks that the processor stays bounded whatever it is fed. Damaged settings, in mono and
 * stereo, must leave the output finite and under 50, while settings the editor can set are used
 * exactly. Out-of-range delay times must land at the ends of a 96000-sample line, state restored
 * after prepare must reach the filters on the next block, and a clear request must empty the
 * lines. Each test builds an EngineRig, sets the processor, prepares, runs whole buffers through
 * it and inspects the result with the peak and bit-compare helpers.
 */
#include "EngineRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using testsupport::EngineRig;
using testsupport::findPeak;
using testsupport::maxMagnitude;
using testsupport::sameBits;

namespace
{
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

// Seed 99 makes the input repeat across runs and rigs; each sample lies in [-1, 1), so the dry
// part alone stays within 1.
juce::AudioBuffer<float> fullScaleNoise (int channels, int numSamples)
{
    juce::Random random (99);
    juce::AudioBuffer<float> buffer (channels, numSamples);
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (c, i, random.nextFloat() * 2.0f - 1.0f);
    return buffer;
}

/** Largest magnitude of the output; infinity if any sample is not finite. */
float peakOrInfinity (const juce::AudioBuffer<float>& out)
{
    float peak = 0.0f;
    for (int c = 0; c < out.getNumChannels(); ++c)
        for (int i = 0; i < out.getNumSamples(); ++i)
        {
            const float v = out.getSample (c, i);
            // Returning infinity at the first NaN or infinity makes any non-finite output fail the
            // bound and show up as inf in the message.
            if (! std::isfinite (v))
                return infinity;
            peak = std::max (peak, std::abs (v));
        }
    return peak;
}
} // namespace

// Whatever a damaged state or preset stored, the output stays finite and bounded.
TEST (EngineSafety, DamagedSettingsKeepTheOutputFiniteAndBounded)
{
    struct Case
    {
        const char* name;
        std::function<void (VantoroAudioProcessor&)> damage;
    };
    const Case cases[] = {
        { "FeedbackFive", [] (auto& p) { p.Feedback = 5.0f; } },
        { "NegativeFeedback", [] (auto& p) { p.Feedback = -5.0f; } },
        { "NaNLevel", [] (auto& p) { p.Level = notANumber; } },
        { "HugeSideLevels", [] (auto& p) { p.LeftLevel = 1.0e30f; p.RightLevel = infinity; } },
        { "NegativeWidth", [] (auto& p) { p.Width = -3.0f; p.Feedback = 1.0f; } },
        { "WidthAboveOne", [] (auto& p) { p.Width = 7.0f; p.Feedback = 1.0f; } },
        { "NaNWidth", [] (auto& p) { p.Width = notANumber; p.Feedback = 1.0f; } },
        { "NarrowWidthFullFeedback", [] (auto& p) { p.Width = 0.001f; p.Feedback = 1.0f; } },
        { "NarrowPingPongFullFeedback", [] (auto& p) { p.Width = 0.01f; p.Feedback = 1.0f; p.PingPong = true; } },
        { "NaNCutoffs", [] (auto& p) { p.HighPass = notANumber; p.LowPass = notANumber; } },
        { "InfiniteCutoffs", [] (auto& p) { p.HighPass = infinity; p.LowPass = -infinity; } },
        { "NegativeCutoffs", [] (auto& p) { p.HighPass = -100.0f; p.LowPass = -20.0f; } },
        { "CutoffsAboveNyquist", [] (auto& p) { p.HighPass = 30000.0f; p.LowPass = 90000.0f; } },
        { "NaNTime", [] (auto& p) { p.InBpmMode = false; p.Time = notANumber; } },
        { "NegativeTime", [] (auto& p) { p.InBpmMode = false; p.Time = -1.0f; } },
        { "HugeNoteValue", [] (auto& p) { p.TimeBPM = 1.0e30f; } },
        { "NaNNoteValue", [] (auto& p) { p.TimeBPM = notANumber; } },
        { "NegativeNoteValue", [] (auto& p) { p.TimeBPM = -2.0f; } },
    };

    for (const int channels : { 1, 2 })
        for (const auto& c : cases)
        {
            EngineRig rig (32000.0, channels, 256);
            // The damage is applied before prepare, so whatever prepare derives from the settings
            // also sees the damaged values.
            c.damage (rig.processor);
            rig.prepare();
            // Twenty seconds at 32 kHz, which is 640000 samples in blocks of 256, gives a loop
            // that keeps growing time to exceed the bound.
            const auto out = rig.run (fullScaleNoise (channels, 32000 * 20));
            // Dry input (1) plus at most the line ceiling pushed through the two filters.
            EXPECT_LT (peakOrInfinity (out), 50.0f) << c.name << ", " << channels << " channels";
        }
}

// Values the editor can set are used exactly; the limits only touch damaged values.
TEST (EngineSafety, FullFeedbackAtFullWidthIsUntouched)
{
    EngineRig rig (48000.0, 2);
    rig.freeTime (0.01f, 1.0f).prepare();
    // 10 ms is 480 samples, so an impulse on the left only, run over twelve periods, puts echo 1
    // near 480 and echo 10 near 4800.
    const auto out = rig.run (rig.impulse (480 * 12, 0));
    const auto first = findPeak (out, 0, 470, 500);
    const auto tenth = findPeak (out, 0, 4790, 4830);
    // At feedback 1 each trip keeps 0.9, so echo 10 is 0.9^9 = 0.387 of echo 1; any lower feedback
    // would push the ratio outside the 0.01 tolerance.
    EXPECT_NEAR (tenth.value / first.value, std::pow (0.9f, 9.0f), 0.01f);
}

TEST (EngineSafety, DelayLengthsOutsideTheLineStayInside)
{
    struct Case
    {
        const char* name;
        float time;
        int expectedEcho;
    };
    const int length = 96000;
    // Negative and NaN times expect the echo a whole line after the impulse, at 96000. Times
    // beyond the int range, or infinite, expect the last index, 95999.
    for (const auto& c : { Case { "Negative", -0.5f, length }, Case { "NaN", notANumber, length },
                           Case { "BeyondInt", 1.0e12f, length - 1 }, Case { "Infinite", infinity, length - 1 } })
    {
        EngineRig rig (48000.0, 2, 4096);
        rig.freeTime (c.time, 0.0f).prepare();
        // Feedback 0 leaves a single echo, and the search starts at 100 to skip the dry impulse at
        // sample 0.
        const auto out = rig.run (rig.impulse (length + 100, 0));
        EXPECT_EQ (findPeak (out, 0, 100, length + 100).index, c.expectedEcho) << c.name;
    }
}

// A host may restore the state after preparing: the restored cutoffs must be heard from the
// next block, not only after the next prepare.
TEST (EngineSafety, RestoredCutoffsReachTheFilters)
{
    EngineRig expected (48000.0, 2);
    expected.freeTime (0.01f, 0.5f);
    expected.processor.HighPass = 800.0f;
    expected.processor.LowPass = 1200.0f;
    juce::MemoryBlock state;
    // The state is saved before prepare and holds the free-time settings as well as the cutoffs.
    expected.processor.getStateInformation (state);
    expected.prepare();

    EngineRig restored (48000.0, 2);
    restored.prepare();
    // Restoring after prepare is the case under test, so this rig is never prepared again.
    restored.processor.setStateInformation (state.getData(), (int) state.getSize());

    const auto input = fullScaleNoise (2, 4800);
    const auto a = expected.run (input);
    const auto b = restored.run (input);
    // Bit-identical outputs on both channels show that the restored cutoffs act from the first
    // block.
    for (int c = 0; c < 2; ++c)
        EXPECT_TRUE (sameBits (a, b, c)) << c;
}

TEST (EngineSafety, ClearRequestSilencesTheLinesFromTheNextBlock)
{
    EngineRig rig (48000.0, 2, 480);
    // A 100 ms delay is 4800 samples, so running one 480-sample block with an impulse writes the
    // impulse into the line before any echo is heard.
    rig.freeTime (0.1f, 0.9f).prepare();
    rig.run (rig.impulse (480, 0));

    rig.processor.requestDelayLineClear();
    const auto out = rig.run (rig.silence (4800 * 3));
    // Without the clear, the first echo would land at sample 4320 of the silence (4800 less the
    // 480 already run) and repeat every 4800 at feedback 0.9, so checking from 4000 covers all of
    // them.
    EXPECT_LT (maxMagnitude (out, 0, 4000, out.getNumSamples()), 1.0e-6f);
    EXPECT_LT (maxMagnitude (out, 1, 4000, out.getNumSamples()), 1.0e-6f);
}
