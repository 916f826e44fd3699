#pragma once

#include "support/ColourPicking.h"
#include "support/ComponentRendering.h"
#include "themes/ThemeColours.h"

#include <gtest/gtest.h>

#include <ostream>

/** Shows a theme in a failed check as its three colours. */
inline void PrintTo (const ThemeColours& colours, std::ostream* out)
{
    *out << "{ left " << colours.left.toString() << ", right " << colours.right.toString() << ", eq " << colours.eq.toString() << " }";
}

namespace themetest
{
/** A display as it would show at full opacity: the overlays are painted faded out until a drag. */
inline juce::Image renderOpaque (juce::Component& component) { return testsupport::renderComponent (component, true); }

/** How many pixels of an image are clearly of a colour's hue (within 4 degrees), bright and
    saturated enough to be told apart from the displays' greys. */
inline int pixelsOfHue (const juce::Image& image, juce::Colour colour)
{
    int count = 0;
    for (int y = 0; y < image.getHeight(); ++y)
    {
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto pixel = image.getPixelAt (x, y);
            const auto hueDistance = std::abs (pixel.getHue() - colour.getHue());
            if (juce::jmin (hueDistance, 1.0f - hueDistance) < 4.0f / 360.0f && pixel.getSaturation() > 0.5f && pixel.getBrightness() > 0.4f)
                ++count;
        }
    }
    return count;
}
} // namespace themetest
