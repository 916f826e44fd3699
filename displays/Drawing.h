#pragma once

#include "engine/PluginProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The printed panel face laid over the main panel: titles, captions, frames and the state words. */
class Drawing : public juce::Component
    , public juce::Button::Listener
    , private juce::TextEditor::Listener
{
public:
    explicit Drawing (VantoroAudioProcessor&);

    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void buttonClicked (juce::Button*) override;

    /** Copies the shown settings; raises timeSignatureChanged when the host's signature moved. */
    void updateParameters();

    void drawRoundedBoxWithTopGap (juce::Graphics&, float x, float y, float width, float height, float gapWidth, juce::Colour);

    bool delayDisplaySelected = true;
    bool eqDisplaySelected = false;
    const juce::Colour onColour { 0xffffffff };
    const juce::Colour offColour { 0xff969696 };

    /** Raised by updateParameters, cleared by the owner once it has refreshed the echo display. */
    bool timeSignatureChanged = false;

private:
    void drawWord (juce::Graphics&, const juce::String& text, float left, float top, int height) const;
    void drawFrames (juce::Graphics&);
    void drawBracket (juce::Graphics&) const;
    void drawStateWords (juce::Graphics&) const;
    void drawStatus (juce::Graphics&) const;
    juce::Colour stateColour (bool active) const;

    VantoroAudioProcessor& processor;

    bool leftMuted = false;
    bool rightMuted = false;
    bool inBpmMode = false;
    bool effectOn = false;
    std::int32_t bpmKnobSelection = 0;
    bool pingPong = false;
    float hostBpm = 0.0f;
    // Seeded from the processor so the first copy reports no change.
    float hostTimeSigNumerator;
    float hostTimeSigDenominator;
    float previousTimeSigNumerator = 0.0f;
    float previousTimeSigDenominator = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Drawing)
};
