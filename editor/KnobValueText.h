#pragma once

#include <juce_core/juce_core.h>

/** A knob's value as a musician reads it ("45 %", "250 ms", "8000 Hz", "1/4") and back: what
    screen readers announce and tooltips show. Knob values are in knob units (levels, width and
    feedback 0 ... 10, time in ms, cutoffs in Hz, the note knob's position 0 ... 6). */
class KnobValueText
{
public:
    enum class Unit
    {
        percent, // a 0 ... 10 knob, read as 0 ... 100 %
        milliseconds,
        hertz,
        noteValue // a position in the note table, read as its note value
    };

    static juce::String format (Unit, double knobValue);

    /** The knob value a text names: its leading number in the unit (a cutoff may say "8 kHz"),
        or for the note knob one of the note values. Text without a number reads as 0. */
    static double parse (Unit, const juce::String& text);
};
