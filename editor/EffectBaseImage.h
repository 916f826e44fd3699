#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The device picture, fitted and centred in a box that leaves margins round it. */
class EffectBaseImage : public juce::Component
{
public:
    EffectBaseImage();

    void paint (juce::Graphics&) override;
    void resized() override {}

private:
    const float fillFraction = 0.9f;
    juce::Image picture;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EffectBaseImage)
};
