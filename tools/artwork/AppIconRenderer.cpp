/*
 * Draws the app icon into a transparent square image: a brushed plate, then a dark rounded screen,
 * then the echoes clipped to that screen. Sizes below smallestSizeWithBells get pixel-aligned bars
 * from drawEchoBars. Larger sizes get smooth bells from drawEchoes, each filled translucently,
 * then outlined, then shrunk by echoDecay from one to the next. Every measurement is a fraction of
 * the icon size, so each size is laid out afresh.
 */
#include "AppIconRenderer.h"
#include "displays/DisplayStyle.h"

#include "BrushedMetal.h"

#include <cmath>

namespace
{
const juce::Colour plateColour { 0xff3a3b3f };
const juce::Colour leftEchoColour = DisplayStyle::defaultLeftEcho;
const juce::Colour rightEchoColour = DisplayStyle::defaultRightEcho;

constexpr int numEchoes = 4;
constexpr float echoDecay = 0.62f; // each echo's height relative to the one before
constexpr int smallestSizeWithBells = 32; // below it, bells blur into one blob

/** One echo as the echo display draws it: a bell standing on the baseline. */
juce::Path bell (float centreX, float baseline, float halfWidth, float height)
{
    constexpr int steps = 24;
    juce::Path path;
    path.startNewSubPath (centreX - halfWidth, baseline);

    for (int i = 0; i <= steps; ++i)
    {
        const auto u = -1.0f + 2.0f * (float) i / (float) steps;
        // u runs from -1 to 1 over steps + 1 points. exp (-5 u²) is 1 at the centre and about
        // 0.007 at the ends, so the flanks land almost on the baseline before closeSubPath joins
        // them back along it.
        path.lineTo (centreX + u * halfWidth, baseline - height * std::exp (-5.0f * u * u));
    }

    path.closeSubPath();
    return path;
}

void drawPlate (juce::Graphics& g, juce::Rectangle<float> plate, float corner, float line)
{
    juce::Path outline;
    outline.addRoundedRectangle (plate, corner);

    {
        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (outline);
        // The texture runs from the image origin to just past the plate's far edge, so drawing it
        // at 0, 0 covers the whole clipped plate: for a 64 pixel icon the plate spans 3 ... 61 and
        // the texture is 62 x 62.
        g.drawImageAt (renderBrushedMetal (juce::roundToInt (plate.getRight()) + 1, juce::roundToInt (plate.getBottom()) + 1, plateColour), 0, 0);
        g.setGradientFill ({ juce::Colours::white.withAlpha (0.10f), 0.0f, plate.getY(),
                             juce::Colours::black.withAlpha (0.25f), 0.0f, plate.getBottom(), false });
        g.fillPath (outline);
    }

    // Bevelled edge, lit along the top: it keeps the plate apart from a dark panel behind it.
    juce::Path bevel;
    bevel.addRoundedRectangle (plate.reduced (line), corner - line);
    g.setGradientFill ({ juce::Colours::white.withAlpha (0.45f), 0.0f, plate.getY(),
                         juce::Colours::black.withAlpha (0.35f), 0.0f, plate.getBottom(), false });
    g.strokePath (bevel, juce::PathStrokeType (line));
    g.setColour (juce::Colours::black.withAlpha (0.85f));
    g.strokePath (outline, juce::PathStrokeType (line * 0.75f));
}

void drawEchoes (juce::Graphics& g, juce::Rectangle<float> screen, float line)
{
    const auto baseline = screen.getY() + screen.getHeight() * 0.84f;
    const auto halfWidth = juce::jmax (1.2f, screen.getWidth() * 0.085f);
    auto height = screen.getHeight() * 0.68f;

    for (int echo = 0; echo < numEchoes; ++echo)
    {
        // Ping-pong: the echoes take turns on the left and the right.
        const auto colour = echo % 2 == 0 ? leftEchoColour : rightEchoColour;
        // Centres sit at 0.15, 0.38, 0.61 and 0.84 of the width, and heights run about 0.68, 0.42,
        // 0.26 and 0.16 of the screen height as echoDecay compounds.
        const auto centreX = screen.getX() + screen.getWidth() * (0.15f + 0.23f * (float) echo);
        const auto peak = bell (centreX, baseline, halfWidth, height);

        g.setColour (colour.withAlpha (0.35f));
        g.fillPath (peak);
        g.setColour (colour);
        g.strokePath (peak, juce::PathStrokeType (line, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
        height *= echoDecay;
    }

    g.setColour (leftEchoColour.interpolatedWith (rightEchoColour, 0.5f).withAlpha (0.5f));
    g.fillRect (screen.getX() + line, baseline, screen.getWidth() - 2.0f * line, juce::jmax (1.0f, line * 0.5f));
}

/** The small sizes' echoes: three bars on whole pixels, which stay apart where bells would not. */
void drawEchoBars (juce::Graphics& g, juce::Rectangle<float> screen)
{
    constexpr int numBars = 3;
    const auto baseline = juce::roundToInt (screen.getY() + screen.getHeight() * 0.85f);
    const auto barWidth = juce::jmax (1, juce::roundToInt (screen.getWidth() / 8.0f));
    auto height = screen.getHeight() * 0.7f;

    for (int echo = 0; echo < numBars; ++echo)
    {
        // For a 16 pixel icon the screen spans x 2.5 ... 13.5, so the bars are 1 pixel wide at x
        // 5, 8 and 11, stand on row 11 and are 7, 4 and 3 pixels tall.
        const auto x = juce::roundToInt (screen.getX() + screen.getWidth() * (0.2f + 0.28f * (float) echo));
        const auto barHeight = juce::jmax (1, juce::roundToInt (height));
        g.setColour (echo % 2 == 0 ? leftEchoColour : rightEchoColour);
        g.fillRect (x, baseline - barHeight, barWidth, barHeight);
        height *= echoDecay;
    }
}
} // namespace

juce::Image renderAppIcon (int size)
{
    juce::Image image (juce::Image::ARGB, size, size, true);
    juce::Graphics g (image);

    const auto s = (float) size;
    // Edges on whole pixels keep the small sizes crisp.
    const auto margin = (float) juce::jmax (1, juce::roundToInt (s * 0.04f));
    // At size 64 the margin is 3, so the plate spans 3 ... 61, line is 1.6 and the corner radius
    // 11.52; at size 16 the margin and line are both 1.
    const auto plate = juce::Rectangle<float> (s, s).reduced (margin);
    const auto line = juce::jmax (1.0f, s / 40.0f);
    drawPlate (g, plate, s * 0.18f, line);

    // The inset is a whole pixel count plus half the margin: 8 + 1.5 = 9.5 at size 64, giving a
    // screen 45 wide and about 41.2 tall once the bottom is trimmed.
    const auto inset = (float) juce::roundToInt (s * 0.12f) + margin * 0.5f;
    const auto screen = juce::Rectangle<float> (s, s).reduced (inset).withTrimmedBottom (s * 0.06f);
    juce::Path glass;
    glass.addRoundedRectangle (screen, s * 0.07f);
    g.setColour (DisplayStyle::background);
    g.fillPath (glass);
    g.setColour (juce::Colours::black.withAlpha (0.8f));
    g.strokePath (glass, juce::PathStrokeType (line * 0.75f));

    // The saved state lasts until the function returns, so the clip to the glass bounds all the
    // echo drawing below it.
    juce::Graphics::ScopedSaveState state (g);
    g.reduceClipRegion (glass);
    if (size < smallestSizeWithBells)
        drawEchoBars (g, screen);
    else
        drawEchoes (g, screen.reduced (line), line);
    return image;
}
