// What an open window costs: opening it (construction to its first full paint), with the
// artwork still to decode and already decoded; one animation tick (frameUpdate plus a full
// repaint) at the default size on a 1080-pixel display and on a 1440-pixel one; and one second
// of an idle window: 60 ticks and the painting they ask for.

#include "bench/support/Images.h"
#include "editor/PluginEditor.h"
#include "support/RepaintRecorder.h"

#include <benchmark/benchmark.h>

using benchsupport::paintWhole;

namespace
{
void openAndPaint (VantoroAudioProcessor& processor, juce::Image& target)
{
    VantoroAudioProcessorEditor editor (processor);
    editor.setSize (target.getWidth(), target.getHeight());
    paintWhole (editor, target);
}

void openEditor (benchmark::State& state, bool artworkDecoded)
{
    VantoroAudioProcessor processor;
    juce::Image target (juce::Image::ARGB, 1101, 540, true);

    // A window opened and closed before the timing leaves the artwork decoded in the image
    // cache, so that the first timed opening finds it there like all the others.
    if (artworkDecoded)
        openAndPaint (processor, target);

    for (auto _ : state)
    {
        if (! artworkDecoded)
        {
            state.PauseTiming();
            benchsupport::forgetDecodedImages();
            state.ResumeTiming();
        }

        openAndPaint (processor, target);
        benchmark::ClobberMemory();
    }
}

void firstOpen (benchmark::State& state) { openEditor (state, false); }
void reopen (benchmark::State& state) { openEditor (state, true); }

void animatedFrame (benchmark::State& state)
{
    VantoroAudioProcessor processor;
    VantoroAudioProcessorEditor editor (processor);
    editor.setSize ((int) state.range (0), (int) state.range (1));
    juce::Image target (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);
    paintWhole (editor, target);

    for (auto _ : state)
    {
        editor.appGUI.frameUpdate();
        paintWhole (editor, target);
        benchmark::ClobberMemory();
    }
}

void idleSecond (benchmark::State& state)
{
    VantoroAudioProcessor processor;
    VantoroAudioProcessorEditor editor (processor);
    editor.stopTimer();
    juce::Component window;
    auto* collector = new testsupport::RepaintRecorder (window);
    window.setCachedComponentImage (collector);
    window.setBounds (0, 0, (int) state.range (0), (int) state.range (1));
    window.setVisible (true);
    window.addAndMakeVisible (editor);
    editor.setSize (window.getWidth(), window.getHeight());
    juce::Image target (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);
    paintWhole (editor, target);
    collector->asked.clear();

    for (auto _ : state)
    {
        for (int tick = 0; tick < VantoroAudioProcessorEditor::FrameRateHz; ++tick)
        {
            editor.timerCallback();
            juce::Graphics g (target);
            if (g.reduceClipRegion (collector->asked))
                editor.paintEntireComponent (g, false);
            collector->asked.clear();
        }
        benchmark::ClobberMemory();
    }
}
} // namespace

BENCHMARK (firstOpen)->Unit (benchmark::kMillisecond)->Iterations (5);
BENCHMARK (reopen)->Unit (benchmark::kMillisecond);
BENCHMARK (animatedFrame)->Unit (benchmark::kMillisecond)->Args ({ 1101, 540 })->Args ({ 1468, 720 });
BENCHMARK (idleSecond)->Unit (benchmark::kMillisecond)->Args ({ 1101, 540 });
