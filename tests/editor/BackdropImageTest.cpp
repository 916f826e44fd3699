#include "PanelRig.h"

#include "editor/BackdropImage.h"
#include "support/ComponentRendering.h"
#include "support/ImageComparison.h"

namespace
{
/** The floor and the device picture drawn straight into an image, as without the cache. */
juce::Image drawnDirectly (FloorImage& floor, EffectBaseImage& device)
{
    juce::Image image (juce::Image::ARGB, floor.getWidth(), floor.getHeight(), true);
    juce::Graphics g (image);
    floor.paintEntireComponent (g, true);
    device.paintEntireComponent (g, true);
    return image;
}

TEST (BackdropImage, ShowsTheFloorAndTheDevicePictureAsDrawnDirectlyAtEverySize)
{
    juce::Component parent;
    FloorImage floor;
    EffectBaseImage device;
    parent.addAndMakeVisible (floor);
    parent.addAndMakeVisible (device);
    device.setCachedComponentImage (new BackdropImage (floor, device));
    device.setOpaque (true);

    for (const auto& size : { juce::Point<int> (1101, 540), juce::Point<int> (550, 270), juce::Point<int> (1200, 588) })
    {
        parent.setSize (size.x, size.y);
        floor.setBounds (parent.getLocalBounds());
        device.setBounds (parent.getLocalBounds());

        const auto cached = testsupport::renderComponent (parent);
        const auto direct = drawnDirectly (floor, device);
        // Only rounding may differ: the picture is blended into the floor once instead of each time.
        const auto difference = testsupport::largestChannelDifference (cached, direct);
        EXPECT_LE (difference, 1) << size.toString();

        if (difference > 1)
        {
            testsupport::writePng (cached, "backdrop-cached-" + juce::String (size.x));
            testsupport::writePng (direct, "backdrop-direct-" + juce::String (size.x));
        }
    }
}

using OpaqueChildren = testsupport::PanelRig;

TEST_F (OpaqueChildren, CoverEveryPixelTheyClaim)
{
    // What lies under an opaque child is not drawn, so each must paint its whole area.
    auto& p = open();
    p.buttonClicked (&p.eqViewButton);

    for (auto* child : p.getChildren())
    {
        if (! child->isOpaque())
            continue;

        // Drawn as the panel draws it: through its cached image, if it has one.
        juce::Image image (juce::Image::ARGB, child->getWidth(), child->getHeight(), true);
        {
            juce::Graphics g (image);
            if (auto* cached = child->getCachedComponentImage())
                cached->paint (g);
            else
                child->paintEntireComponent (g, false);
        }
        EXPECT_TRUE (testsupport::everyPixelHasAlpha (image, 255)) << child->getBounds().toString();
    }
}
} // namespace
