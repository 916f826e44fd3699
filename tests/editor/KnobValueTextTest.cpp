/*
 * Checks that KnobValueText turns a knob's value into the text a musician reads and parses that
 * text back again. A table of cases, one per unit and edge of range, runs a round trip through
 * format() and parse(). A second test gives parse() loose input: bare numbers, a kilo prefix, text
 * with no number and note fractions. Knob values are in each knob's own scale, not in the units
 * shown: a percent knob's 4.5 reads as "45 %", and the note knob counts positions, where 0 reads
 * "1/32", 3 reads "1/4" and 6 reads "1/1".
 */
#include "editor/KnobValueText.h"

#include <gtest/gtest.h>

namespace
{
using Unit = KnobValueText::Unit;

struct TextCase
{
    // Used both by PrintTo and by the suite's name generator, so it must be a valid, unique test
    // name.
    const char* name;
    Unit unit;
    // In the knob's scale, not the shown one: for percent, the shown number is ten times this
    // value.
    double knobValue;
    const char* text;
};

// Makes gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo (const TextCase& c, std::ostream* os) { *os << c.name; }

// continuousLevelRounded checks rounding: 7.5349 shows as 75.349 %, rounded to one decimal as
// "75.3 %". It parses back to 7.53, which is within the round trip's 0.01 of 7.5349.
const TextCase textCases[] = {
    { "feedbackInPercent", Unit::percent, 4.5, "45 %" },
    { "fullLevel", Unit::percent, 10.0, "100 %" },
    { "silentLevel", Unit::percent, 0.0, "0 %" },
    { "sideLevelToATenthOfAPercent", Unit::percent, 3.75, "37.5 %" },
    { "continuousLevelRounded", Unit::percent, 7.5349, "75.3 %" },
    { "time", Unit::milliseconds, 250.0, "250 ms" },
    { "shortestTime", Unit::milliseconds, 1.0, "1 ms" },
    { "lowPass", Unit::hertz, 8000.0, "8000 Hz" },
    { "highPassAtTheBottom", Unit::hertz, 20.0, "20 Hz" },
    { "quarterNote", Unit::noteValue, 3.0, "1/4" },
    { "shortestNote", Unit::noteValue, 0.0, "1/32" },
    { "wholeNote", Unit::noteValue, 6.0, "1/1" },
};

class KnobText : public ::testing::TestWithParam<TextCase>
{
};

TEST_P (KnobText, ReadsAsAMusicianSaysItAndBack)
{
    const auto& c = GetParam();
    EXPECT_EQ (KnobValueText::format (c.unit, c.knobValue), c.text);
    // Read back, the text names the knob value it came from (to the precision it shows).
    EXPECT_NEAR (KnobValueText::parse (c.unit, c.text), c.knobValue, 0.01);
}

INSTANTIATE_TEST_SUITE_P (Units, KnobText, ::testing::ValuesIn (textCases), [] (const auto& row) { return std::string (row.param.name); });

TEST (KnobTextParsing, TakesTheLeadingNumberInTheKnobsUnit)
{
    // A leading space is skipped, and a percent number divides by ten: 60 becomes knob value 6.0.
    EXPECT_DOUBLE_EQ (KnobValueText::parse (Unit::percent, " 60"), 6.0);
    EXPECT_DOUBLE_EQ (KnobValueText::parse (Unit::hertz, "8 kHz"), 8000.0);
    EXPECT_DOUBLE_EQ (KnobValueText::parse (Unit::hertz, "440"), 440.0);
    EXPECT_DOUBLE_EQ (KnobValueText::parse (Unit::milliseconds, "abc"), 0.0);
    // A note fraction maps to a knob position even when it is not one of the table's fractions.
    EXPECT_DOUBLE_EQ (KnobValueText::parse (Unit::noteValue, "1/3"), 4.0);
    EXPECT_DOUBLE_EQ (KnobValueText::parse (Unit::noteValue, "2"), 2.0) << "a position, when no note value is named";
}
} // namespace
