// The manual's table of factory presets says what each one sets: its row must hold the factory
// table's values, written as the window shows them.

#include "engine/TempoSync.h"
#include "presets/FactoryPresets.h"

#include <gtest/gtest.h>

namespace
{
const juce::File manual = juce::File (VANTORO_SOURCE_FOLDER).getChildFile ("docs/manual.md");

/** The cells of the table row that starts with the name, trimmed; none if there is no such row. */
juce::StringArray rowOf (const juce::String& name)
{
    for (const auto& line : juce::StringArray::fromLines (manual.loadFileAsString()))
        if (line.startsWith ("| " + name + " |"))
        {
            auto cells = juce::StringArray::fromTokens (line.trim().trimCharactersAtStart ("|").trimCharactersAtEnd ("|"), "|", {});
            cells.trim();
            return cells;
        }
    return {};
}

/** The delay as the table gives it: the note value with its length at 120 bpm, or the free time. */
juce::String delayOf (const DelayPreset& preset)
{
    if (! preset.inBpmMode)
        return juce::String (preset.time) + " ms";
    const auto& note = noteDivisionTable[(size_t) preset.bpmKnobSelection];
    return juce::String (note.label) + " (" + juce::String (juce::roundToInt (note.quarterNotes * 500.0f)) + " ms)";
}

TEST (ManualPresetTable, GivesEachFactoryPresetsSettings)
{
    for (const auto& preset : FactoryPresets::make())
    {
        SCOPED_TRACE (preset.name);
        const auto row = rowOf (preset.name);
        ASSERT_EQ (row.size(), 9) << "docs/manual.md has no row | " << preset.name << " | with nine cells";

        // As the screen shows them: the level with one decimal, the feedback as the plain number.
        EXPECT_EQ (row[1], juce::String (preset.level, 1));
        EXPECT_EQ (row[2], juce::String (preset.feedback));
        EXPECT_EQ (row[3], delayOf (preset));
        EXPECT_EQ (row[4], juce::String (preset.width * 10.0f) + " %");
        EXPECT_EQ (row[5], preset.pingPong ? "on" : "off");
        EXPECT_EQ (row[6], juce::String (preset.highPass) + " Hz");
        EXPECT_EQ (row[7], juce::String (preset.lowPass) + " Hz");
        EXPECT_TRUE (row[8].contains ("(sounds/")) << "no sound linked: " << row[8];

        // The table says the rest is the same for every preset.
        EXPECT_EQ (preset.leftLevel, 10.0f);
        EXPECT_EQ (preset.rightLevel, 10.0f);
        EXPECT_FALSE (preset.leftMuted || preset.rightMuted);
    }
}
} // namespace
