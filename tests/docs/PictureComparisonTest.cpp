// The docs test's picture comparison lets through what font rasterising changes in text and
// nothing else: a word drawn a pixel further on passes, a line drawn in a slightly other colour
// does not.

#include "support/ImageComparison.h"

#include <gtest/gtest.h>

namespace
{
/** A dark picture with a word and a thin frame, as the window draws them. */
juce::Image picture (float textX, juce::Colour frame)
{
    juce::Image image (juce::Image::RGB, 160, 60, true);
    juce::Graphics g (image);
    g.fillAll (juce::Colour (0xff0a0a0f));
    g.setColour (juce::Colour (0xffdcdcdc));
    g.setFont (juce::Font (16.0f));
    g.drawSingleLineText ("Feedback: 5", (int) textX, 30);
    g.setColour (frame);
    g.drawRoundedRectangle (4.0f, 4.0f, 150.0f, 50.0f, 6.0f, 1.5f);
    return image;
}

const juce::Colour frameColour { 0xff505050 };

TEST (PictureComparison, FindsNothingBetweenEqualPictures)
{
    EXPECT_EQ (testsupport::differenceBeyondRasterising (picture (20.0f, frameColour), picture (20.0f, frameColour)).pixels, 0);
}

TEST (PictureComparison, LetsTextMoveByAPixel)
{
    const auto moved = testsupport::differenceBeyondRasterising (picture (20.0f, frameColour), picture (21.0f, frameColour));
    EXPECT_EQ (moved.pixels, 0) << moved.area.toString();
}

TEST (PictureComparison, FindsTextMovedFurther)
{
    EXPECT_GT (testsupport::differenceBeyondRasterising (picture (20.0f, frameColour), picture (23.0f, frameColour)).pixels, 0);
}

TEST (PictureComparison, FindsAThinLineInAnotherColour)
{
    const auto recoloured = testsupport::differenceBeyondRasterising (picture (20.0f, frameColour), picture (20.0f, juce::Colour (0xff5a5050)));
    EXPECT_GT (recoloured.pixels, 100);
}

TEST (PictureComparison, LetsColoursRoundALevelOrTwoApart)
{
    EXPECT_EQ (testsupport::differenceBeyondRasterising (picture (20.0f, frameColour), picture (20.0f, juce::Colour (0xff525151))).pixels, 0);
}
} // namespace
