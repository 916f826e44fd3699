#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

/** The wood floor the device stands on, stretched over the whole panel. */
class FloorImage : public juce::Component
{
public:
    FloorImage();

    void paint (juce::Graphics&) override;
    void resized() override {}

    /** Colours that go with the floor; the panel's web link uses the second. */
    const std::array<juce::Colour, 5> palette { juce::Colour (0xff27374d), juce::Colour (0xff526d82), juce::Colour (0xff9db2bf),
                                                juce::Colour (0xffdde6ed), juce::Colour (0xffdde6ed) };

private:
    juce::Image image;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FloorImage)
};
