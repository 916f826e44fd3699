#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace benchsupport
{
/** Paints a component and its children into an image, as a repaint of the whole window would. */
inline void paintWhole (juce::Component& component, juce::Image& target)
{
    juce::Graphics g (target);
    component.paintEntireComponent (g, false);
}

/** Drops every decoded image nobody holds, so the next load decodes again. */
inline void forgetDecodedImages()
{
    juce::ImageCache::releaseUnusedImages();
}
} // namespace benchsupport
