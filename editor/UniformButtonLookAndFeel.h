#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Text buttons with a solid rounded face in the button's own colour, darker while pressed. */
class UniformButtonLookAndFeel : public juce::LookAndFeel_V4
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isHighlighted, bool isDown) override;
};
