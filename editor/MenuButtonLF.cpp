/*
 * Draws a menu-bar button's label in one fixed near-white colour, in a font half the button's
 * height, centred on a single line, whatever the hover or press state.
 */
#include "MenuButtonLF.h"

namespace
{
const juce::Colour textColour { 0xfffafafc };
}

void MenuButtonLF::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    g.setColour (textColour);
    g.setFont (juce::Font ((float) button.getHeight() / 2.0f));
    g.drawFittedText (button.getButtonText(), 0, 0, button.getWidth(), button.getHeight(), juce::Justification::centred, 1);
}
