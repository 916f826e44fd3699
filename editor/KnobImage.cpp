#include "KnobImage.h"

#include "displays/DrawingLimits.h"
#include "resources/EmbeddedImages.h"

namespace
{
const juce::Colour ringColour { 0xff141419 };
}

KnobImage::KnobImage()
{
    // Every knob asks the image cache, so all of them share one decoded copy of each frame.
    EmbeddedImages::preload (0, EmbeddedImages::numKnobFrames - 1);
    for (size_t k = 0; k < frames.size(); ++k)
        frames[k] = EmbeddedImages::load ((int) k);
}

void KnobImage::updateImage (float value)
{
    const auto scale = numFrames / (maxValue - minValue);
    const auto position = (value - minValue) * scale;
    // Limited before truncating, so that far-off values cannot overflow the conversion. A NaN
    // position (a NaN value, or the minimum itself on a range of zero width) shows the first frame.
    const auto index = (int) DrawingLimits::limit (position, 0.0f, (float) lastFrame);
    currentImage = frames[(size_t) index];
}

void KnobImage::drawRotarySlider (juce::Graphics& g, int, int, int width, int height, float, float, float, juce::Slider&)
{
    // The ring uses the width for both axes, so a tall slider still gets a round ring.
    const auto ringWidth = (float) (0.2 * width);
    g.setColour (ringColour);
    g.drawEllipse (ringWidth / 2.0f, ringWidth / 2.0f, (float) width - ringWidth, (float) width - ringWidth, ringWidth);

    const auto margin = (float) (0.03 * width);
    g.drawImage (currentImage, (int) margin, (int) margin, (int) ((float) width - 2.0f * margin), (int) ((float) height - 2.0f * margin),
                 0, 0, currentImage.getWidth(), currentImage.getHeight());
}
