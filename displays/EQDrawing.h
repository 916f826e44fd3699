#pragma once

#include "engine/PluginProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The filter response display: the echo path's high-pass and low-pass magnitude on log-frequency and dB axes. */
class EQDrawing : public juce::Component
    , public juce::Button::Listener
    , private juce::TextEditor::Listener
{
public:
    explicit EQDrawing (VantoroAudioProcessor&);

    void paint (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;
    void buttonClicked (juce::Button*) override;

    /** Recolours the curve (a theme's colour) and repaints; its glow and cutoff markers follow
        in colours derived from it, which for the default curve colour are the default ones. */
    void setCurveColour (juce::Colour curve);

    static inline const juce::Colour defaultCurveColour { 0xffc882ff }; // light purple

private:
    void drawLevelGrid (juce::Graphics&) const;
    void drawResponse (juce::Graphics&, float highPass, float lowPass) const;
    void drawFrequencyGrid (juce::Graphics&) const;
    float xForFrequency (float frequency) const;
    float yForResponse (float frequency, float highPass, float lowPass) const;

    VantoroAudioProcessor& processor;

    juce::Colour curveColour = defaultCurveColour;
    juce::Colour glowColour;
    juce::Colour markerColour;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EQDrawing)
};
