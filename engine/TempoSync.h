#pragma once

#include <array>

/** One position of the tempo knob: its label and its length in quarter notes. */
struct NoteDivision
{
    const char* label;
    float quarterNotes;
};

/** The note values the tempo-synced delay can take, indexed by BpmKnobSelection. */
inline constexpr std::array<NoteDivision, 7> noteDivisionTable { {
    { "1/32", 0.125f },
    { "1/16", 0.25f },
    { "1/8", 0.5f },
    { "1/4", 1.0f },
    { "1/3", 4.0f / 3.0f },
    { "1/2", 2.0f },
    { "1/1", 4.0f },
} };

/** True when a BpmKnobSelection value names an entry of noteDivisionTable. */
constexpr bool isNoteDivisionIndex (int index) noexcept
{
    return index >= 0 && index < static_cast<int> (noteDivisionTable.size());
}
