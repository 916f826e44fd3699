#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Text-only buttons for the menu bar: near-white text, no face, the same in every state. */
class MenuButtonLF : public juce::LookAndFeel_V4
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool) override {}
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isHighlighted, bool isDown) override;
};
