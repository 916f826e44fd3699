#pragma once

#include <juce_graphics/juce_graphics.h>

/** An opaque dark brushed-metal texture: long horizontal streaks and fine grain. */
juce::Image renderBrushedMetal (int width, int height, juce::Colour base);
