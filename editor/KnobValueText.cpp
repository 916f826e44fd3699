/*
 * Turns a knob value into the text a musician reads and back, with one switch case per unit in
 * each direction. A unit's scale shows up in both: format multiplies percent by ten and parse
 * divides by ten. Parse also reads a kilohertz figure, although format only ever writes hertz.
 */
#include "editor/KnobValueText.h"

#include "engine/TempoSync.h"

#include <cmath>

namespace
{
// A 0 ... 10 knob covers 0 ... 100 %.
constexpr double percentPerKnobUnit = 10.0;
constexpr double hertzPerKilohertz = 1000.0;
} // namespace

juce::String KnobValueText::format (Unit unit, double knobValue)
{
    switch (unit)
    {
        case Unit::percent:
            // Tenths of a percent at most, as the side level knobs step; whole numbers without ".0".
            return juce::String (std::round (knobValue * percentPerKnobUnit * 10.0) / 10.0) + " %";
        case Unit::milliseconds:
            return juce::String (juce::roundToInt (knobValue)) + " ms";
        case Unit::hertz:
            return juce::String (juce::roundToInt (knobValue)) + " Hz";
        case Unit::noteValue:
            // The cast truncates toward zero, so 2.9 reads as position 2. A position outside the
            // table falls through to the plain number.
            if (const auto position = (int) knobValue; isNoteDivisionIndex (position))
                return noteDivisionTable[(size_t) position].label;
            return juce::String (knobValue);
    }

    return {};
}

double KnobValueText::parse (Unit unit, const juce::String& text)
{
    const auto trimmed = text.trim();
    // This reads the leading number only, so "8 kHz" gives 8 and text without a number gives 0.
    const auto number = trimmed.getDoubleValue();

    switch (unit)
    {
        case Unit::percent:
            // This is the inverse of format: "45 %" gives 45 / 10 = 4.5 knob units.
            return number / percentPerKnobUnit;
        case Unit::milliseconds:
            return number;
        case Unit::hertz:
            // A "k" anywhere in the text counts, so "8 kHz" gives 8 * 1000 = 8000.
            return trimmed.containsIgnoreCase ("k") ? number * hertzPerKilohertz : number;
        case Unit::noteValue:
            // A note label must match exactly after trimming. Any other text, such as "3", falls
            // back to its number read as a position.
            for (size_t position = 0; position < noteDivisionTable.size(); ++position)
                if (trimmed == noteDivisionTable[position].label)
                    return (double) position;
            return number;
    }

    return number;
}
