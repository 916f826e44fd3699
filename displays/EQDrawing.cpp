#include "displays/EQDrawing.h"
#include "displays/DisplayStyle.h"
#include "displays/DrawingLimits.h"

#include <cmath>

namespace
{
// Dark grey and white, both at 40 % opacity.
const juce::Colour gridColour { 0x66555555 };
const juce::Colour labelColour { 0x66ffffff };
// What the glow and the markers are to the default curve colour, a deeper violet and a paler
// lilac; a theme's curve colour gets the same relation to its own glow and markers.
const juce::Colour defaultGlowColour { 0xffa064ff };
const juce::Colour defaultMarkerColour { 0xffe0b9ff };

constexpr float kTopDb = 12.0f;
constexpr float kFloorDb = -16.0f;
constexpr float kDbRange = 28.0f;
constexpr float kLowestFrequency = 20.0f;
constexpr float kDecades = 3.0f;
constexpr int kGlowPasses = 18;
constexpr float kLabelFontHeight = 10.0f;
constexpr float kMarkerRadius = 4.0f;

/** Level in dB of the first-order high-pass and low-pass in series at a frequency, not yet clamped for drawing. */
float responseDb (float f, float highPass, float lowPass)
{
    const auto ratio = f / lowPass;
    const auto magnitude = (f / std::sqrt (f * f + highPass * highPass)) * (1.0f / std::sqrt (ratio * ratio + 1.0f));
    return 20.0f * std::log10 (juce::jlimit (0.0001f, 1.0f, magnitude));
}

/** The colour that stands to `curve` as `counterpart` stands to the default curve colour: its
    hue turned by as much (the glow 10 degrees back round the colour wheel, the markers not at
    all), its saturation and brightness scaled by as much (the glow 1.24 times as saturated, the
    markers 0.56 times), and the curve's alpha. So for any hue the glow is a deeper neighbour of
    the curve and the markers a paler one; the default curve gets its own glow and markers back
    exactly. */
juce::Colour relatedColour (juce::Colour curve, juce::Colour counterpart)
{
    const auto reference = EQDrawing::defaultCurveColour;
    const auto hueTurn = counterpart.getHue() - reference.getHue();
    const auto saturationRatio = counterpart.getSaturation() / reference.getSaturation();
    const auto brightnessRatio = counterpart.getBrightness() / reference.getBrightness();

    return juce::Colour::fromHSV (curve.getHue() + hueTurn, juce::jmin (1.0f, curve.getSaturation() * saturationRatio),
                                  juce::jmin (1.0f, curve.getBrightness() * brightnessRatio), curve.getFloatAlpha());
}
} // namespace

EQDrawing::EQDrawing (VantoroAudioProcessor& p)
    : processor (p)
    , glowColour (defaultGlowColour)
    , markerColour (defaultMarkerColour)
{
}

void EQDrawing::setCurveColour (juce::Colour curve)
{
    curveColour = curve;
    glowColour = relatedColour (curve, defaultGlowColour);
    markerColour = relatedColour (curve, defaultMarkerColour);
    repaint();
}

void EQDrawing::resized() {}

bool EQDrawing::keyPressed (const juce::KeyPress&)
{
    // Keys pass on to the editor.
    return false;
}

void EQDrawing::buttonClicked (juce::Button*) {}

float EQDrawing::xForFrequency (float frequency) const
{
    return (float) getWidth() * std::log10 (frequency / kLowestFrequency) / kDecades;
}

float EQDrawing::yForResponse (float frequency, float highPass, float lowPass) const
{
    const auto db = juce::jlimit (kFloorDb, kTopDb, responseDb (frequency, highPass, lowPass));
    return (db - kTopDb) * (float) getHeight() / -kDbRange;
}

void EQDrawing::paint (juce::Graphics& g)
{
    const auto highPass = DrawingLimits::cutoff (processor.HighPass.load());
    const auto lowPass = DrawingLimits::cutoff (processor.LowPass.load());
    const auto W = (float) getWidth();
    const auto H = (float) getHeight();

    g.fillAll (DisplayStyle::background);
    drawLevelGrid (g);
    drawResponse (g, highPass, lowPass);

    g.setColour (DisplayStyle::background);
    g.fillRect (juce::Rectangle<float> (0.0f, 0.89f * H, W, 0.11f * H));

    drawFrequencyGrid (g);
}

void EQDrawing::drawLevelGrid (juce::Graphics& g) const
{
    g.setFont (juce::Font (kLabelFontHeight));

    for (int level = (int) kFloorDb; level < (int) kTopDb; level += 3)
    {
        const auto y = (int) (((float) level - kTopDb) * (float) getHeight() / -kDbRange);

        if (getWidth() > 0)
        {
            g.setColour (gridColour);
            g.fillRect (0, y, getWidth(), 1);
        }

        g.setColour (labelColour);
        g.drawText ((level > 0 ? "+" : "") + juce::String (level) + " dB", 2, y - 7, 40, 12, juce::Justification::left, true);
    }
}

void EQDrawing::drawResponse (juce::Graphics& g, float highPass, float lowPass) const
{
    const auto W = (float) getWidth();
    const auto columns = (int) std::floor (W);

    // The markers sit on the curve, so a display too narrow for a curve shows neither.
    if (columns <= 0)
        return;

    juce::Path curve;
    for (int x = 0; x < columns; ++x)
    {
        const auto f = kLowestFrequency * std::pow (1000.0f, (float) x / W);
        const auto y = yForResponse (f, highPass, lowPass);

        if (x == 0)
            curve.startNewSubPath ((float) x, y);
        else
            curve.lineTo ((float) x, y);
    }

    for (int k = kGlowPasses; k >= 1; --k)
    {
        // As faint as ever, and fainter still under a see-through curve colour.
        g.setColour (glowColour.withAlpha ((float) k * 0.001f * glowColour.getFloatAlpha()));
        g.strokePath (curve, DisplayStyle::stroke ((float) (2 * k + 3)));
    }

    g.setColour (curveColour);
    g.strokePath (curve, DisplayStyle::stroke (2.0f));

    g.setColour (markerColour);
    for (const auto cutoff : { highPass, lowPass })
    {
        const auto marker = juce::Rectangle<float> (xForFrequency (cutoff) - kMarkerRadius, yForResponse (cutoff, highPass, lowPass) - kMarkerRadius,
                                                    2.0f * kMarkerRadius, 2.0f * kMarkerRadius);
        g.fillEllipse (marker);
        g.drawEllipse (marker, 1.0f);
    }
}

void EQDrawing::drawFrequencyGrid (juce::Graphics& g) const
{
    g.setFont (juce::Font (kLabelFontHeight));

    for (const auto frequency : { 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000 })
    {
        const auto x = (int) xForFrequency ((float) frequency);

        if (getHeight() > 0)
        {
            g.setColour (gridColour);
            g.fillRect (x, 0, 1, getHeight());
        }

        g.setColour (labelColour);
        g.drawText (juce::String (frequency) + " Hz", x + 2, getHeight() - 15, 50, 12, juce::Justification::left, true);
    }
}
