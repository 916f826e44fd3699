/*
 * Draws the embedded device picture scaled to fit, without distortion, inside a box that takes 0.9
 * of the component's width and height. For example, at 500 by 400 the box is 450 by 360 starting
 * at (25, 24), and a 900 by 600 picture is drawn at half size, 450 by 300, at (25, 54).
 */
#include "EffectBaseImage.h"

#include "resources/EmbeddedImages.h"

EffectBaseImage::EffectBaseImage()
    : picture (EmbeddedImages::load (EmbeddedImages::devicePicture))
{
}

void EffectBaseImage::paint (juce::Graphics& g)
{
    if (picture.isNull())
        return;

    const auto iw = (float) picture.getWidth(), ih = (float) picture.getHeight();

    // A zero width or height would make the scale below infinite, so such a picture is drawn
    // unscaled at the origin.
    if (iw < 1.0f || ih < 1.0f)
    {
        g.drawImageAt (picture, 0, 0);
        return;
    }

    // The box leaves more room below the picture than above it, for the web link.
    const auto margin = 1.0f - fillFraction;
    const auto w = (float) getWidth(), h = (float) getHeight();
    const auto x0 = (float) (int) (0.5f * w * margin), y0 = (float) (int) (0.6f * h * margin);
    const auto bw = (float) (int) (0.9f * w), bh = (float) (int) (0.9f * h);

    const auto scale = juce::jmin (bw / iw, bh / ih);
    const auto tx = x0 + (bw - scale * iw) / 2.0f, ty = y0 + (bh - scale * ih) / 2.0f;
    g.drawImageTransformed (picture, juce::AffineTransform::scale (scale).translated (tx, ty));
}
