/*
 * Applies one named setting, given as text, to a processor. The key is looked up by exact name,
 * first in a table of numeric knobs with ranges and a function that scales the value into the
 * processor, then in a table of switches reached through pointers to atomic bool members. An
 * unknown key gives an error that lists every known name.
 */
#include "KnobSettings.h"

#include "NumberText.h"
#include "engine/TempoSync.h"

#include <functional>

namespace
{
// lowest and highest are in the units the user types; store converts to the processor's own.
struct NumericKey
{
    const char* name;
    double lowest, highest;
    bool wholeNumbers;
    std::function<void (VantoroAudioProcessor&, double)> store;
};

// Levels and Width are 0 to 10 and stored as 0 to 1 (7.5 gives 0.75); Time is in milliseconds and
// stored in seconds (375 gives 0.375); the filters are in hertz as typed.
const NumericKey numericKeys[] = {
    { "Level", 0.0, 10.0, false, [] (auto& p, double v) { p.Level = (float) (v / 10.0); } },
    { "Feedback", 0.0, 10.0, false, [] (auto& p, double v) { p.Feedback = (float) (v / 10.0); } },
    { "LeftLevel", 0.0, 10.0, false, [] (auto& p, double v) { p.LeftLevel = (float) (v / 10.0); } },
    { "RightLevel", 0.0, 10.0, false, [] (auto& p, double v) { p.RightLevel = (float) (v / 10.0); } },
    { "Width", 0.0, 10.0, false, [] (auto& p, double v) { p.Width = (float) (v / 10.0); } },
    { "Time", 1.0, 1000.0, false, [] (auto& p, double v) { p.Time = (float) (v / 1000.0); } },
    { "HighPass", 20.0, 20000.0, false, [] (auto& p, double v) { p.HighPass = (float) v; } },
    { "LowPass", 20.0, 20000.0, false, [] (auto& p, double v) { p.LowPass = (float) v; } },
    { "BpmKnobSelection", 0.0, 6.0, true, [] (auto& p, double v)
      {
          // The note length follows the knob position, as when a preset is loaded.
          p.BpmKnobSelection = (int) v;
          // v has already been checked as a whole number from 0 to 6 by the time store runs, so
          // the cast to an index is exact.
          p.TimeBPM = noteDivisionTable[(size_t) v].quarterNotes;
      } },
};

struct SwitchKey
{
    const char* name;
    // A pointer to member lets one loop set whichever switch the key names.
    std::atomic<bool> VantoroAudioProcessor::*member;
};

const SwitchKey switchKeys[] = {
    { "LeftMuted", &VantoroAudioProcessor::LeftMuted },
    { "RightMuted", &VantoroAudioProcessor::RightMuted },
    { "PingPong", &VantoroAudioProcessor::PingPong },
    { "InBpmMode", &VantoroAudioProcessor::InBpmMode },
    { "EffectOn", &VantoroAudioProcessor::EffectOn },
};

// Names in table order, numeric keys first, for the unknown-key error.
juce::String knownKeys()
{
    juce::StringArray names;
    for (const auto& k : numericKeys)
        names.add (k.name);
    for (const auto& k : switchKeys)
        names.add (k.name);
    return names.joinIntoString (", ");
}
} // namespace

bool applyKnobSetting (VantoroAudioProcessor& processor, const juce::String& key, const juce::String& value, juce::String& error)
{
    for (const auto& k : numericKeys)
    {
        if (key != k.name)
            continue;

        // Parsed for every key but used only by the whole-number ones; every bound in the table is
        // integral, so the casts lose nothing.
        const auto whole = NumberText::parseWholeNumber (value, (int) k.lowest, (int) k.highest);
        const auto number = k.wholeNumbers ? (whole ? std::optional<double> (*whole) : std::nullopt) : NumberText::parseNumber (value);
        // The negated form also rejects a NaN, since NaN fails both comparisons.
        if (! number || ! (*number >= k.lowest && *number <= k.highest))
        {
            error = juce::String (k.name) + " takes " + (k.wholeNumbers ? "a whole number" : "a number") + " from "
                    + juce::String (k.lowest) + " to " + juce::String (k.highest) + ", not '" + value + "'";
            return false;
        }
        k.store (processor, *number);
        return true;
    }

    for (const auto& k : switchKeys)
    {
        if (key != k.name)
            continue;

        // Trimmed and case-insensitive, so " On " counts as true.
        const auto word = value.trim().toLowerCase();
        if (word == "1" || word == "true" || word == "on")
            (processor.*k.member) = true;
        else if (word == "0" || word == "false" || word == "off")
            (processor.*k.member) = false;
        else
        {
            error = juce::String (k.name) + " takes true or false (or 1/0, on/off), not '" + value + "'";
            return false;
        }
        return true;
    }

    // TimeBPM is never set directly: the BpmKnobSelection store derives it from the knob position,
    // so the error points the user there instead.
    if (key == "TimeBPM")
        error = "TimeBPM follows the tempo knob: set BpmKnobSelection=0..6 instead";
    else
        error = "unknown setting '" + key + "' (known: " + knownKeys() + ")";
    return false;
}
