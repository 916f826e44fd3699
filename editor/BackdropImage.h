#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The floor and the device picture drawn once, at the window's current size and pixel scale,
    into one opaque image that every frame then copies. Neither picture changes between frames,
    and resampling both at every frame would cost more than everything else the panel draws.

    Installed as the device picture's cached image; the device picture is then opaque, so the
    floor beneath it is not painted on its own. */
class BackdropImage : public juce::CachedComponentImage
{
public:
    BackdropImage (juce::Component& floor, juce::Component& device);

    void paint (juce::Graphics&) override;
    bool invalidateAll() override;
    bool invalidate (const juce::Rectangle<int>&) override;
    void releaseResources() override;

private:
    juce::Component& floor;
    juce::Component& device;
    juce::Image image;
    bool valid = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BackdropImage)
};
