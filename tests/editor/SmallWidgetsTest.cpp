/*
 * Checks four small editor components by painting them. recordPaint paints a component into a
 * RecordingContext and returns the images it was asked to draw. drawnArea maps each image's bounds
 * through its recorded transform to where it landed. The floor and effect-base tests assert on
 * those drawn areas, the dark-layer test checks hit testing and one rendered pixel, and the
 * menu-bar test samples rendered pixels.
 */
#include "RecordingContext.h"

#include "editor/DarkLayer.h"
#include "editor/EffectBaseImage.h"
#include "editor/FloorImage.h"
#include "editor/MenuBarBackground.h"
#include "support/ComponentRendering.h"

#include <gtest/gtest.h>

namespace
{
// Paints the whole component, children included, into a transparent ARGB image of its own size
// through the recording context. The test therefore sees every drawImage call with its transform
// instead of pixels.
std::vector<RecordingContext::DrawnImage> recordPaint (juce::Component& component)
{
    juce::Image target (juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
    RecordingContext context (target);
    juce::Graphics g (context);
    component.paintEntireComponent (g, false);
    return context.drawnImages;
}

juce::Rectangle<float> drawnArea (const RecordingContext::DrawnImage& drawn)
{
    // Example: a 581 x 777 image with scale 1101/581 by 540/777 and no offset lands on (0, 0,
    // 1101, 540), which is what the floor test expects.
    return drawn.image.getBounds().toFloat().transformedBy (drawn.transform);
}

TEST (FloorImage, StretchesTheTextureOverTheWholePanel)
{
    FloorImage floor;
    floor.setBounds (0, 0, 1101, 540);
    const auto drawn = recordPaint (floor);

    ASSERT_EQ (drawn.size(), 1u);
    EXPECT_EQ (drawn.front().image.getBounds(), juce::Rectangle<int> (581, 777));
    // The x scale is panel width over image width and the y scale is panel height over image
    // height, so the texture is stretched and not cropped, and the single drawn image rules out
    // tiling.
    EXPECT_NEAR (drawn.front().transform.mat00, 1101.0f / 581.0f, 1.0e-4f);
    EXPECT_NEAR (drawn.front().transform.mat11, 540.0f / 777.0f, 1.0e-4f);
    EXPECT_EQ (drawnArea (drawn.front()).toNearestInt(), juce::Rectangle<int> (0, 0, 1101, 540));
}

TEST (FloorImage, CarriesItsPalette)
{
    const FloorImage floor;
    EXPECT_EQ (floor.palette[1], juce::Colour (0xff526d82));
}

struct PlacementCase
{
    const char* name;
    int width, height;
    float x, y, w, h;
};

class EffectBasePlacement : public ::testing::TestWithParam<PlacementCase>
{
};

// The picture is scaled uniformly by the smaller of the two fits and centred in the box. One axis
// fills the box and the other leaves equal bands.
TEST_P (EffectBasePlacement, FitsThePictureCentredInTheBox)
{
    const auto& c = GetParam();
    EffectBaseImage base;
    base.setSize (c.width, c.height);
    const auto drawn = recordPaint (base);

    ASSERT_EQ (drawn.size(), 1u);
    const auto area = drawnArea (drawn.front());
    // Worked for 1101 x 540: the scale is 990/1582, so the height is 704 x 0.6258 = 440.6 and y =
    // 32 + (486 - 440.6) / 2 = 54.7. For 400 x 800 the scale is 360/1582, giving a height of 160.2
    // and y = 48 + 279.9 = 327.9.
    EXPECT_NEAR (area.getX(), c.x, 0.05f);
    EXPECT_NEAR (area.getY(), c.y, 0.05f);
    EXPECT_NEAR (area.getWidth(), c.w, 0.05f);
    EXPECT_NEAR (area.getHeight(), c.h, 0.05f);
}

// 1101 x 540: box (55, 32, 990, 486), scale min (990/1582, 486/704); 400 x 800: box (20, 48, 360, 720),
// the picture spans its width and leaves empty bands above and below.
INSTANTIATE_TEST_SUITE_P (Sizes, EffectBasePlacement,
                          ::testing::Values (PlacementCase { "editorAtDefaultSize", 1101, 540, 55.0f, 54.7f, 990.0f, 440.6f },
                                             PlacementCase { "tallerThanWide", 400, 800, 20.0f, 327.9f, 360.0f, 160.2f }),
                          [] (const auto& row) { return std::string (row.param.name); });

TEST (DarkLayer, DimsEverythingAndTakesTheClicks)
{
    juce::Component panel;
    juce::TextButton below;
    DarkLayer layer;
    panel.setSize (200, 100);
    panel.setVisible (true);
    below.setBounds (10, 10, 50, 30);
    layer.setBounds (panel.getLocalBounds());
    panel.addAndMakeVisible (below);
    panel.addAndMakeVisible (layer);

    // The layer is added after the button and covers the whole panel. Hit testing at a point over
    // the button therefore returns the layer, so it takes the clicks meant for what lies beneath.
    EXPECT_EQ (panel.getComponentAt (20, 20), &layer);
    // Renders the layer alone and samples its middle, so the colour checked is the layer's own
    // fill, not a blend with the panel.
    EXPECT_EQ (testsupport::renderComponent (layer).getPixelAt (100, 50), juce::Colour (0xcc000000));
}

TEST (MenuBarBackground, IsOpaqueBlack)
{
    MenuBarBackground background;
    background.setSize (300, 24);
    const auto image = testsupport::renderComponent (background);

    // Samples a corner, the middle and the opposite corner; (299, 23) is width - 1 and height - 1,
    // the bottom-right pixel.
    for (auto [x, y] : { std::pair { 0, 0 }, { 150, 12 }, { 299, 23 } })
        EXPECT_EQ (image.getPixelAt (x, y), juce::Colour (0xff000000));
}
} // namespace
