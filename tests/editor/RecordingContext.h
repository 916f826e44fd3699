/*
 * A software renderer that records each drawImage call, keeping the image and its transform in
 * drawnImages, and then draws it as usual. Tests can read back which images were painted and
 * where.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** A software renderer that also remembers every image drawn through it and where. */
class RecordingContext : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    struct DrawnImage
    {
        juce::Image image;
        juce::AffineTransform transform;
    };

    explicit RecordingContext (const juce::Image& target) : juce::LowLevelGraphicsSoftwareRenderer (target) {}

    /* The call is recorded before drawing, so the list follows drawing order. */
    void drawImage (const juce::Image& image, const juce::AffineTransform& transform) override
    {
        drawnImages.push_back ({ image, transform });
        juce::LowLevelGraphicsSoftwareRenderer::drawImage (image, transform);
    }

    /* Nothing here clears the list, so it grows for the whole life of the context. */
    std::vector<DrawnImage> drawnImages;
};
