#pragma once

#include <juce_graphics/juce_graphics.h>

/** Draws a rounded hole pressed into the faceplate: its floor, the shadow the upper-left wall
    casts into it, and the lit lower lip. */
void drawRecess (juce::Graphics& g, juce::Rectangle<float> area, float cornerSize, float depth,
                 juce::Colour floorTop, juce::Colour floorBottom);

/** Draws the soft shadow an object of the given outline casts on the faceplate below-right of it. */
void drawCastShadow (juce::Graphics& g, const juce::Path& outline, float height, float strength);
