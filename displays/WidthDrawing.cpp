#include "displays/WidthDrawing.h"
#include "displays/DisplayStyle.h"
#include "displays/DrawingLimits.h"

namespace
{
const juce::Colour glowColour { 0xff10c4e8 };
const juce::Colour barColour { 0xff54d4ee };

constexpr int kNumSparks = 15;
constexpr int kTrailDots = 6;
constexpr float kBarFraction = 0.16f;
} // namespace

WidthDrawing::WidthDrawing()
{
    sparkRandom.setSeedRandomly();

    for (int i = 0; i < kNumSparks; ++i)
    {
        Spark spark;
        spark.row = sparkRandom.nextFloat();
        spark.speed = 0.5f + 1.5f * sparkRandom.nextFloat();
        spark.progress = 0.0f;
        spark.fromLeft = i % 2 == 0;
        sparks.add (spark);
    }
}

void WidthDrawing::resized() {}

bool WidthDrawing::keyPressed (const juce::KeyPress&)
{
    // Keys pass on to the editor.
    return false;
}

void WidthDrawing::buttonClicked (juce::Button*) {}

WidthDrawing::Geometry WidthDrawing::geometry() const
{
    const auto W = (float) getWidth();
    const auto centre = W / 2.0f;
    const auto barWidth = kBarFraction * W;
    const auto spread = (centre - barWidth) * DrawingLimits::fraction (widthValue);
    return { centre, barWidth, spread, centre - spread, centre + spread };
}

void WidthDrawing::paint (juce::Graphics& g)
{
    const auto H = (float) getHeight();
    const auto bars = geometry();

    g.fillAll (DisplayStyle::background);

    // A narrow image gets a strong glow, a wide one a faint glow.
    const auto alpha = (float) (1.0 - 0.8 * DrawingLimits::fraction (widthValue));
    const auto outer = glowColour.withAlpha (alpha);
    const auto inner = glowColour.withAlpha (0.8f * alpha);

    if (bars.spread > 1.0f)
    {
        g.setGradientFill (juce::ColourGradient (outer, bars.left, H / 2.0f, inner, bars.centre, H / 2.0f, false));
        g.fillRect (juce::Rectangle<float> (bars.left, 0.0f, bars.spread, H));
        g.setGradientFill (juce::ColourGradient (outer, bars.right, H / 2.0f, inner, bars.centre, H / 2.0f, false));
        g.fillRect (juce::Rectangle<float> (bars.centre, 0.0f, bars.spread, H));
    }

    for (const auto& spark : sparks)
        drawSpark (g, spark, bars);

    g.setColour (barColour);
    g.fillRect (juce::Rectangle<float> (bars.left - bars.barWidth, 0.0f, bars.barWidth, H));
    g.fillRect (juce::Rectangle<float> (bars.right, 0.0f, bars.barWidth, H));
}

void WidthDrawing::drawSpark (juce::Graphics& g, const Spark& spark, const Geometry& bars)
{
    // Each spark crosses the centre and stops a quarter of the spread beyond it.
    const auto x0 = spark.fromLeft ? bars.left : bars.right;
    const auto x1 = spark.fromLeft ? std::min (bars.centre + bars.spread / 2.0f, bars.right)
                                   : std::max (bars.centre - bars.spread / 2.0f, bars.left);
    const auto y = spark.row * (float) getHeight();
    const auto core = spark.speed * 0.25f + 1.0f;
    const auto halo = core + 1.0f;

    for (int j = 0; j < kTrailDots; ++j)
    {
        const auto p = ((float) j / -6.0f) * 0.06f + spark.progress;
        if (p < 0.0f || p > 1.0f)
            continue;

        const auto fade = (0.5f - (float) j / 12.0f) * 0.2f;
        const auto x = x0 + p * (x1 - x0);

        g.setColour (barColour.withAlpha (0.7f * fade));
        fillDot (g, { x - halo / 2.0f, y - halo / 2.0f, halo, halo });
        g.setColour (glowColour.withAlpha (fade));
        fillDot (g, { x - core / 2.0f, y - core / 2.0f, core, core });
    }
}

void WidthDrawing::fillDot (juce::Graphics& g, juce::Rectangle<float> area)
{
    // Exactly what fillEllipse draws, but into one path kept for every dot: a new path for
    // each of the up to 180 dots of a frame cost about a fifth of the strip's paint.
    dot.clear();
    dot.addEllipse (area);
    g.fillPath (dot);
}
