#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The opaque black strip behind the menu bar's buttons. */
class MenuBarBackground : public juce::Component
{
public:
    MenuBarBackground() = default;

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }
    void resized() override {}

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MenuBarBackground)
};
