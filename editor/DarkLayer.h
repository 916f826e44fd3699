#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A translucent black sheet that dims the panel and swallows its clicks while a dialog is open. */
class DarkLayer : public juce::Component
{
public:
    DarkLayer() = default;

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xcc000000)); }
    void resized() override {}

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DarkLayer)
};
