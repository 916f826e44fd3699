/*
 * Draws one screw head in three layers: a countersink recess around it from drawRecess, a domed
 * head filled with a radial gradient and ringed by a dark outline, then the cross cut drawn twice,
 * a faint light copy nudged down-right under the dark cut.
 */
#include "Screw.h"

#include "Recess.h"

void drawScrew (juce::Graphics& g, juce::Point<float> centre, float radius, float crossAngle)
{
    // A square of side 2 × radius centred on the point: radius 6 at (50, 50) spans 44 to 56 on
    // both axes.
    const auto head = juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre);

    // The countersink around the head.
    drawRecess (g, head.expanded (1.5f), radius + 1.5f, 2.0f, juce::Colour (0xff101012), juce::Colour (0xff1a1a1d));

    // A domed head lit from the upper left.
    g.setGradientFill ({ juce::Colour (0xff8a8c90), head.getX() + radius * 0.6f, head.getY() + radius * 0.5f,
                         juce::Colour (0xff2a2b2e), head.getRight(), head.getBottom(), true });
    g.fillEllipse (head);
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.drawEllipse (head, 1.0f);

    // The cross: a dark cut with a lit lower edge.
    juce::Path cross;
    const auto arm = radius * 0.62f, halfWidth = radius * 0.14f;
    cross.addRectangle (-arm, -halfWidth, arm * 2.0f, halfWidth * 2.0f);
    cross.addRectangle (-halfWidth, -arm, halfWidth * 2.0f, arm * 2.0f);
    // Non-zero winding keeps the square where the two bars overlap filled; even-odd would punch it
    // out as a hole.
    cross.setUsingNonZeroWinding (true);
    // The cross is built around the origin, so it is rotated first and only then moved to the
    // centre.
    const auto placement = juce::AffineTransform::rotation (crossAngle).translated (centre);

    g.setColour (juce::Colours::white.withAlpha (0.25f));
    // Only the sliver of this light copy that the dark cut does not cover shows, along its lower
    // and right edges.
    g.fillPath (cross, placement.translated (0.6f, 0.8f));
    g.setColour (juce::Colour (0xff0c0c0e));
    g.fillPath (cross, placement);
}
