/*
 * Fills each text button's whole bounds with a rounded rectangle in the colour the button passes
 * in, shaded by its state.
 */
#include "UniformButtonLookAndFeel.h"

namespace
{
constexpr float cornerSize = 4.0f;
}

void UniformButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                                                     bool isHighlighted, bool isDown)
{
    auto face = backgroundColour;

    // Pressed is checked first, so a pressed button under the mouse is darkened rather than
    // brightened.
    if (isDown)
        face = face.darker (0.2f);
    else if (isHighlighted)
        face = face.brighter (0.1f);

    g.setColour (face);
    g.fillRoundedRectangle (0.0f, 0.0f, (float) button.getWidth(), (float) button.getHeight(), cornerSize);
}
