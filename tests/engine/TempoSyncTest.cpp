/*
 * Tests how the processor turns the host's tempo and time signature into a delay length, and when
 * it takes those values from the play head. Each test builds an EngineRig at 48000 Hz, attaches a
 * FixedPlayHead before prepare, and processes at least one block so the host values are read. The
 * tests then check computeDelaySamples, the position of the echo in the output, or the captured
 * HostBpm, signature fields and HostTempoChanged flag.
 */
#include "EngineRig.h"
#include "engine/TempoSync.h"

#include <gtest/gtest.h>

using testsupport::EngineRig;
using testsupport::FixedPlayHead;
using testsupport::findPeak;

namespace
{
// Each case is one tempo example: knob indexes noteDivisionTable, and expectedDelay is in samples
// at 48000 Hz.
struct DelayCase
{
    const char* name;
    double bpm;
    int numerator, denominator;
    int knob;
    int expectedDelay;
};

// Lets gtest print a case by its name alone.
void PrintTo (const DelayCase& c, std::ostream* os) { *os << c.name; }

class TempoDelay : public ::testing::TestWithParam<DelayCase>
{
};
} // namespace

// The host's tempo and signature reach the delay through one processed block.
TEST_P (TempoDelay, LengthFollowsTheHost)
{
    const auto& c = GetParam();
    EngineRig rig (48000.0, 2);
    FixedPlayHead head;
    head.position.setBpm (c.bpm);
    head.position.setTimeSignature (juce::AudioPlayHead::TimeSignature { c.numerator, c.denominator });
    rig.processor.setPlayHead (&head);
    rig.processor.TimeBPM = noteDivisionTable[(size_t) c.knob].quarterNotes;
    rig.prepare();

    rig.run (rig.silence (16));
    // The expected values follow quarterNotes × (denominator / 4) × (60 / bpm) × 48000, truncated,
    // and the numerator plays no part. For example, TripletAt90 is 42666, a third above 32000,
    // truncated. WholeAt60 asks for 192000, beyond the 96000-sample line, so this value is not
    // capped.
    EXPECT_EQ (rig.processor.computeDelaySamples(), c.expectedDelay);
}

INSTANTIATE_TEST_SUITE_P (Examples, TempoDelay,
                          ::testing::Values (DelayCase { "Quarter120", 120.0, 4, 4, 3, 24000 },
                                             DelayCase { "Sixteenth120", 120.0, 4, 4, 1, 6000 },
                                             DelayCase { "QuarterIn6of8", 120.0, 6, 8, 3, 48000 },
                                             DelayCase { "TripletAt90", 90.0, 4, 4, 4, 42666 },
                                             DelayCase { "WholeAt60", 60.0, 4, 4, 6, 192000 },
                                             DelayCase { "HalfIn3of2", 120.0, 3, 2, 5, 24000 }),
                          [] (const auto& testInfo) { return std::string (testInfo.param.name); });

TEST (TempoSync, LongNoteValuesStopOneSampleShortOfTheLine)
{
    EngineRig rig (48000.0, 2);
    FixedPlayHead head;
    head.position.setBpm (60.0);
    head.position.setTimeSignature (juce::AudioPlayHead::TimeSignature { 4, 4 });
    rig.processor.setPlayHead (&head);
    // Four quarter notes at 60 bpm ask for 192000 samples, yet the echo lands at 95999, the last
    // sample the two-second line can delay. A feedback of 0 leaves a single repeat to find.
    rig.processor.TimeBPM = 4.0f;
    rig.processor.Feedback = 0.0f;
    rig.prepare();

    const auto out = rig.run (rig.impulse (96100, 0));
    EXPECT_EQ (findPeak (out, 0, 90000, 96100).index, 95999);
}

// A new instance plays the quarter note its tempo knob shows: half a second at 120 bpm, from a
// host playing in 4/4 and from one without a play head (which leaves 120 bpm in 3/4).
TEST (TempoSync, NewInstanceEchoesAQuarterNoteAt120)
{
    // Without a play head the 120 bpm and 3/4 defaults stay. The numerator differs from the 4/4
    // host's, but the echo still falls at 24000.
    for (const bool withPlayHead : { true, false })
    {
        EngineRig rig (48000.0, 2);
        FixedPlayHead head;
        head.position.setBpm (120.0);
        head.position.setTimeSignature (juce::AudioPlayHead::TimeSignature { 4, 4 });
        if (withPlayHead)
            rig.processor.setPlayHead (&head);
        rig.prepare();

        const auto out = rig.run (rig.impulse (24100, 0));
        EXPECT_EQ (findPeak (out, 0, 100, 24100).index, 24000) << (withPlayHead ? "4/4 at 120 bpm" : "no play head");
        EXPECT_EQ (rig.processor.HostBpm, 120.0f);
        EXPECT_EQ (rig.processor.HostTimeSigNumerator, withPlayHead ? 4.0f : 3.0f);
        EXPECT_EQ (rig.processor.HostTimeSigDenominator, 4.0f);
    }
}

TEST (TempoSync, CaptureCases)
{
    struct Case
    {
        const char* name;
        bool hasPosition;
        std::optional<double> bpm;
        std::optional<juce::AudioPlayHead::TimeSignature> signature;
        float expectedBpm, expectedNumerator, expectedDenominator;
        bool expectedFlag;
    };
    // NoPosition keeps every default and raises no flag. A position with neither tempo nor
    // signature gives 4/4, and the numerator moving from 3 raises the flag. A tempo of 0.5 is
    // stored as 1. Values equal to the defaults raise nothing, and a change of the denominator
    // alone is enough to raise the flag.
    const Case cases[] = {
        { "NoPosition", false, {}, {}, 120.0f, 3.0f, 4.0f, false },
        { "PositionWithoutTempoOrSignature", true, {}, {}, 120.0f, 4.0f, 4.0f, true },
        { "SlowTempoIsRaisedToOne", true, 0.5, juce::AudioPlayHead::TimeSignature { 3, 4 }, 1.0f, 3.0f, 4.0f, true },
        { "UnchangedHostRaisesNothing", true, 120.0, juce::AudioPlayHead::TimeSignature { 3, 4 }, 120.0f, 3.0f, 4.0f, false },
        { "DenominatorAlone", true, 120.0, juce::AudioPlayHead::TimeSignature { 3, 8 }, 120.0f, 3.0f, 8.0f, true },
    };

    for (const auto& c : cases)
    {
        EngineRig rig (48000.0, 2);
        FixedPlayHead head;
        head.hasPosition = c.hasPosition;
        if (c.bpm)
            head.position.setBpm (*c.bpm);
        if (c.signature)
            head.position.setTimeSignature (*c.signature);
        rig.processor.setPlayHead (&head);
        rig.prepare();
        rig.run (rig.silence (32));

        EXPECT_EQ (rig.processor.HostBpm, c.expectedBpm) << c.name;
        EXPECT_EQ (rig.processor.HostTimeSigNumerator, c.expectedNumerator) << c.name;
        EXPECT_EQ (rig.processor.HostTimeSigDenominator, c.expectedDenominator) << c.name;
        EXPECT_EQ (rig.processor.HostTempoChanged, c.expectedFlag) << c.name;
    }
}

TEST (TempoSync, FlagIsRaisedOnlyByARealChange)
{
    EngineRig rig (48000.0, 2, 64);
    FixedPlayHead head;
    rig.processor.setPlayHead (&head);
    rig.prepare();

    rig.run (rig.silence (64));
    // exchange both reads the flag and lowers it, so each later check sees only changes made since
    // this point.
    EXPECT_TRUE (rig.processor.HostTempoChanged.exchange (false));
    // Ten more blocks from an unchanged head must leave the flag down.
    rig.run (rig.silence (64 * 10));
    EXPECT_FALSE (rig.processor.HostTempoChanged);

    head.position.setBpm (97.0);
    rig.run (rig.silence (64));
    EXPECT_TRUE (rig.processor.HostTempoChanged.exchange (false));
    EXPECT_EQ (rig.processor.HostBpm, 97.0f);
}

TEST (TempoSync, EffectOffStopsFollowingTheHost)
{
    EngineRig rig (48000.0, 2);
    FixedPlayHead head;
    head.position.setBpm (90.0);
    rig.processor.setPlayHead (&head);
    // With the effect off, processed blocks leave the host values alone, so the 90 bpm head is
    // never taken up and the defaults remain.
    rig.processor.EffectOn = false;
    rig.prepare();
    rig.run (rig.silence (32));
    EXPECT_EQ (rig.processor.HostBpm, 120.0f);
    EXPECT_EQ (rig.processor.HostTimeSigNumerator, 3.0f);
}
