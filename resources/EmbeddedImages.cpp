#include "EmbeddedImages.h"

#include <VantoroArtwork.h>

namespace EmbeddedImages
{
Resource get (int index)
{
    if (index == devicePicture)
        return { VantoroArtwork::device_png, VantoroArtwork::device_pngSize };

    if (index == floorTexture)
        return { VantoroArtwork::floor_png, VantoroArtwork::floor_pngSize };

    if (index < 0 || index >= numKnobFrames)
        return {};

    const auto name = "knob_" + juce::String (index).paddedLeft ('0', 3) + "_png";
    Resource resource;
    resource.data = VantoroArtwork::getNamedResource (name.toRawUTF8(), resource.size);
    return resource;
}

juce::Image load (int index)
{
    const auto resource = get (index);
    return resource.data != nullptr ? juce::ImageCache::getFromMemory (resource.data, resource.size) : juce::Image();
}
} // namespace EmbeddedImages
