/*
 * Checks that a colour button keeps its label readable on the colour it shows. Each row gives a
 * fill and the text colour expected on it: black on the light fills, white on the dark ones. Each
 * row's name labels it in the test output.
 */
#include "ThemeTestSupport.h"

namespace
{
struct TextCase
{
    const char* name;
    juce::uint32 fill, text;
};

// Lets gtest print a failing row by its name instead of by its raw bytes.
void PrintTo (const TextCase& row, std::ostream* out) { *out << row.name; }

class ColourButtonText : public ::testing::TestWithParam<TextCase>
{
};

TEST_P (ColourButtonText, StaysReadableOnTheColourShown)
{
    ColourChangeButton button;
    button.setColour (juce::TextButton::buttonColourId, juce::Colour (GetParam().fill));

    // Both text colours must follow the fill, so the label stays readable in either toggle state.
    EXPECT_EQ (button.findColour (juce::TextButton::textColourOffId), juce::Colour (GetParam().text));
    EXPECT_EQ (button.findColour (juce::TextButton::textColourOnId), juce::Colour (GetParam().text));
}

INSTANTIATE_TEST_SUITE_P (ColourChangeButton,
                          ColourButtonText,
                          ::testing::Values (TextCase { "DefaultLeftGreen", 0xff0ae646, 0xff000000 }, TextCase { "Yellow", 0xffffd000, 0xff000000 },
                                             TextCase { "DarkBlue", 0xff202080, 0xffffffff }, TextCase { "Black", 0xff000000, 0xffffffff }),
                          [] (const auto& row) { return std::string (row.param.name); });
} // namespace
