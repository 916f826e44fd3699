/*
 * Draws the floor and the device picture into one image at the physical pixel size, rebuilds it
 * only when the size changes or it was marked stale, and otherwise just scales the stored image
 * onto the screen.
 */
#include "editor/BackdropImage.h"

BackdropImage::BackdropImage (juce::Component& floorToDraw, juce::Component& deviceToDraw)
    : floor (floorToDraw)
    , device (deviceToDraw)
{
}

void BackdropImage::paint (juce::Graphics& g)
{
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto bounds = device.getLocalBounds();
    // The image is sized in physical pixels: a 400 by 300 device at scale 2 gives 800 by 600.
    const auto imageBounds = bounds * scale;

    if (image.isNull() || image.getBounds() != imageBounds)
    {
        // A zero-sized device still gets a one-pixel image.
        image = juce::Image (juce::Image::RGB, juce::jmax (1, imageBounds.getWidth()), juce::jmax (1, imageBounds.getHeight()), false);
        valid = false;
    }

    if (! valid)
    {
        juce::Graphics imageGraphics (image);
        // The pictures paint in their logical units.
        imageGraphics.addTransform (juce::AffineTransform::scale (scale));
        imageGraphics.fillAll (juce::Colours::black);
        floor.paintEntireComponent (imageGraphics, true);
        device.paintEntireComponent (imageGraphics, true);
        valid = true;
    }

    g.setOpacity (1.0f);
    // Scales back to logical size: 400 / 800 gives 0.5.
    g.drawImageTransformed (image,
                            juce::AffineTransform::scale ((float) bounds.getWidth() / (float) image.getWidth(),
                                                          (float) bounds.getHeight() / (float) image.getHeight()),
                            false);
}

bool BackdropImage::invalidateAll()
{
    valid = false;
    return true;
}

bool BackdropImage::invalidate (const juce::Rectangle<int>&)
{
    valid = false;
    return true;
}

void BackdropImage::releaseResources()
{
    image = {};
    valid = false;
}
