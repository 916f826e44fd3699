#include "Recess.h"

void drawRecess (juce::Graphics& g, juce::Rectangle<float> area, float cornerSize, float depth,
                 juce::Colour floorTop, juce::Colour floorBottom)
{
    juce::Path hole;
    hole.addRoundedRectangle (area, cornerSize);

    // The lip: dark above and left where the edge faces away from the light, lit below and right.
    g.setGradientFill ({ juce::Colours::black.withAlpha (0.55f), area.getX(), area.getY(),
                         juce::Colours::white.withAlpha (0.16f), area.getRight(), area.getBottom(), false });
    g.strokePath (hole, juce::PathStrokeType (2.0f));

    g.setGradientFill ({ floorTop, 0.0f, area.getY(), floorBottom, 0.0f, area.getBottom(), false });
    g.fillPath (hole);

    // The wall's shadow: the plate around the hole, shifted down-right and blurred, seen through it.
    juce::Graphics::ScopedSaveState state (g);
    g.reduceClipRegion (hole);
    juce::Path plate;
    plate.addRectangle (area.expanded (depth * 4.0f));
    plate.addPath (hole);
    plate.setUsingNonZeroWinding (false);
    juce::DropShadow (juce::Colours::black.withAlpha (0.85f), juce::roundToInt (depth * 1.5f),
                      { juce::roundToInt (depth * 0.5f), juce::roundToInt (depth * 0.8f) })
        .drawForPath (g, plate);
}

void drawCastShadow (juce::Graphics& g, const juce::Path& outline, float height, float strength)
{
    juce::DropShadow (juce::Colours::black.withAlpha (strength), juce::roundToInt (height * 2.5f),
                      { juce::roundToInt (height * 0.6f), juce::roundToInt (height) })
        .drawForPath (g, outline);
}
