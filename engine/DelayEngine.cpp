// The audio path of VantoroAudioProcessor: processBlock and the mono and stereo echo paths.

#include "engine/PluginProcessor.h"
#include "engine/EchoPath.h"
#include "engine/SafeRanges.h"
#include "engine/StereoEchoKernel.h"

#include <algorithm>

// Holds one block's control values, read once at its start from the atomics. A control moved
// mid-block therefore changes nothing until the next block.
struct VantoroAudioProcessor::BlockSettings
{
    float level;
    float feedback;
    float leftLevel;
    float rightLevel;
    // This is the width at the block's start. The stereo kernel is also handed the live Width
    // atomic.
    float widthAtStart;
    bool pingPong;
    bool leftMuted;
    bool rightMuted;
    // The line length minus the delay in samples. For example, a 48000-sample line and a
    // 12000-sample delay give 36000.
    int readOffset;
};

void VantoroAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    // With the effect off, the buffer is left untouched and the write position does not advance,
    // so the lines keep their content until the effect is on again.
    if (! EffectOn.load())
        return;

    const juce::ScopedNoDenormals noDenormals;

    const int lineLength = DelayLineLeft.getNumSamples();
    if (lineLength == 0)
        return; // not prepared: there is nothing to echo from

    // The order matters. A pending clear empties the lines before anything is read from them, and
    // the cutoffs are set before the echo paths read the filter coefficients.
    applyPendingClear();
    followCutoffSettings();
    captureHostTempo();

    const int numSamples = buffer.getNumSamples();
    const int numChannels = buffer.getNumChannels();
    const auto settings = readBlockSettings (lineLength);

    // One channel runs only the left line. Two or more channels run the first two and leave any
    // others as they are. Zero channels processes nothing, but the write position still advances.
    if (numChannels == 1)
        processMono (buffer.getWritePointer (0), numSamples, settings);
    else if (numChannels >= 2)
        processStereo (buffer.getWritePointer (0), buffer.getWritePointer (1), numSamples, settings);

    // The sum is taken in 64 bits so that it cannot overflow int. For example, with a 48000-sample
    // line, position 47000 and a 2048-sample block: 49048 % 48000 = 1048.
    WritePosition = static_cast<int> ((static_cast<std::int64_t> (WritePosition) + numSamples) % lineLength);
}

void VantoroAudioProcessor::requestDelayLineClear() noexcept
{
    // This only raises the flag, so a caller on another thread never touches the buffers. The
    // lines are emptied at the start of the next processed block.
    clearRequested.store (true, std::memory_order_release);
}

void VantoroAudioProcessor::applyPendingClear() noexcept
{
    // The flag is read and lowered in one step, so a request made meanwhile is handled either now
    // or in a later block, never lost.
    if (clearRequested.exchange (false, std::memory_order_acq_rel))
    {
        DelayLineLeft.clear();
        DelayLineRight.clear();
    }
}

// The filters follow the stored cutoffs at the start of each block, whoever changed them
// (a knob, a preset, a restored state), limited to what the filters can run stably.
void VantoroAudioProcessor::followCutoffSettings() noexcept
{
    // Coefficients change only when the limited cutoff differs from the one in place. Both sides
    // always get the same cutoff, so the left filter stands for both.
    const float highPass = SafeRanges::filterCutoff (HighPass.load(), CurrentSampleRate);
    if (highPass != HighPassFilterLeft.getCutoffFrequency())
    {
        HighPassFilterLeft.setCutoffFrequency (highPass);
        HighPassFilterRight.setCutoffFrequency (highPass);
    }

    const float lowPass = SafeRanges::filterCutoff (LowPass.load(), CurrentSampleRate);
    if (lowPass != LowPassFilterLeft.getCutoffFrequency())
    {
        LowPassFilterLeft.setCutoffFrequency (lowPass);
        LowPassFilterRight.setCutoffFrequency (lowPass);
    }
}

int VantoroAudioProcessor::delaySamplesForBlock (int lineLength) const noexcept
{
    // In BPM mode the delay comes from computeDelaySamples. Otherwise it is Time times the sample
    // rate, passed through SafeRanges::delaySamples.
    const int delay = InBpmMode.load()
                          ? computeDelaySamples()
                          : SafeRanges::delaySamples (static_cast<double> (Time.load()) * CurrentSampleRate);
    // The cap keeps readOffset at least 1. For example, a 48000-sample line with a 50000-sample
    // delay gives 47999, and so an offset of 1.
    return std::min (delay, lineLength - 1);
}

VantoroAudioProcessor::BlockSettings VantoroAudioProcessor::readBlockSettings (int lineLength) const noexcept
{
    BlockSettings s {};
    s.level = SafeRanges::unitInterval (Level.load());
    s.feedback = SafeRanges::unitInterval (Feedback.load());
    s.leftLevel = SafeRanges::unitInterval (LeftLevel.load());
    s.rightLevel = SafeRanges::unitInterval (RightLevel.load());
    s.pingPong = PingPong.load();
    s.leftMuted = LeftMuted.load();
    s.rightMuted = RightMuted.load();
    s.widthAtStart = SafeRanges::unitInterval (Width.load());
    // Each level above goes through SafeRanges::unitInterval before the block uses it.
    s.readOffset = lineLength - delaySamplesForBlock (lineLength);
    return s;
}

void VantoroAudioProcessor::processMono (float* channel, int numSamples, const BlockSettings& s) noexcept
{
    // Mono uses only the left line and the left filters; the right ones keep their state.
    float* line = DelayLineLeft.getWritePointer (0);
    const float gHighPass = HighPassFilterLeft.getCoefficient();
    const float gLowPass = LowPassFilterLeft.getCoefficient();
    // The filter states are copied into locals for the loop and written back after it, so each
    // block continues the previous block's recursion.
    float sHighPass = HighPassFilterLeft.getState();
    float sLowPass = LowPassFilterLeft.getState();
    const float feedback = s.feedback, level = s.level, leftLevel = s.leftLevel;
    const bool muted = s.leftMuted;

    // Each stretch indexes the channel from i and the line from w and r directly, so a stretch
    // never crosses the end of the line.
    EchoPath::forEachStretch (WritePosition, s.readOffset, numSamples, DelayLineLeft.getNumSamples(),
                              [&] (int i, int w, int r, int count)
                              {
                                  for (int k = 0; k < count; ++k)
                                  {
                                      const float x = channel[i + k];
                                      const float d = line[r + k];
                                      // The delayed sample plus the input is high-passed, then
                                      // low-passed. That filtered signal both feeds the line and
                                      // forms the wet output.
                                      const float hp = TptOnePole::highPassStep (d + x, gHighPass, sHighPass);
                                      const float y = TptOnePole::lowPassStep (hp, gLowPass, sLowPass);
                                      // The line stores the dry input plus the echo scaled by
                                      // feedback and EchoPath::maxLoopGain.
                                      line[w + k] = x + (y * feedback) * EchoPath::maxLoopGain;
                                      // Muted, the input passes untouched while the loop runs on.
                                      if (! muted)
                                          channel[i + k] = x + (y * level) * leftLevel;
                                  }
                              });

    // These store the loop's final states, which the next block reads back.
    HighPassFilterLeft.setState (sHighPass);
    LowPassFilterLeft.setState (sLowPass);
}

// Linux x86-64 builds carry an AVX copy of the stereo path, picked at load time: the three-operand
// forms save the register copies the filter recursion otherwise needs. The arithmetic is the same.
#if defined(__linux__) && defined(__x86_64__) && defined(__GNUC__) && ! defined(__clang__) \
    && ! defined(__SANITIZE_THREAD__) && ! defined(__SANITIZE_ADDRESS__) // sanitizers cannot run ifunc resolvers
 #define VANTORO_STEREO_CLONES __attribute__ ((target_clones ("avx", "default"), flatten))
#else
 #define VANTORO_STEREO_CLONES
#endif

VANTORO_STEREO_CLONES void VantoroAudioProcessor::processStereo (float* left, float* right, int numSamples, const BlockSettings& s) noexcept
{
    float* lineL = DelayLineLeft.getWritePointer (0);
    float* lineR = DelayLineRight.getWritePointer (0);

    // The kernel holds this block's coefficients and copies of the filter states. It updates those
    // copies as it runs, and they are written back after the loop.
    StereoEchoKernel kernel {
        // (d * (1 - W0)) * 0.5 equals d * ((1 - W0) * 0.5) exactly: halving is exact in float.
        (1.0f - s.widthAtStart) * StereoEchoKernel::half,
        EchoPath::stereoFeedback (s.feedback, s.widthAtStart), s.level, s.leftLevel, s.rightLevel,
        { HighPassFilterLeft.getCoefficient(), HighPassFilterRight.getCoefficient() },
        { LowPassFilterLeft.getCoefficient(), LowPassFilterRight.getCoefficient() },
        { HighPassFilterLeft.getState(), HighPassFilterRight.getState() },
        { LowPassFilterLeft.getState(), LowPassFilterRight.getState() },
        &Width,
        s.leftMuted, s.rightMuted
    };

    EchoPath::forEachStretch (WritePosition, s.readOffset, numSamples, DelayLineLeft.getNumSamples(),
                              [&] (int i, int w, int r, int count)
                              {
                                  // pingPong is fixed for the block. Each choice runs its own
                                  // template instantiation, given the gap w - r between the write
                                  // and read indices.
                                  if (s.pingPong)
                                      kernel.run<true> (left + i, right + i, lineL + w, lineR + w, lineL + r, lineR + r, count, w - r);
                                  else
                                      kernel.run<false> (left + i, right + i, lineL + w, lineR + w, lineL + r, lineR + r, count, w - r);
                              });

    // Index 0 is the left channel and 1 the right, in the same order the states went into the
    // kernel.
    HighPassFilterLeft.setState (kernel.sHighPass[0]);
    HighPassFilterRight.setState (kernel.sHighPass[1]);
    LowPassFilterLeft.setState (kernel.sLowPass[0]);
    LowPassFilterRight.setState (kernel.sLowPass[1]);
}
