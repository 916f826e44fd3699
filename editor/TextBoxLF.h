#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Label editors that show only their text: no background, no outline. */
class TextBoxLF : public juce::LookAndFeel_V4
{
public:
    void fillTextEditorBackground (juce::Graphics& g, int, int, juce::TextEditor&) override { g.fillAll (juce::Colour (0x00ffff00)); }
    void drawTextEditorOutline (juce::Graphics&, int, int, juce::TextEditor&) override {}
};
