#pragma once

#include <juce_graphics/juce_graphics.h>

/** What the displays share in their look. */
namespace DisplayStyle
{
/** The near-black every display paints on; the device picture's screen uses it too, so the
    displays blend into it. */
inline const juce::Colour background { 0xff0a0a0f };

/** The echo display's colours for the left and the right echoes until a theme changes them; the
    app icon shows its echoes in them too. */
inline const juce::Colour defaultLeftEcho { 0xff0ae646 }; // green
inline const juce::Colour defaultRightEcho { 0xff70e6ec }; // light cyan

/** The displays' strokes: mitred joints, butt ends. */
inline juce::PathStrokeType stroke (float thickness)
{
    return juce::PathStrokeType (thickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt);
}
} // namespace DisplayStyle
