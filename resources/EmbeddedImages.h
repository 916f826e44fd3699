#pragma once

#include <juce_graphics/juce_graphics.h>

/** The artwork compiled into the plug-in, by resource number: 0 ... 300 the knob frames,
    302 the device picture, 303 the floor texture. */
namespace EmbeddedImages
{
constexpr int numKnobFrames = 301;
constexpr int devicePicture = 302;
constexpr int floorTexture = 303;

/** The bytes of one resource; empty for a number that names none. */
struct Resource
{
    const void* data = nullptr;
    int size = 0;
};

Resource get (int index);

/** The decoded image of one resource, shared through juce::ImageCache. */
juce::Image load (int index);

/** Decodes the resources first ... last that the image cache lacks, on two threads, and puts
    them in the cache, so that the load calls which follow find them there. */
void preload (int first, int last);
} // namespace EmbeddedImages
