/*
 * Checks the preset file format as written by PresetFileAccess::write and read by
 * PresetFile::read. The tests cover which keys are written, in what order and with what value
 * texts, and how processor values map to knob units. They also cover how read treats missing,
 * malformed or extreme content, and how a rewrite handles unknown keys and unchanged values.
 * keysAndTexts parses a written file on its own, so the tests see the raw texts rather than what
 * read makes of them.
 */
#include "presets/PresetFile.h"
#include "PresetExpectations.h"
#include "PresetTestSupport.h"
#include "presets/PresetFileAccess.h"

#include <limits>

using namespace presettest;

namespace
{
/** The keys and value texts of a preset file, in file order. */
std::vector<std::pair<juce::String, juce::String>> keysAndTexts (const juce::File& file)
{
    // Stays empty when the file is missing or not XML, so comparing it with an expected list still
    // fails.
    std::vector<std::pair<juce::String, juce::String>> result;
    if (const auto xml = juce::parseXML (file))
    {
        // Other tags are reported as failures, but their attributes are still collected.
        EXPECT_EQ (xml->getTagName(), "PROPERTIES");
        for (auto* value : xml->getChildIterator())
        {
            EXPECT_EQ (value->getTagName(), "VALUE");
            result.emplace_back (value->getStringAttribute ("name"), value->getStringAttribute ("val"));
        }
    }
    return result;
}

class PresetFileFormat : public ::testing::Test
{
protected:
    /** Saves the processor's settings into the file, as the save dialog does. */
    void save()
    {
        // Existing::replace lets a test save over the same file again; an ASSERT in a void helper
        // only returns from save, so the calling test carries on.
        ASSERT_EQ (access.write (file, processor, PresetFileAccess::Existing::replace), PresetFileAccess::Outcome::done);
    }

    TestLocking locking { "VantoroPresetFileTest" };
    PresetFileAccess access { locking };
    TemporaryFolder temporary;
    juce::File file = temporary.get().getChildFile ("Known.preset");
    VantoroAudioProcessor processor;
};
} // namespace

TEST_F (PresetFileFormat, WritesTheFourteenKeysInOrderWithTheirValueTexts)
{
    processor.Level = 0.45f;
    processor.HighPass = 120.0f;
    processor.LowPass = 13000.0f;
    processor.Feedback = 0.8f;
    processor.Time = 0.25f;
    processor.TimeBPM = 0.5f;
    processor.LeftLevel = 0.37f;
    processor.RightLevel = 1.0f;
    processor.Width = 0.5f;
    processor.LeftMuted = true;
    processor.RightMuted = false;
    processor.PingPong = true;
    processor.InBpmMode = true;
    processor.BpmKnobSelection = 2;
    save();

    // Products in single precision, widened: 0.37f x 10 is 3.700000047683716, not 3.7.
    const std::vector<std::pair<juce::String, juce::String>> expected {
        { "Level", "4.5" }, { "HighPass", "120.0" }, { "LowPass", "13000.0" }, { "Feedback", "8.0" }, { "Time", "250.0" }, { "TimeBPM", "10" }, { "LeftLevel", "3.700000047683716" }, { "RightLevel", "10.0" }, { "Width", "5.0" }, { "LeftMuted", "1" }, { "RightMuted", "0" }, { "PingPong", "1" }, { "InBpmMode", "1" }, { "BpmKnobSelection", "2" }
    };
    // Compared as texts and in order: Level 0.45 becomes 4.5 and Time 0.25 becomes 250.0, so
    // levels, feedback and width are written times 10 and time times 1000, the filters unchanged
    // and switches as 1 or 0.
    EXPECT_EQ (keysAndTexts (file), expected);
}

TEST_F (PresetFileFormat, TimeBpmIsZeroOnlyForAZeroNoteLength)
{
    processor.TimeBPM = 0.0f;
    save();
    EXPECT_EQ (PresetFile::read (file, "Known")->timeBPM, 0.0f);

    processor.TimeBPM = 0.125f;
    save();
    // Like the 0.5 of the previous test, 0.125 comes back as 10.
    EXPECT_EQ (PresetFile::read (file, "Known")->timeBPM, 10.0f);
}

// Values left unset keep the processor's starting ones, which the expected record states in knob
// units, such as HighPass 20 and Width 10.
TEST_F (PresetFileFormat, ReadsWhatWasWrittenInKnobUnits)
{
    processor.Level = 0.3f;
    processor.Time = 0.09f;
    processor.InBpmMode = false;
    processor.RightMuted = true;
    processor.BpmKnobSelection = 6;
    save();

    DelayPreset expected;
    expected.name = "Known";
    expected.level = 0.3f * 10.0f;
    expected.highPass = 20.0f;
    expected.lowPass = 20000.0f;
    expected.feedback = 0.5f * 10.0f;
    expected.time = 0.09f * 1000.0f;
    expected.timeBPM = 10.0f;
    expected.leftLevel = expected.rightLevel = expected.width = 10.0f;
    expected.rightMuted = true;
    expected.pingPong = false;
    expected.inBpmMode = false;
    expected.bpmKnobSelection = 6;

    // The record carries the name passed to read, since the file holds no name key.
    const auto read = PresetFile::read (file, "Known");
    ASSERT_TRUE (read.has_value());
    expectSamePreset (*read, expected, "round trip");
}

// A file with at least one key spelled exactly is a preset, and each key it lacks takes its value
// from defaults, for example Level 5 and Time 500.
TEST_F (PresetFileFormat, MissingKeysTakeTheirDefaults)
{
    DelayPreset defaults;
    defaults.name = "Odd";
    defaults.level = 5.0f;
    defaults.highPass = 5.0f;
    defaults.lowPass = 5.0f;
    defaults.feedback = 5.0f;
    defaults.time = 500.0f;
    defaults.timeBPM = 5.0f;
    defaults.leftLevel = defaults.rightLevel = defaults.width = 10.0f;
    defaults.leftMuted = defaults.rightMuted = defaults.pingPong = false;
    defaults.inBpmMode = true;
    defaults.bpmKnobSelection = 4;

    const auto withLevel = [defaults] (float level, std::int32_t position)
    {
        auto p = defaults;
        p.level = level;
        p.bpmKnobSelection = position;
        return p;
    };
    const auto withLeftMuted = [defaults]
    {
        auto p = defaults;
        p.leftMuted = true;
        return p;
    };

    struct Case
    {
        const char* name;
        std::optional<juce::String> text; // none: no file at all
        std::optional<DelayPreset> expected; // none: not a preset
    };
    // The first six cases give no preset: no file, no PROPERTIES root, or no key with exactly
    // matching spelling. The tempo knob drops the fraction of 2.9 to give 2, nan gives 0, and any
    // nonzero number, even the lowest int, turns a switch on.
    const Case cases[] = {
        { "no file", std::nullopt, std::nullopt },
        { "empty file", juce::String(), std::nullopt },
        { "foreign XML", "<?xml version=\"1.0\"?><svg><VALUE name=\"Level\" val=\"2\"/></svg>", std::nullopt },
        { "not XML", "Level=2", std::nullopt },
        { "no values", "<PROPERTIES/>", std::nullopt },
        { "keys in another letter case only", "<PROPERTIES><VALUE name=\"level\" val=\"2.5\"/></PROPERTIES>", std::nullopt },
        { "only Level, tempo knob 2.9", "<PROPERTIES><VALUE name=\"Level\" val=\"2.5\"/><VALUE name=\"BpmKnobSelection\" val=\"2.9\"/></PROPERTIES>", withLevel (2.5f, 2) },
        { "PingPong 0, LeftMuted 1, InBpmMode missing", "<PROPERTIES><VALUE name=\"PingPong\" val=\"0\"/><VALUE name=\"LeftMuted\" val=\"1\"/></PROPERTIES>", withLeftMuted() },
        { "a key in another letter case is not read", "<PROPERTIES><VALUE name=\"level\" val=\"2.5\"/><VALUE name=\"PingPong\" val=\"0\"/></PROPERTIES>", defaults },
        // Numbers no float or int can hold saturate instead of being undefined.
        { "huge numbers", "<PROPERTIES><VALUE name=\"Level\" val=\"1e300\"/><VALUE name=\"BpmKnobSelection\" val=\"-1e300\"/></PROPERTIES>", withLevel (std::numeric_limits<float>::max(), std::numeric_limits<std::int32_t>::min()) },
        { "not a number", "<PROPERTIES><VALUE name=\"BpmKnobSelection\" val=\"nan\"/></PROPERTIES>", withLevel (defaults.level, 0) },
        // Exponents no int holds, and the one int whose negation overflows: read as JUCE would
        // read them were its readers without overflow.
        { "exponents of many digits", "<PROPERTIES><VALUE name=\"Level\" val=\"1e99999999999\"/><VALUE name=\"BpmKnobSelection\" val=\"3e-99999999999\"/></PROPERTIES>", withLevel (std::numeric_limits<float>::max(), 0) },
        { "the lowest int as a switch", "<PROPERTIES><VALUE name=\"LeftMuted\" val=\"-2147483648\"/></PROPERTIES>", withLeftMuted() },
    };

    for (const auto& c : cases)
    {
        // Cleared first so the previous case's file never carries into a case that expects none.
        file.deleteFile();
        if (c.text)
        {
            ASSERT_TRUE (file.replaceWithText (*c.text)) << c.name;
        }

        const auto read = PresetFile::read (file, "Odd");
        // Presence is compared first so that a missing preset fails before being dereferenced.
        ASSERT_EQ (read.has_value(), c.expected.has_value()) << c.name;
        if (read)
            expectSamePreset (*read, *c.expected, c.name);
        EXPECT_EQ (file.existsAsFile(), c.text.has_value()) << c.name << ": reading must not create or delete the file";
    }
}

TEST_F (PresetFileFormat, OverwritingKeepsForeignKeysAndReplacesTheFourteen)
{
    // An existing file with Level first and an unknown Comment key after it.
    ASSERT_TRUE (file.replaceWithText ("<PROPERTIES><VALUE name=\"Level\" val=\"9.0\"/>"
                                       "<VALUE name=\"Comment\" val=\"from a later version\"/></PROPERTIES>"));
    processor.Level = 0.25f;
    save();

    const auto written = keysAndTexts (file);
    // Fifteen values: the fourteen known keys plus Comment.
    ASSERT_EQ (written.size(), 15u);
    // Level keeps its place and takes the new value: 0.25 times 10 is written as 2.5.
    EXPECT_EQ (written[0], std::make_pair (juce::String ("Level"), juce::String ("2.5")));
    EXPECT_EQ (written[1], std::make_pair (juce::String ("Comment"), juce::String ("from a later version")));
    // The thirteen remaining keys follow Comment, from HighPass to BpmKnobSelection.
    EXPECT_EQ (written[2].first, "HighPass");
    EXPECT_EQ (written[14].first, "BpmKnobSelection");
}

TEST_F (PresetFileFormat, SavingTheSameValuesLeavesTheFileAlone)
{
    save();
    const juce::Time longAgo (2001, 0, 1, 0, 0);
    // An old modification time marks the file, so any rewrite shows.
    ASSERT_TRUE (file.setLastModificationTime (longAgo));

    save();
    EXPECT_EQ (file.getLastModificationTime(), longAgo);

    processor.Width = 0.3f;
    save();
    // One changed value makes the save write the file again.
    EXPECT_NE (file.getLastModificationTime(), longAgo);
}
