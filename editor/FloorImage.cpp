/*
 * Loads the embedded floor texture and paints it stretched to fit the component's bounds, skipping
 * an invalid image.
 */
#include "FloorImage.h"

#include "resources/EmbeddedImages.h"

FloorImage::FloorImage()
    : image (EmbeddedImages::load (EmbeddedImages::floorTexture))
{
}

void FloorImage::paint (juce::Graphics& g)
{
    if (image.isValid())
        g.drawImage (image, getBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
}
