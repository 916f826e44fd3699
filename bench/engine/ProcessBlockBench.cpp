// The cost of processBlock per sample frame at 48 kHz, mono and stereo, small and large blocks.
// Each iteration restores the input first (the block is processed in place); the copy is a
// few nanoseconds per block and is included in the figures.

#include "engine/EngineRig.h"
#include "support/Noise.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr double sampleRate = 48000.0;

void processBlock (benchmark::State& state)
{
    const int channels = (int) state.range (0);
    const int blockSize = (int) state.range (1);
    testsupport::EngineRig rig (sampleRate, channels, blockSize);
    rig.processor.InBpmMode = false;
    rig.processor.Width = 0.7f;
    rig.prepare();

    juce::Random random (5);
    juce::AudioBuffer<float> source (channels, blockSize), buffer (channels, blockSize);
    testsupport::fillWithNoise (source, random);
    juce::MidiBuffer midi;

    for (auto _ : state)
    {
        for (int c = 0; c < channels; ++c)
            juce::FloatVectorOperations::copy (buffer.getWritePointer (c), source.getReadPointer (c), blockSize);
        rig.processor.processBlock (buffer, midi);
        benchmark::ClobberMemory();
    }

    const auto frames = (double) state.iterations() * blockSize;
    state.counters["time_per_frame"] = benchmark::Counter (frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["times_realtime"] = benchmark::Counter (frames / sampleRate, benchmark::Counter::kIsRate);
}
} // namespace

BENCHMARK (processBlock)->ArgsProduct ({ { 1, 2 }, { 32, 512 } })->ArgNames ({ "channels", "block" });

BENCHMARK_MAIN();
