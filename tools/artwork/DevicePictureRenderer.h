#pragma once

#include <juce_graphics/juce_graphics.h>

/** Renders the device picture: the brushed faceplate with its screen, slots and knob seats. */
juce::Image renderDevicePicture();
