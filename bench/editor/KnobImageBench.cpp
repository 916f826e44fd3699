// How long the artwork takes to decode and a knob to draw: the editor decodes everything
// when it opens, so this is the cost of opening the window.

#include "bench/support/Images.h"
#include "editor/KnobImage.h"
#include "resources/EmbeddedImages.h"

#include <benchmark/benchmark.h>

using benchsupport::forgetDecodedImages;

namespace
{
void firstKnobImage (benchmark::State& state)
{
    for (auto _ : state)
    {
        {
            KnobImage knob;
            benchmark::DoNotOptimize (&knob);
        }

        state.PauseTiming();
        forgetDecodedImages();
        state.ResumeTiming();
    }
}

void cachedKnobImage (benchmark::State& state)
{
    const KnobImage first;

    for (auto _ : state)
    {
        KnobImage later;
        benchmark::DoNotOptimize (&later);
    }
}

void drawKnobAt71 (benchmark::State& state)
{
    constexpr int size = 71;
    KnobImage look;
    look.maxValue = 10.0f;
    look.updateImage (6.5f);
    juce::Slider slider;
    slider.setSize (size, size);
    juce::Image target (juce::Image::ARGB, size, size, true);

    for (auto _ : state)
    {
        juce::Graphics g (target);
        look.drawRotarySlider (g, 0, 0, size, size, 0.0f, 0.0f, 1.0f, slider);
        benchmark::ClobberMemory();
    }
}

void decodeAllArtwork (benchmark::State& state)
{
    for (auto _ : state)
    {
        std::vector<juce::Image> images;
        EmbeddedImages::preload (0, EmbeddedImages::floorTexture);

        for (int index = 0; index < EmbeddedImages::numKnobFrames; ++index)
            images.push_back (EmbeddedImages::load (index));

        images.push_back (EmbeddedImages::load (EmbeddedImages::devicePicture));
        images.push_back (EmbeddedImages::load (EmbeddedImages::floorTexture));
        benchmark::DoNotOptimize (images.data());

        state.PauseTiming();
        images.clear();
        forgetDecodedImages();
        state.ResumeTiming();
    }
}
} // namespace

BENCHMARK (firstKnobImage)->Unit (benchmark::kMillisecond);
BENCHMARK (cachedKnobImage)->Unit (benchmark::kMicrosecond);
BENCHMARK (drawKnobAt71)->Unit (benchmark::kMicrosecond);
BENCHMARK (decodeAllArtwork)->Unit (benchmark::kMillisecond);
