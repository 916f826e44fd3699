#include "EmbeddedImages.h"

#include <VantoroArtwork.h>

#include <thread>
#include <vector>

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

namespace
{
// The key juce::ImageCache::getFromMemory files an image under: the address of its bytes.
juce::int64 cacheKey (const Resource& resource)
{
    return (juce::int64) (juce::pointer_sized_int) resource.data;
}

juce::Image decode (const Resource& resource)
{
    return juce::ImageFileFormat::loadFrom (resource.data, (size_t) resource.size);
}
} // namespace

// Decoding the knob strip is most of the time it takes to open the editor, and PNG decoding
// needs no shared state, so the work is dealt out round-robin to this thread and helpers, one
// per core. Only the calling thread touches the cache.
void preload (int first, int last)
{
    std::vector<Resource> missing;
    for (int index = first; index <= last; ++index)
        if (const auto resource = get (index); resource.data != nullptr && juce::ImageCache::getFromHashCode (cacheKey (resource)).isNull())
            missing.push_back (resource);

    if (missing.empty())
        return;

    std::vector<juce::Image> decoded (missing.size());
    const auto workers = (size_t) juce::jlimit (1, 8, juce::SystemStats::getNumCpus());
    const auto decodeShare = [&missing, &decoded, workers] (size_t worker)
    {
        for (auto i = worker; i < missing.size(); i += workers)
            decoded[i] = decode (missing[i]);
    };

    std::vector<std::thread> helpers;
    for (size_t worker = 1; worker < workers; ++worker)
        helpers.emplace_back (decodeShare, worker);
    decodeShare (0);
    for (auto& helper : helpers)
        helper.join();

    for (size_t i = 0; i < missing.size(); ++i)
        if (decoded[i].isValid())
            juce::ImageCache::addImageToCache (decoded[i], cacheKey (missing[i]));
}
} // namespace EmbeddedImages
