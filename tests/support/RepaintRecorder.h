#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace testsupport
{
/** Collects the areas a component and its children ask to have repainted, as a window collects
    them until it paints; nothing is painted through it. */
class RepaintRecorder : public juce::CachedComponentImage
{
public:
    explicit RepaintRecorder (juce::Component& c)
        : component (c)
    {
    }

    void paint (juce::Graphics&) override {}
    bool invalidateAll() override
    {
        asked.add (component.getLocalBounds());
        return false;
    }
    bool invalidate (const juce::Rectangle<int>& area) override
    {
        asked.add (area);
        return false;
    }
    void releaseResources() override {}

    juce::RectangleList<int> asked;

private:
    juce::Component& component;
};
} // namespace testsupport
