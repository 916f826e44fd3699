#pragma once

#include <juce_graphics/juce_graphics.h>

/** What the displays share in their look. */
namespace DisplayStyle
{
/** The near-black every display paints on; the device picture's screen uses it too, so the
    displays blend into it. */
inline const juce::Colour background { 0xff0a0a0f };

/** The displays' strokes: mitred joints, butt ends. */
inline juce::PathStrokeType stroke (float thickness)
{
    return juce::PathStrokeType (thickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt);
}
} // namespace DisplayStyle
