#pragma once

#include <juce_graphics/juce_graphics.h>

/** Draws a countersunk cross-head screw seen from the front, its cross turned by the given angle. */
void drawScrew (juce::Graphics& g, juce::Point<float> centre, float radius, float crossAngle);
