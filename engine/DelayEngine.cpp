// The audio path of VantoroAudioProcessor: processBlock and the mono and stereo echo paths.

#include "engine/PluginProcessor.h"
#include "engine/SafeRanges.h"

#include <algorithm>

namespace
{
constexpr float maxLoopGain = 0.9f;
constexpr float halfCrossfeed = 0.5f;
} // namespace

struct VantoroAudioProcessor::BlockSettings
{
    float level;
    float feedback;
    float leftLevel;
    float rightLevel;
    float widthAtStart;
    bool pingPong;
    int readOffset;
};

void VantoroAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    if (! EffectOn.load())
        return;

    const juce::ScopedNoDenormals noDenormals;

    const int lineLength = DelayLineLeft.getNumSamples();
    if (lineLength == 0)
        return; // not prepared: there is nothing to echo from

    applyPendingClear();
    followCutoffSettings();
    captureHostTempo();

    const int numSamples = buffer.getNumSamples();
    const int numChannels = buffer.getNumChannels();
    const auto settings = readBlockSettings (lineLength);

    if (numChannels == 1)
        processMono (buffer.getWritePointer (0), numSamples, settings);
    else if (numChannels >= 2)
        processStereo (buffer.getWritePointer (0), buffer.getWritePointer (1), numSamples, settings);

    WritePosition = static_cast<int> ((static_cast<std::int64_t> (WritePosition) + numSamples) % lineLength);
}

void VantoroAudioProcessor::requestDelayLineClear() noexcept
{
    clearRequested.store (true, std::memory_order_release);
}

void VantoroAudioProcessor::applyPendingClear() noexcept
{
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
    const int delay = InBpmMode.load()
                          ? computeDelaySamples()
                          : SafeRanges::delaySamples (static_cast<double> (Time.load()) * CurrentSampleRate);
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
    s.widthAtStart = SafeRanges::unitInterval (Width.load());
    s.readOffset = lineLength - delaySamplesForBlock (lineLength);
    return s;
}

// Both paths walk the circular lines in runs that neither the read nor the write index
// wraps inside, so the per-sample work has no modulo.

void VantoroAudioProcessor::processMono (float* channel, int numSamples, const BlockSettings& s) noexcept
{
    const int lineLength = DelayLineLeft.getNumSamples();
    float* line = DelayLineLeft.getWritePointer (0);

    const float gHighPass = HighPassFilterLeft.getCoefficient();
    const float gLowPass = LowPassFilterLeft.getCoefficient();
    float sHighPass = HighPassFilterLeft.getState();
    float sLowPass = LowPassFilterLeft.getState();
    const float feedback = s.feedback, level = s.level, leftLevel = s.leftLevel;

    int w = WritePosition;
    int r = s.readOffset + w;
    if (r >= lineLength)
        r -= lineLength;

    for (int i = 0; i < numSamples;)
    {
        const int run = std::min ({ numSamples - i, lineLength - w, lineLength - r });

        for (int k = 0; k < run; ++k)
        {
            const float x = channel[i + k];
            const float d = line[r + k];
            const float hp = TptOnePole::highPassStep (d + x, gHighPass, sHighPass);
            const float y = TptOnePole::lowPassStep (hp, gLowPass, sLowPass);
            line[w + k] = x + (y * feedback) * maxLoopGain;
            channel[i + k] = x + (y * level) * leftLevel;
        }

        i += run;
        w += run;
        r += run;
        if (w == lineLength)
            w = 0;
        if (r == lineLength)
            r = 0;
    }

    HighPassFilterLeft.setState (sHighPass);
    LowPassFilterLeft.setState (sLowPass);
}

namespace
{
/** The stereo path's per-block constants and running filter states, held in locals. */
struct StereoKernel
{
    float crossfeed, feedback, level, leftLevel, rightLevel;
    float gHighPassL, gHighPassR, gLowPassL, gLowPassR;
    float sHighPassL, sHighPassR, sLowPassL, sLowPassR;
    const std::atomic<float>* width;

    // Ping-pong feeds only the right input into the lines and crosses the sides on every repeat.
    // Everything the loop touches is copied into locals first: stores through the float
    // pointers could alias the members, which would force a reload on every sample.
    template <bool pingPong>
    void run (float* left, float* right, float* lineL, float* lineR, const float* readL, const float* readR, int count) noexcept
    {
        const float cf = crossfeed, fb = feedback, lv = level, lvL = leftLevel, lvR = rightLevel;
        const float gHL = gHighPassL, gHR = gHighPassR, gLL = gLowPassL, gLR = gLowPassR;
        float sHL = sHighPassL, sHR = sHighPassR, sLL = sLowPassL, sLR = sLowPassR;
        const std::atomic<float>& currentWidth = *width;

        for (int k = 0; k < count; ++k)
        {
            const float dL = readL[k];
            const float dR = readR[k];
            const float xL = left[k];
            const float xR = right[k];

            float mL, mR;
            if (currentWidth.load (std::memory_order_relaxed) > 0.0f)
            {
                mL = dL + dR * cf;
                mR = dR + dL * cf;
            }
            else
            {
                mL = mR = (dL + dR) * halfCrossfeed;
            }

            if constexpr (pingPong)
            {
                lineL[k] = SafeRanges::lineSample ((mR * fb) * maxLoopGain);
                lineR[k] = SafeRanges::lineSample (xR + (mL * fb) * maxLoopGain);
            }
            else
            {
                lineL[k] = SafeRanges::lineSample (xL + (mL * fb) * maxLoopGain);
                lineR[k] = SafeRanges::lineSample (xR + (mR * fb) * maxLoopGain);
            }

            const float yL = TptOnePole::lowPassStep (TptOnePole::highPassStep (mL, gHL, sHL), gLL, sLL);
            const float yR = TptOnePole::lowPassStep (TptOnePole::highPassStep (mR, gHR, sHR), gLR, sLR);
            left[k] = xL + (yL * lv) * lvL;
            right[k] = xR + (yR * lv) * lvR;
        }

        sHighPassL = sHL;
        sHighPassR = sHR;
        sLowPassL = sLL;
        sLowPassR = sLR;
    }
};
} // namespace

void VantoroAudioProcessor::processStereo (float* left, float* right, int numSamples, const BlockSettings& s) noexcept
{
    const int lineLength = DelayLineLeft.getNumSamples();
    float* lineL = DelayLineLeft.getWritePointer (0);
    float* lineR = DelayLineRight.getWritePointer (0);

    StereoKernel kernel {
        // (d * (1 - W0)) * 0.5 equals d * ((1 - W0) * 0.5) exactly: halving is exact in float.
        (1.0f - s.widthAtStart) * halfCrossfeed,
        s.feedback, s.level, s.leftLevel, s.rightLevel,
        HighPassFilterLeft.getCoefficient(), HighPassFilterRight.getCoefficient(),
        LowPassFilterLeft.getCoefficient(), LowPassFilterRight.getCoefficient(),
        HighPassFilterLeft.getState(), HighPassFilterRight.getState(),
        LowPassFilterLeft.getState(), LowPassFilterRight.getState(),
        &Width
    };

    int w = WritePosition;
    int r = s.readOffset + w;
    if (r >= lineLength)
        r -= lineLength;

    for (int i = 0; i < numSamples;)
    {
        const int run = std::min ({ numSamples - i, lineLength - w, lineLength - r });

        if (s.pingPong)
            kernel.run<true> (left + i, right + i, lineL + w, lineR + w, lineL + r, lineR + r, run);
        else
            kernel.run<false> (left + i, right + i, lineL + w, lineR + w, lineL + r, lineR + r, run);

        i += run;
        w += run;
        r += run;
        if (w == lineLength)
            w = 0;
        if (r == lineLength)
            r = 0;
    }

    HighPassFilterLeft.setState (kernel.sHighPassL);
    HighPassFilterRight.setState (kernel.sHighPassR);
    LowPassFilterLeft.setState (kernel.sLowPassL);
    LowPassFilterRight.setState (kernel.sLowPassR);
}
