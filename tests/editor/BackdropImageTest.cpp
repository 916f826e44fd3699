#include "PanelRig.h"

#include "editor/BackdropImage.h"
#include "support/ComponentRendering.h"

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

/** The largest difference of any colour channel between two images of one size. */
int largestDifference (const juce::Image& a, const juce::Image& b)
{
    int largest = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
            largest = juce::jmax (largest, std::abs (p.getRed() - q.getRed()), std::abs (p.getGreen() - q.getGreen()),
                                  std::abs (p.getBlue() - q.getBlue()));
        }
    return largest;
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
        EXPECT_LE (largestDifference (cached, direct), 1) << size.toString();

        if (HasFailure())
        {
            testsupport::writePng (cached, "backdrop-cached");
            testsupport::writePng (direct, "backdrop-direct");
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
        juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
        auto covered = true;
        for (int y = 0; y < image.getHeight() && covered; ++y)
            for (int x = 0; x < image.getWidth() && covered; ++x)
                covered = pixels.getPixelColour (x, y).getAlpha() == 255;
        EXPECT_TRUE (covered) << child->getBounds().toString();
    }
}
} // namespace
