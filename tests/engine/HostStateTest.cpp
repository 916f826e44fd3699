/*
 * Pins the processor's saved state to a 53-byte block. A new processor must save exactly the
 * reference block, and a save followed by a restore must reproduce every setting. Blocks that are
 * shorter, longer, empty or hold out-of-range values must restore as each test lays out. Blocks
 * are handled as byte vectors so they compare with EXPECT_EQ, and putFloat patches raw floats at
 * byte offsets into a copy of the reference block.
 */
#include "DefaultStateBlock.h"
#include "engine/PluginProcessor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <vector>

namespace
{
const std::vector<juce::uint8> defaultBlock (std::begin (testsupport::defaultStateBlock), std::end (testsupport::defaultStateBlock));

// Copies the saved bytes into a vector so that blocks compare with EXPECT_EQ and print on failure.
std::vector<juce::uint8> save (VantoroAudioProcessor& p)
{
    juce::MemoryBlock block;
    p.getStateInformation (block);
    const auto* bytes = static_cast<const juce::uint8*> (block.getData());
    return { bytes, bytes + block.getSize() };
}

void putFloat (std::vector<juce::uint8>& block, size_t offset, float value)
{
    std::memcpy (block.data() + offset, &value, sizeof (float)); // little-endian machine
}

// Every setting of the block set away from its default.
void changeEverything (VantoroAudioProcessor& p)
{
    p.Level = 0.25f;
    p.HighPass = 150.0f;
    p.LowPass = 9000.0f;
    p.Feedback = 0.75f;
    p.Time = 0.333f;
    p.TimeBPM = 4.0f / 3.0f;
    p.LeftLevel = 0.1f;
    p.RightLevel = 0.2f;
    p.Width = 0.5f;
    p.LeftMuted = true;
    p.RightMuted = true;
    p.PingPong = true;
    p.InBpmMode = false;
    p.BpmKnobSelection = 4;
    p.EffectOn = false;
}
} // namespace

TEST (HostState, NewInstanceSavesTheDefaultBlock)
{
    VantoroAudioProcessor p;
    EXPECT_EQ (save (p), defaultBlock);
}

TEST (HostState, RoundTripRestoresEverySetting)
{
    VantoroAudioProcessor first, second;
    changeEverything (first);
    const auto block = save (first);
    // Checked first, since the byte comparison and the reads below assume the full 53-byte block.
    ASSERT_EQ (block.size(), 53u);
    second.setStateInformation (block.data(), (int) block.size());

    // Saving the restored processor must give back the same bytes, which covers every field,
    // including those not checked one by one below.
    EXPECT_EQ (save (second), block);
    EXPECT_EQ (second.Level, 0.25f);
    EXPECT_EQ (second.HighPass, 150.0f);
    EXPECT_EQ (second.LowPass, 9000.0f);
    EXPECT_EQ (second.TimeBPM, 4.0f / 3.0f);
    EXPECT_EQ (second.BpmKnobSelection, 4);
    EXPECT_TRUE (second.PingPong);
    EXPECT_FALSE (second.InBpmMode);
    EXPECT_FALSE (second.EffectOn);
}

TEST (HostState, ShortAndLongBlocks)
{
    struct Case
    {
        size_t length;
        float highPass, lowPass;
        bool effectOn;
    };
    // The first cutoff copies are 150 / 9000, the second copies 20 / 20000.
    for (const auto& c : { Case { 44, 0.0f, 0.0f, false }, Case { 52, 20.0f, 20000.0f, false },
                           Case { 51, 0.0f, 20000.0f, false }, Case { 47, 0.0f, 0.0f, false },
                           Case { 60, 20.0f, 20000.0f, true } })
    {
        auto block = defaultBlock;
        // Offset 0 holds Level, and offsets 4 and 8 hold the first cutoff copies; every length
        // tested covers them, so Level reads as 0.8 in each case.
        putFloat (block, 0, 0.8f);
        putFloat (block, 4, 150.0f);
        putFloat (block, 8, 9000.0f);
        block.resize (60, 0x00); // trailing bytes after the 53rd are never read
        VantoroAudioProcessor p;
        // Only c.length bytes are passed. The cutoffs come from the second copies, so 150 and 9000
        // never appear, and a second copy ending past c.length reads as 0. EffectOn is read as
        // true only from the 60-byte block.
        p.setStateInformation (block.data(), (int) c.length);

        EXPECT_EQ (p.Level, 0.8f) << c.length;
        EXPECT_EQ (p.BpmKnobSelection, 3) << c.length;
        EXPECT_TRUE (p.InBpmMode) << c.length;
        EXPECT_EQ (p.HighPass, c.highPass) << c.length;
        EXPECT_EQ (p.LowPass, c.lowPass) << c.length;
        EXPECT_EQ (p.EffectOn, c.effectOn) << c.length;
    }
}

TEST (HostState, EmptyBlockZeroesEverySetting)
{
    VantoroAudioProcessor p;
    // A null, empty block sets every float setting to 0, every flag to false and the knob
    // selection to 0, rather than to the defaults.
    p.setStateInformation (nullptr, 0);
    for (const auto* value : { &p.Level, &p.HighPass, &p.LowPass, &p.Feedback, &p.Time, &p.TimeBPM,
                               &p.LeftLevel, &p.RightLevel, &p.Width })
        EXPECT_EQ (value->load(), 0.0f);
    for (const auto* flag : { &p.LeftMuted, &p.RightMuted, &p.PingPong, &p.InBpmMode, &p.EffectOn })
        EXPECT_FALSE (flag->load());
    EXPECT_EQ (p.BpmKnobSelection, 0);
}

TEST (HostState, SavingAppendsToWhatTheBlockHolds)
{
    VantoroAudioProcessor p;
    // getStateInformation appends after the 10 bytes the block already holds, giving 63 bytes with
    // the prefix left intact.
    juce::MemoryBlock block ("0123456789", 10);
    p.getStateInformation (block);
    ASSERT_EQ (block.getSize(), 63u);
    EXPECT_EQ (std::memcmp (block.getData(), "0123456789", 10), 0);
    EXPECT_EQ (std::memcmp (static_cast<const char*> (block.getData()) + 10, defaultBlock.data(), 53), 0);
}

// Values outside what the editor writes are kept as they are: the format stores them.
TEST (HostState, OutOfRangeValuesAreStoredAsGiven)
{
    auto block = defaultBlock;
    // Offsets 12 and 16 hold Feedback and Time, and byte 40 holds BpmKnobSelection; the restore
    // keeps 5, -1 and 9 unchanged.
    putFloat (block, 12, 5.0f);
    putFloat (block, 16, -1.0f);
    block[40] = 9;
    VantoroAudioProcessor p;
    p.setStateInformation (block.data(), (int) block.size());
    EXPECT_EQ (p.Feedback, 5.0f);
    EXPECT_EQ (p.Time, -1.0f);
    EXPECT_EQ (p.BpmKnobSelection, 9);
}
