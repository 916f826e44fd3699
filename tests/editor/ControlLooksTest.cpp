/*
 * Each test draws one control part through a look-and-feel class into a cleared ARGB image and
 * checks the pixels: where the ink lies, which colours appear, or whether two drawings match
 * exactly. The helpers draw and inkBounds are shared by every group. Menu items are measured
 * against the highlight colour, and the other parts against transparent black.
 */
#include "editor/MenuButtonLF.h"
#include "editor/MenuLookAndFeel.h"
#include "editor/TextBoxLF.h"
#include "editor/UniformButtonLookAndFeel.h"
#include "support/ComponentRendering.h"
#include "support/ImageComparison.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// The image starts cleared to transparent black, so any pixel the painter does not touch stays
// that way, and inkBounds can treat it as background.
juce::Image draw (int width, int height, const std::function<void (juce::Graphics&)>& painter)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);
    painter (g);
    return image;
}

/** The smallest rectangle holding every pixel that differs from the given background. */
juce::Rectangle<int> inkBounds (const juce::Image& image, juce::Colour background)
{
    // The first differing pixel starts the rectangle, and later ones widen it. If nothing differs,
    // the rectangle stays empty, which the tests read as nothing drawn.
    juce::Rectangle<int> bounds;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y) != background)
                bounds = bounds.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : bounds.getUnion ({ x, y, 1, 1 });

    return bounds;
}

using testsupport::samePixels;

// This is the fill that drawMenuItem is expected to paint behind a highlighted item. Measuring
// against it counts only the text as ink.
const juce::Colour highlight { 0xff526d82 };

// The arguments mean: not a separator, active, highlighted and ticked as given, no submenu, the
// text, the shortcut "Ctrl+S", and no icon or text colour.
juce::Image drawMenuItem (int width, int height, const juce::String& text, bool highlighted, bool ticked)
{
    MenuLookAndFeel look;
    return draw (width, height, [&] (juce::Graphics& g)
                 { look.drawPopupMenuItem (g, { width, height }, false, true, highlighted, ticked, false, text, "Ctrl+S", nullptr, nullptr); });
}

TEST (MenuLookAndFeel, TextSitsTenPixelsInsideAThirtyPixelItem)
{
    // With ten-pixel insets on a 200-wide item, the text may occupy x 10 to 190. The long name
    // must be cut short, so its ellipsis ends between 170 and 190.
    const auto image = drawMenuItem (200, 30, "Load a very long preset name that cannot fit in one row", true, false);
    const auto ink = inkBounds (image, highlight);

    // The text starts at the inset, is centred on the item, and its ellipsis stops at the right inset.
    EXPECT_GE (ink.getX(), 10);
    EXPECT_LE (ink.getX(), 12);
    EXPECT_LE (ink.getRight(), 190);
    EXPECT_GE (ink.getRight(), 170);
    // The item is 30 pixels high, so centred text has its middle near y = 15.
    EXPECT_NEAR (ink.getCentreY(), 15, 2);

    // The image is written only on failure, so it can be inspected.
    if (HasFailure())
        testsupport::writePng (image, "menu-item-30");
}

TEST (MenuLookAndFeel, ItemsOfTwentyPixelsOrLessShowNoText)
{
    // Both heights are expected to leave only the highlight fill, with no pixel of text.
    for (auto height : { 20, 12 })
        EXPECT_TRUE (inkBounds (drawMenuItem (200, height, "Factory", true, false), highlight).isEmpty()) << height;
}

TEST (MenuLookAndFeel, TickedItemsLookLikeUntickedOnes)
{
    // Ticking must change no pixel, whether or not the item is highlighted.
    EXPECT_TRUE (samePixels (drawMenuItem (200, 30, "Slapback", false, true), drawMenuItem (200, 30, "Slapback", false, false)));
    EXPECT_TRUE (samePixels (drawMenuItem (200, 30, "Slapback", true, true), drawMenuItem (200, 30, "Slapback", true, false)));
}

TEST (MenuLookAndFeel, SeparatorIsAGreyLineAcrossTheMiddle)
{
    MenuLookAndFeel look;
    const auto image = draw (100, 9, [&] (juce::Graphics& g)
                             { look.drawPopupMenuItem (g, { 100, 9 }, true, true, true, false, false, "ignored", {}, nullptr, nullptr); });

    // A one-pixel line centred on y = 4 covers half of the rows above and below that edge.
    EXPECT_EQ (inkBounds (image, juce::Colours::transparentBlack), juce::Rectangle<int> (0, 3, 100, 2));
    // The red channel of the centre row must match grey's to within one level.
    EXPECT_NEAR (image.getPixelAt (50, 4).getRed(), juce::Colours::grey.getRed(), 1);
    EXPECT_NEAR (image.getPixelAt (50, 3).getAlpha() + image.getPixelAt (50, 4).getAlpha(), 255, 2);
}

TEST (MenuLookAndFeel, BackgroundIsFlat)
{
    MenuLookAndFeel look;
    const auto image = draw (80, 40, [&] (juce::Graphics& g) { look.drawPopupMenuBackground (g, 80, 40); });

    // Two corners and the centre are sampled, and each must hold the same opaque colour.
    for (auto [x, y] : { std::pair { 0, 0 }, { 40, 20 }, { 79, 39 } })
        EXPECT_EQ (image.getPixelAt (x, y), juce::Colour (0xff283237));
}

struct FaceCase
{
    const char* name;
    bool highlighted, down;
    // This is the ARGB colour expected at the centre, near the right edge and near the top of the
    // face.
    juce::uint32 face;
};

void PrintTo (const FaceCase& c, std::ostream* os) { *os << c.name; }

class UniformButtonFace : public ::testing::TestWithParam<FaceCase>
{
};

TEST_P (UniformButtonFace, FollowsTheButtonState)
{
    const auto& c = GetParam();
    UniformButtonLookAndFeel look;
    juce::TextButton button ("OK");
    button.setSize (80, 24);
    const auto image = draw (80, 24, [&] (juce::Graphics& g)
                             { look.drawButtonBackground (g, button, juce::Colour (0xff27374d), c.highlighted, c.down); });

    EXPECT_EQ (image.getPixelAt (40, 12), juce::Colour (c.face));
    EXPECT_EQ (image.getPixelAt (78, 12), juce::Colour (c.face));
    EXPECT_EQ (image.getPixelAt (40, 1), juce::Colour (c.face));
    // Every other sample expects an opaque face, so a see-through top-left pixel shows the corner
    // is cut off.
    EXPECT_LT (image.getPixelAt (0, 0).getAlpha(), 255); // rounded corner
}

// Both pressed cases expect the same colour, so being pressed outranks being under the mouse.
INSTANTIATE_TEST_SUITE_P (States, UniformButtonFace,
                          ::testing::Values (FaceCase { "atRest", false, false, 0xff27374d },
                                             FaceCase { "underTheMouse", true, false, 0xff3a495d },
                                             FaceCase { "pressed", false, true, 0xff202d40 },
                                             FaceCase { "pressedUnderTheMouse", true, true, 0xff202d40 }),
                          [] (const auto& row) { return std::string (row.param.name); });

juce::Image drawMenuButton (juce::TextButton& button, MenuButtonLF& look, bool highlighted)
{
    return draw (button.getWidth(), button.getHeight(), [&] (juce::Graphics& g)
                 {
                     // Red is passed as the background colour. The test then expects a transparent
                     // pixel at (2, 2), so the colour must not be filled in.
                     look.drawButtonBackground (g, button, juce::Colours::red, highlighted, false);
                     look.drawButtonText (g, button, highlighted, false); });
}

TEST (MenuButtonLF, DrawsOnlyHalfHeightNearWhiteTextInEveryState)
{
    MenuButtonLF look;
    juce::TextButton button ("Presets");
    button.setSize (120, 24);
    const auto atRest = drawMenuButton (button, look, false);
    const auto ink = inkBounds (atRest, juce::Colours::transparentBlack);

    // Highlighting must change no pixel of the menu button.
    EXPECT_TRUE (samePixels (atRest, drawMenuButton (button, look, true)));
    EXPECT_EQ (atRest.getPixelAt (2, 2), juce::Colours::transparentBlack);
    // On a 24-pixel button, ink 7 to 12 pixels high is about half the height.
    EXPECT_LE (ink.getHeight(), 12);
    EXPECT_GE (ink.getHeight(), 7);
    EXPECT_NEAR (ink.getCentreX(), 60, 2);

    // The most opaque pixel of the text is taken, and it must carry exactly the near-white colour.
    auto brightest = juce::Colours::transparentBlack;

    for (int y = ink.getY(); y < ink.getBottom(); ++y)
        for (int x = ink.getX(); x < ink.getRight(); ++x)
            if (atRest.getPixelAt (x, y).getAlpha() > brightest.getAlpha())
                brightest = atRest.getPixelAt (x, y);

    EXPECT_EQ (brightest, juce::Colour (0xfffafafc));
}

TEST (TextBoxLF, LeavesOnlyTheText)
{
    TextBoxLF look;
    juce::TextEditor editor;
    editor.setSize (100, 20);
    const auto image = draw (100, 20, [&] (juce::Graphics& g)
                             {
                                 look.fillTextEditorBackground (g, 100, 20, editor);
                                 look.drawTextEditorOutline (g, 100, 20, editor); });

    // Neither the background nor the outline may leave any pixel drawn.
    EXPECT_TRUE (inkBounds (image, juce::Colours::transparentBlack).isEmpty());
}
} // namespace
