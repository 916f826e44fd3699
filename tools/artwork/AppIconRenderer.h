#pragma once

#include <juce_graphics/juce_graphics.h>

/** Draws the app icon at size x size pixels: a small faceplate whose screen shows ping-pong
    echoes fading away. Each size is drawn for itself, not scaled from another. */
juce::Image renderAppIcon (int size);
