#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The stereo width strip: two bars set apart by the width, a glow between them and drifting sparks. */
class WidthDrawing : public juce::Component
    , public juce::Button::Listener
    , private juce::TextEditor::Listener
{
public:
    /** One drifting particle; the owner advances it every tick. */
    struct Spark
    {
        float row;
        float progress;
        float speed;
        bool fromLeft;
    };

    WidthDrawing();

    void paint (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;
    void buttonClicked (juce::Button*) override;

    float widthValue = 1.0f;
    juce::Random sparkRandom;
    juce::Array<Spark> sparks;

private:
    /** Where the bars and glows sit for the current size and width. */
    struct Geometry
    {
        float centre, barWidth, spread, left, right;
    };

    Geometry geometry() const;
    void drawSpark (juce::Graphics&, const Spark&, const Geometry&);
    void fillDot (juce::Graphics&, juce::Rectangle<float>);

    juce::Path dot; // reused by fillDot, so painting allocates no path per dot

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WidthDrawing)
};
