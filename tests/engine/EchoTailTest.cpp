// The tail the processor reports to the host: how long its echoes stay audible after the input
// stops. Expected lengths come from the loop's closed form (each echo is the loop gain times the
// one before, followed down to -80 dB below the input), and every reported length is checked
// against echoes the processor renders.

#include "EngineRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr double floorLevel = 1.0e-4; // -80 dB
constexpr double filterRingAllowance = 0.09; // a 20 Hz high-pass rings on for up to 79 ms after an echo

struct TailCase
{
    const char* name;
    int channels;
    float feedback;
    float width;
    bool pingPong;
    // Free time in seconds, or (when noteLength > 0) a note of noteLength quarter notes at the tempo.
    float freeTime;
    float noteLength, bpm, timeSigDenominator;
    float highPass, lowPass;
    // From the closed form: the number of echoes that reach -80 dB and the time between two.
    int audibleEchoes;
    double tripSeconds;
};

void PrintTo (const TailCase& c, std::ostream* os) { *os << c.name; }

// Stereo at full width: echo k is 0.9 x feedback to the power k - 1. The tail counts them down to
// -86 dB (-80 dB and 6 dB of headroom for the filters' overshoot at a sound's edges, 5e-5), so
// feedback 0.5 gives 13 echoes (0.45^12 = 6.9e-5, 0.45^13 = 3.1e-5) and feedback 1.0 gives 94
// (0.9^93 = 5.55e-5, 0.9^94 = 4.998e-5). At width 0.6 each side takes in 0.2 of the other: an
// echo on both sides is 1.2 times the input and grows by 1.2 each trip, so feedback 0.5 has the
// loop gain 0.54 and 17 echoes (1.2 x 0.54^16 = 6.3e-5, 1.2 x 0.54^17 = 3.4e-5). The mono loop
// runs through the filters: with both at 1 kHz it passes at most half (at 1 kHz), so feedback 0.8
// there keeps 0.36 a trip. The input reaches the line through them at once as well (1 + 0.36 of
// it), so the first echo is 0.5 x 1.36 = 0.68: 10 echoes (0.68 x 0.36^9 = 6.9e-5, x 0.36^10 = 2.5e-5).
// With the filters wide open (20 Hz and 20 kHz at 48 kHz, tan (pi f / fs) = 0.001309 and 3.7321)
// the mono loop passes at most 3.7321 / 3.7334 = 0.99965, so feedback 1.0 keeps 0.89968 a trip and
// the first echo is 0.99965 x 1.89968 = 1.8990: 100 echoes (1.8990 x 0.89968^99 = 5.4e-5,
// ^100 = 4.9e-5). A delay of 0 reads a whole line back: every 2 s. Where a narrow width would
// lift the loop gain above 0.9 (feedback x k > 1, k = 1 + (1 - width) / 2), the feedback becomes
// 1 / k: the loop keeps 0.9 a trip and the first echo is k times the input. At width 0.5 (k 1.25)
// that gives 97 echoes (1.25 x 0.9^96 = 5.05e-5, x 0.9^97 = 4.5e-5).
const TailCase tailCases[] = {
    // name                       ch  fb     width pp     time   note  bpm     den   HP       LP        echoes trip
    { "feedback0Short",           2, 0.0f,  1.0f, false, 0.05f, 0.0f, 0.0f,   0.0f, 20.0f,   20000.0f, 1,  0.05 },
    { "feedback0Long",            2, 0.0f,  1.0f, false, 1.0f,  0.0f, 0.0f,   0.0f, 20.0f,   20000.0f, 1,  1.0 },
    { "feedbackHalfShort",        2, 0.5f,  1.0f, false, 0.05f, 0.0f, 0.0f,   0.0f, 20.0f,   20000.0f, 13, 0.05 },
    { "feedbackHalfLong",         2, 0.5f,  1.0f, false, 1.0f,  0.0f, 0.0f,   0.0f, 20.0f,   20000.0f, 13, 1.0 },
    { "feedbackFullShort",        2, 1.0f,  1.0f, false, 0.05f, 0.0f, 0.0f,   0.0f, 20.0f,   20000.0f, 94, 0.05 },
    { "feedbackFullLong",         2, 1.0f,  1.0f, false, 1.0f,  0.0f, 0.0f,   0.0f, 20.0f,   20000.0f, 94, 1.0 },
    { "quarterAt120",             2, 0.5f,  1.0f, false, 0.0f,  1.0f, 120.0f, 4.0f, 20.0f,   20000.0f, 13, 0.5 },
    { "eighthAt90In6_8",          2, 1.0f,  1.0f, false, 0.0f,  0.5f, 90.0f,  8.0f, 20.0f,   20000.0f, 94, 2.0 / 3.0 },
    { "wholeAt60CutToTheLine",    2, 0.5f,  1.0f, false, 0.0f,  4.0f, 60.0f,  4.0f, 20.0f,   20000.0f, 13, 95999.0 / sampleRate },
    { "narrowWidth",              2, 0.5f,  0.6f, false, 0.05f, 0.0f, 0.0f,   0.0f, 20.0f,   20000.0f, 17, 0.05 },
    { "halfWidthFullFeedback",    2, 1.0f,  0.5f, false, 0.05f, 0.0f, 0.0f,   0.0f, 20.0f,   20000.0f, 97, 0.05 },
    { "pingPongHalf",             2, 0.5f,  1.0f, true,  0.05f, 0.0f, 0.0f,   0.0f, 20.0f,   20000.0f, 13, 0.05 },
    { "monoFullFeedback",         1, 1.0f,  1.0f, false, 0.05f, 0.0f, 0.0f,   0.0f, 20.0f,   20000.0f, 100, 0.05 },
    { "zeroDelayIsAWholeLine",    2, 0.5f,  1.0f, false, 0.0f,  0.0f, 0.0f,   0.0f, 20.0f,   20000.0f, 13, 2.0 },
    { "monoThroughNarrowFilters", 1, 0.8f,  1.0f, false, 0.05f, 0.0f, 0.0f,   0.0f, 1000.0f, 1000.0f,  10, 0.05 },
};

struct TailRig : testsupport::EngineRig
{
    explicit TailRig (const TailCase& c) : EngineRig (sampleRate, c.channels)
    {
        prepare();
        // Set after preparing: the tail follows the settings as they are now.
        freeTime (c.freeTime, c.feedback);
        processor.Width = c.width;
        processor.PingPong = c.pingPong;
        processor.HighPass = c.highPass;
        processor.LowPass = c.lowPass;
        if (c.noteLength > 0.0f)
        {
            processor.InBpmMode = true;
            processor.TimeBPM = c.noteLength;
            processor.HostBpm = c.bpm;
            processor.HostTimeSigDenominator = c.timeSigDenominator;
        }
    }

    /** Runs a 10 ms burst of a 1 kHz sine (peak 1, where the filters pass the most) on every
        channel, then silence, and returns how long after the burst the echoes stayed above -80 dB
        of it; renders at most `seconds`. */
    double measureTail (double seconds)
    {
        const int burst = (int) (0.01 * rate);
        const auto total = (juce::int64) (seconds * rate) + burst;
        juce::AudioBuffer<float> in (channels, block), out (channels, block);
        juce::MidiBuffer midi;
        juce::int64 lastAudible = burst;

        for (juce::int64 start = 0; start < total; start += block)
        {
            for (int i = 0; i < block; ++i)
            {
                const auto n = start + i;
                const auto x = n < burst ? (float) std::sin (2.0 * juce::MathConstants<double>::pi * 1000.0 * (double) n / rate) : 0.0f;
                for (int c = 0; c < channels; ++c)
                    in.setSample (c, i, x);
            }
            out.makeCopyOf (in, true);
            processor.processBlock (out, midi);

            for (int c = 0; c < channels; ++c)
                for (int i = 0; i < block; ++i)
                    if (std::abs (out.getSample (c, i) - in.getSample (c, i)) > floorLevel)
                        lastAudible = std::max (lastAudible, start + i);
        }
        return (double) (lastAudible - burst) / rate;
    }
};

class EchoTail : public ::testing::TestWithParam<TailCase>
{
};

TEST_P (EchoTail, LastsAsLongAsTheLoopKeepsTheEchoesAudible)
{
    const auto& c = GetParam();
    TailRig rig (c);
    const double tail = rig.processor.getTailLengthSeconds();
    const double echoesEnd = c.audibleEchoes * c.tripSeconds;

    EXPECT_GE (tail, echoesEnd - 1.0e-9);
    EXPECT_LE (tail, echoesEnd + filterRingAllowance);
}

TEST_P (EchoTail, NeverEndsBeforeTheRenderedEchoesFallSilent)
{
    const auto& c = GetParam();
    TailRig rig (c);
    const double tail = rig.processor.getTailLengthSeconds();
    const double heard = rig.measureTail (tail + 2.0 * c.tripSeconds + 0.5);

    EXPECT_GE (tail, heard) << "echoes still above -80 dB " << heard << " s after the input";
    // Not longer than the 6 dB of headroom: a little over one more echo at feedback 0.5, and
    // seven at the loop gain 0.9 (0.9^6.6 = 0.5).
    const double headroomEchoes = std::ceil (std::log (0.5) / std::log (std::max (0.5, c.feedback * 0.9))) + 1.0;
    EXPECT_LE (tail, heard + headroomEchoes * c.tripSeconds + filterRingAllowance);
}

INSTANTIATE_TEST_SUITE_P (Settings, EchoTail, ::testing::ValuesIn (tailCases), [] (const auto& row) { return std::string (row.param.name); });

TEST (EchoTailLimits, IsNothingWhileTheEffectIsOff)
{
    TailRig rig (tailCases[5]);
    rig.processor.EffectOn = false;
    EXPECT_EQ (rig.processor.getTailLengthSeconds(), 0.0);
}

// Settings whose loop gain 0.9 x feedback x (1 + (1 - width) / 2) is above 1: their echoes once
// grew to the line's ceiling and stayed there. Each impulse must now fade below -60 dB within the
// tail the processor reports.
TEST (EchoTailLimits, EchoesOfNarrowWidthsAtHighFeedbackFadeWithinTheTail)
{
    struct Narrow
    {
        float width, feedback;
        bool pingPong;
    };
    const Narrow narrows[] = {
        { 0.5f, 1.0f, false }, { 0.01f, 1.0f, false }, { 0.001f, 0.8f, false }, { 0.7f, 0.99f, false },
        { 0.5f, 1.0f, true },  { 0.1f, 1.0f, true },   { 0.01f, 0.9f, true },
    };
    constexpr float minus60dB = 1.0e-3f;

    for (const auto& n : narrows)
    {
        auto c = tailCases[4]; // 50 ms
        c.width = n.width;
        c.feedback = n.feedback;
        c.pingPong = n.pingPong;
        TailRig rig (c);
        const double tail = rig.processor.getTailLengthSeconds();
        const int tailSamples = (int) std::ceil (tail * sampleRate);
        const auto out = rig.run (rig.impulse (tailSamples + (int) sampleRate));
        const auto name = ::testing::Message() << "width " << n.width << ", feedback " << n.feedback << (n.pingPong ? ", ping-pong" : "");

        EXPECT_LT (tail, 60.0) << name;
        for (int ch = 0; ch < 2; ++ch)
        {
            EXPECT_GT (testsupport::maxMagnitude (out, ch, 1, tailSamples), 0.5f) << name << ": it echoes";
            EXPECT_LT (testsupport::maxMagnitude (out, ch, tailSamples, out.getNumSamples()), minus60dB)
                << name << ", channel " << ch << ": still above -60 dB after the reported tail of " << tail << " s";
        }
    }
}

TEST (EchoTailLimits, DamagedSettingsGiveAFiniteTailThatCoversTheirEchoes)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Damage
    {
        const char* name;
        std::function<void (VantoroAudioProcessor&)> apply;
    };
    const Damage damages[] = {
        { "feedback NaN", [=] (VantoroAudioProcessor& p) { p.Feedback = nan; } },
        { "feedback inf", [=] (VantoroAudioProcessor& p) { p.Feedback = inf; } },
        { "feedback -3", [] (VantoroAudioProcessor& p) { p.Feedback = -3.0f; } },
        { "width NaN", [=] (VantoroAudioProcessor& p) { p.Width = nan; } },
        { "width -inf", [=] (VantoroAudioProcessor& p) { p.Width = -inf; } },
        { "time NaN", [=] (VantoroAudioProcessor& p) { p.Time = nan; } },
        { "time inf", [=] (VantoroAudioProcessor& p) { p.Time = inf; } },
        { "time -1", [] (VantoroAudioProcessor& p) { p.Time = -1.0f; } },
        { "note NaN", [=] (VantoroAudioProcessor& p) { p.InBpmMode = true; p.TimeBPM = nan; } },
        { "host tempo NaN", [=] (VantoroAudioProcessor& p) { p.InBpmMode = true; p.HostBpm = nan; } },
        { "host tempo inf", [=] (VantoroAudioProcessor& p) { p.InBpmMode = true; p.HostBpm = inf; } },
        { "high-pass NaN", [=] (VantoroAudioProcessor& p) { p.HighPass = nan; } },
        { "low-pass 0", [] (VantoroAudioProcessor& p) { p.LowPass = 0.0f; } },
        { "low-pass inf", [=] (VantoroAudioProcessor& p) { p.LowPass = inf; } },
    };

    for (const int channels : { 1, 2 })
    {
        for (const auto& damage : damages)
        {
            auto c = tailCases[2]; // feedback 0.5, 50 ms
            c.channels = channels;
            TailRig rig (c);
            damage.apply (rig.processor);
            const double tail = rig.processor.getTailLengthSeconds();
            const std::string name = std::string (damage.name) + (channels == 1 ? " (mono)" : " (stereo)");

            ASSERT_TRUE (std::isfinite (tail)) << name;
            EXPECT_GT (tail, 0.0) << name;
            EXPECT_LT (tail, 600.0) << name;
            EXPECT_GE (tail, rig.measureTail (std::min (tail + 2.0, 30.0))) << name;
        }
    }
}
} // namespace
