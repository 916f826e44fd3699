#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

/** A rotary slider look that shows one of 301 pre-rendered pictures of the knob. */
class KnobImage : public juce::LookAndFeel_V3, public juce::Component
{
public:
    KnobImage();

    /** Chooses the frame that shows the given value; it is drawn at the slider's next repaint. */
    void updateImage (float value);

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height,
                           float sliderPosition, float startAngle, float endAngle, juce::Slider&) override;

    float minValue = 0.0f;
    float maxValue = 1.0f;
    float numFrames = 301.0f;

private:
    static constexpr int lastFrame = 300;

    juce::Image currentImage;
    std::array<juce::Image, lastFrame + 1> frames;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KnobImage)
};
