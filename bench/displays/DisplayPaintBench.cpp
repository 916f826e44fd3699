// Paint cost of each display at the default editor's size (1101 x 540), into a software image as
// the editor's repaint would. The editor repaints all four 60 times a second.

#include "bench/support/Images.h"
#include "displays/DelayDrawing.h"
#include "displays/Drawing.h"
#include "displays/EQDrawing.h"
#include "displays/WidthDrawing.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int kDisplayWidth = 594;
constexpr int kDisplayHeight = 172;
constexpr int kStripHeight = 21;

void paintRepeatedly (benchmark::State& state, juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, component.getWidth(), component.getHeight(), true);

    for (auto _ : state)
    {
        benchsupport::paintWhole (component, image);
        benchmark::DoNotOptimize (image.getPixelAt (0, 0));
    }
}

void BM_PanelFace (benchmark::State& state)
{
    VantoroAudioProcessor processor;
    Drawing face (processor);
    face.setSize (1101, 540);
    paintRepeatedly (state, face);
}

void BM_FilterResponse (benchmark::State& state)
{
    VantoroAudioProcessor processor;
    EQDrawing eq (processor);
    eq.setSize (kDisplayWidth, kDisplayHeight);
    paintRepeatedly (state, eq);
}

void BM_EchoPattern (benchmark::State& state)
{
    VantoroAudioProcessor processor;
    DelayDrawing echoes (processor);
    echoes.setSize (kDisplayWidth, kDisplayHeight);
    paintRepeatedly (state, echoes);
}

// Time mode at 1 ms in 4/4 at 120 bpm asks for 2000 echoes a bar: capped at 100, with ping-pong
// that is 101 left and 100 right peaks. With both sides muted (argument 1) every peak but the two
// at the edge lies flat on the baseline.
void BM_EchoPatternWorstCase (benchmark::State& state)
{
    VantoroAudioProcessor processor;
    processor.InBpmMode = false;
    processor.Time = 0.001f;
    processor.PingPong = true;
    processor.LeftMuted = state.range (0) != 0;
    processor.RightMuted = state.range (0) != 0;
    processor.HostTimeSigNumerator = 4.0f;
    DelayDrawing echoes (processor);
    echoes.setSize (kDisplayWidth, kDisplayHeight);
    paintRepeatedly (state, echoes);
}

void BM_StereoWidth (benchmark::State& state)
{
    WidthDrawing width;
    width.setSize (kDisplayWidth, kStripHeight);
    for (int i = 0; i < width.sparks.size(); ++i)
        width.sparks.getReference (i).progress = (float) i / (float) width.sparks.size();
    paintRepeatedly (state, width);
}
} // namespace

BENCHMARK (BM_PanelFace)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_FilterResponse)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_EchoPattern)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_EchoPatternWorstCase)->ArgName ("muted")->Arg (0)->Arg (1)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_StereoWidth)->Unit (benchmark::kMicrosecond);
