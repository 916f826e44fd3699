// The displays' colour setters: what a theme changes in the echo and filter displays, and that
// their default colours draw exactly as a display that was never given a theme.

#include "ThemeTestSupport.h"

#include "displays/DelayDrawing.h"
#include "displays/EQDrawing.h"
#include "support/GraphicsRecorder.h"
#include "support/ImageComparison.h"

namespace
{
constexpr int kWidth = 594;
constexpr int kHeight = 172;

using testsupport::samePixels;

juce::Image render (juce::Component& display)
{
    display.setSize (kWidth, kHeight);
    return testsupport::renderComponent (display);
}

/** The colours of the echo peaks' gradient fills, made opaque, in the order they were drawn. */
std::vector<juce::Colour> peakColours (DelayDrawing& display)
{
    std::vector<juce::Colour> colours;
    for (const auto& fill : testsupport::recordPaint (display, kWidth, kHeight).fills)
        if (fill.fill.isGradient())
            colours.push_back (fill.fill.gradient->getColour (0).withAlpha (1.0f));
    return colours;
}

class ThemeColoursOnDisplays : public ::testing::Test
{
protected:
    ThemeColoursOnDisplays()
    {
        processor.HostTimeSigNumerator = 4.0f;
        processor.HighPass = 200.0f;
        processor.LowPass = 5000.0f;
    }

    VantoroAudioProcessor processor;
};

TEST_F (ThemeColoursOnDisplays, TheDefaultsDrawExactlyAsBefore)
{
    DelayDrawing untouchedEchoes (processor), themedEchoes (processor);
    themedEchoes.setColours (juce::Colours::orange, juce::Colours::orange);
    EXPECT_FALSE (samePixels (render (untouchedEchoes), render (themedEchoes)));
    themedEchoes.setColours (DelayDrawing::defaultLeftColour, DelayDrawing::defaultRightColour);
    EXPECT_TRUE (samePixels (render (untouchedEchoes), render (themedEchoes))) << "the echoes come back exactly";

    EQDrawing untouchedFilter (processor), themedFilter (processor);
    themedFilter.setCurveColour (juce::Colours::orange);
    EXPECT_FALSE (samePixels (render (untouchedFilter), render (themedFilter)));
    themedFilter.setCurveColour (EQDrawing::defaultCurveColour);
    EXPECT_TRUE (samePixels (render (untouchedFilter), render (themedFilter))) << "the glow and the markers come back exactly";
}

TEST_F (ThemeColoursOnDisplays, EchoesTakeTheirSidesColour)
{
    DelayDrawing display (processor);
    const auto defaultColours = peakColours (display);

    const juce::Colour red (0xffff2020), yellow (0xffffd000);
    display.setColours (red, yellow);
    const auto themed = peakColours (display);

    ASSERT_EQ (themed.size(), defaultColours.size());
    for (size_t i = 0; i < themed.size(); ++i)
        EXPECT_EQ (themed[i], defaultColours[i] == DelayDrawing::defaultLeftColour ? red : yellow) << "peak " << i;
}

struct CurveCase
{
    const char* name;
    juce::uint32 curve;
};

void PrintTo (const CurveCase& row, std::ostream* out) { *out << row.name; }

class CurveColour : public ThemeColoursOnDisplays, public ::testing::WithParamInterface<CurveCase>
{
protected:
    /** Every colour the curve's part of the paint used, in order: 18 glow strokes, the curve, and
        two markers of a fill and an outline each. */
    std::vector<juce::Colour> curveFills (juce::Colour curve)
    {
        EQDrawing display (processor);
        display.setCurveColour (curve);

        const juce::Colour background (0xff0a0a0f), grid (0x66555555);
        std::vector<juce::Colour> colours;
        for (const auto& fill : testsupport::recordPaint (display, kWidth, kHeight).fills)
            if (fill.fill.isColour() && fill.fill.colour != background && fill.fill.colour != grid)
                colours.push_back (fill.fill.colour);
        return colours;
    }
};

float hueTurn (juce::Colour from, juce::Colour to)
{
    auto turn = to.getHue() - from.getHue();
    return turn - std::round (turn);
}

TEST_P (CurveColour, LeadsItsGlowAndMarkers)
{
    const juce::Colour curve (GetParam().curve);
    const auto colours = curveFills (curve);
    ASSERT_EQ (colours.size(), 18u + 1u + 4u);

    const auto glow = colours[0].withAlpha (1.0f);
    EXPECT_EQ (colours[18], curve);
    for (size_t k = 19; k < colours.size(); ++k)
        EXPECT_EQ (colours[k], colours[19]) << "both markers, filled and outlined, in one colour";
    const auto marker = colours[19];

    // What the defaults show: a glow a little bluer and more saturated than the curve, a marker
    // of the curve's hue but paler, both as bright as the curve and as opaque.
    if (curve.getSaturation() > 0.0f)
    {
        EXPECT_NEAR (hueTurn (curve, glow) * 360.0f, -10.4f, 1.5f);
        EXPECT_NEAR (hueTurn (curve, marker) * 360.0f, 0.0f, 1.5f);
    }
    EXPECT_NEAR (glow.getSaturation(), juce::jmin (1.0f, curve.getSaturation() * 1.24f), 0.02f);
    EXPECT_NEAR (marker.getSaturation(), curve.getSaturation() * 0.56f, 0.02f);
    EXPECT_NEAR (glow.getBrightness(), curve.getBrightness(), 0.01f);
    EXPECT_NEAR (marker.getBrightness(), curve.getBrightness(), 0.01f);
    EXPECT_EQ (marker.getAlpha(), curve.getAlpha());

    // The widest glow is the faintest of the visible ones, fainter again with a see-through curve.
    EXPECT_EQ (colours[0].getAlpha(), juce::roundToInt (18 * 0.001f * curve.getFloatAlpha() * 255.0f));
}

INSTANTIATE_TEST_SUITE_P (EQDrawing,
                          CurveColour,
                          ::testing::Values (CurveCase { "DefaultPurple", 0xffc882ff }, CurveCase { "Orange", 0xffff8000 },
                                             CurveCase { "PaleTeal", 0xff80e0c0 }, CurveCase { "DarkBlue", 0xff202080 },
                                             CurveCase { "Grey", 0xff909090 }, CurveCase { "HalfTransparentGreen", 0x8040ff40 }),
                          [] (const auto& row) { return std::string (row.param.name); });

TEST (CurveColourDefaults, GiveTheDefaultGlowAndMarkers)
{
    VantoroAudioProcessor processor;
    EQDrawing display (processor);
    display.setCurveColour (juce::Colours::orange);
    display.setCurveColour (EQDrawing::defaultCurveColour);

    std::vector<juce::Colour> colours;
    for (const auto& fill : testsupport::recordPaint (display, kWidth, kHeight).fills)
        if (fill.fill.isColour())
            colours.push_back (fill.fill.colour.withAlpha ((juce::uint8) 0xff));

    for (const auto expected : { juce::Colour (0xffa064ff), juce::Colour (0xffc882ff), juce::Colour (0xffe0b9ff) })
        EXPECT_NE (std::find (colours.begin(), colours.end(), expected), colours.end()) << expected.toString();
}
} // namespace
