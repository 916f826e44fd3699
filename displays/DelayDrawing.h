#pragma once

#include "displays/DisplayStyle.h"
#include "engine/PluginProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

/** The echo display: one bar of the host's time signature with every echo drawn as a bell-shaped peak. */
class DelayDrawing : public juce::Component
    , public juce::Button::Listener
    , private juce::TextEditor::Listener
{
public:
    explicit DelayDrawing (VantoroAudioProcessor&);

    void paint (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;
    void buttonClicked (juce::Button*) override;

    /** Copies the shown settings and recomputes the echo levels; call after any of them changed. */
    void updateData();

    void drawSingleCurve (juce::Graphics&, float panelWidth, float panelHeight, float centreX, float amplitude, float curveWidth, juce::Colour);

    /** Recolours the left and right echoes (a theme's colours) and repaints. */
    void setColours (juce::Colour left, juce::Colour right);

    static inline const juce::Colour defaultLeftColour = DisplayStyle::defaultLeftEcho;
    static inline const juce::Colour defaultRightColour = DisplayStyle::defaultRightEcho;

private:
    static constexpr size_t kMaxEchoes = 1000;

    float echoesPerBar() const;
    float echoesPerBarInTempoMode() const;
    void drawGrid (juce::Graphics&) const;

    VantoroAudioProcessor& processor;

    std::array<float, kMaxEchoes> leftEchoLevels {};
    std::array<float, kMaxEchoes> rightEchoLevels {};
    juce::Colour leftColour = defaultLeftColour;
    juce::Colour rightColour = defaultRightColour;

    float level = 0.0f;
    float feedback = 0.0f;
    bool leftMuted = false;
    bool rightMuted = false;
    float leftLevel = 0.0f;
    float rightLevel = 0.0f;
    bool pingPong = false;
    int beatsPerBar = 1;
    int beatUnit = 4;
    bool inBpmMode = false;
    float bpmKnobSelection = 0.0f;
    float time = 0.0f;
    float hostBpm = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DelayDrawing)
};
