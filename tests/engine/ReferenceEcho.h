/*
 * Models the echo path sample by sample, so the processor's output can be compared against it. The
 * constructor sizes two zero-filled lines of two seconds each and prepares four one-pole filters.
 * Each process call fixes the delay, cutoffs and feedback for the whole block, then walks the
 * samples: it reads the line, writes the input plus scaled feedback back into it, and adds the
 * filtered echo to the buffer. The write index and filter states carry over between calls, so
 * blocks must be fed in order.
 */
#pragma once

#include "engine/TempoSync.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

#include <vector>

namespace testsupport
{
/** The echo path written as plainly as it is described: a modulo per index, JUCE's own
    FirstOrderTPTFilter, every product grouped as stated. The processor must match it bit for bit. */
class ReferenceEcho
{
public:
    // These are the settings for one block. denominator is the lower number of the time signature,
    // and hostBpm is the tempo used when inBpmMode is set.
    struct Settings
    {
        float level = 0.5f, feedback = 0.5f, leftLevel = 1.0f, rightLevel = 1.0f, width = 1.0f;
        float time = 0.5f, timeBpm = 0.25f, highPass = 20.0f, lowPass = 20000.0f;
        bool pingPong = false, inBpmMode = true;
        float hostBpm = 120.0f, denominator = 4.0f;
    };

    ReferenceEcho (double sampleRate, int numChannels)
        : rate (sampleRate), length (static_cast<int> (2.0 * sampleRate)),
          lineL (static_cast<size_t> (length)), lineR (static_cast<size_t> (length))
    {
        juce::dsp::ProcessSpec processSpec { sampleRate, 512, static_cast<juce::uint32> (numChannels) };
        for (auto* f : { &hpL, &hpR })
            f->setType (juce::dsp::FirstOrderTPTFilterType::highpass);
        for (auto* f : { &hpL, &hpR, &lpL, &lpR })
            f->prepare (processSpec);
    }

    void process (juce::AudioBuffer<float>& buffer, const Settings& s)
    {
        hpL.setCutoffFrequency (s.highPass);
        hpR.setCutoffFrequency (s.highPass);
        lpL.setCutoffFrequency (s.lowPass);
        lpR.setCutoffFrequency (s.lowPass);

        // In tempo mode the delay is (denominator / 4) × timeBpm beats of 60 / hostBpm seconds.
        // With the defaults at 48000 Hz this is (4 × 0.25) × 0.25 × (0.5 × 48000) = 6000 samples,
        // truncated toward zero.
        int delay = s.inBpmMode ? static_cast<int> ((double) ((s.denominator * 0.25f) * s.timeBpm) * ((double) (60.0f / s.hostBpm) * rate))
                                : static_cast<int> ((double) s.time * rate);
        if (delay > length - 1)
            delay = length - 1;
        const int readOffset = length - delay;
        int w = writePosition;

        // A narrow stereo width feeds each side (1 - width) / 2 of the other: where that would lift
        // the loop gain above 0.9, the block feeds back 1 / k with k = 1 + (1 - width) x 0.5.
        float feedback = s.feedback;
        // Width 0 skips the limit because both sides then take a plain average. As an example,
        // width 0.3 gives k = 1.35, so a feedback of 0.8 (0.8 × 1.35 = 1.08 > 1) drops to 1 /
        // 1.35, about 0.741.
        if (buffer.getNumChannels() > 1 && s.width > 0.0f)
        {
            const float k = 1.0f + (1.0f - s.width) * 0.5f;
            if (s.feedback * k > 1.0f)
                feedback = 1.0f / k;
        }
        const int n = buffer.getNumSamples();

        for (int i = 0; i < n; ++i)
        {
            const int r = (readOffset + w) % length;
            if (buffer.getNumChannels() == 1)
            {
                auto* x = buffer.getWritePointer (0);
                const float d = lineL[(size_t) r];
                // In mono the input sample goes through the filters together with the delayed one.
                // The line then stores the input plus the filtered result scaled by s.feedback and
                // 0.9, and this branch never uses the limited feedback.
                const float y = lpL.processSample (0, hpL.processSample (0, d + x[i]));
                lineL[(size_t) w] = x[i] + (y * s.feedback) * 0.9f;
                x[i] = x[i] + (y * s.level) * s.leftLevel;
            }
            else
            {
                auto* l = buffer.getWritePointer (0);
                auto* rt = buffer.getWritePointer (1);
                const float dL = lineL[(size_t) r], dR = lineR[(size_t) r], xL = l[i], xR = rt[i];
                float mL, mR;
                if (s.width > 0.0f)
                {
                    mL = dL + (dR * (1.0f - s.width)) * 0.5f;
                    mR = dR + (dL * (1.0f - s.width)) * 0.5f;
                }
                else
                {
                    mL = mR = (dL + dR) * 0.5f;
                }
                if (s.pingPong)
                {
                    // In ping-pong the left input only reaches the output, never the line. Input
                    // enters on the right, and each side's mixed echo is written to the opposite
                    // line, so repeats alternate between sides. With r trailing w by the delay,
                    // for example w = 0, delay 6000 and length 96000 give r = 90000.
                    lineL[(size_t) w] = (mR * feedback) * 0.9f;
                    lineR[(size_t) w] = xR + (mL * feedback) * 0.9f;
                }
                else
                {
                    lineL[(size_t) w] = xL + (mL * feedback) * 0.9f;
                    lineR[(size_t) w] = xR + (mR * feedback) * 0.9f;
                }
                // In stereo the filters run on the mixed echo after the line has been written, so
                // the line stores unfiltered feedback.
                const float yL = lpL.processSample (0, hpL.processSample (0, mL));
                const float yR = lpR.processSample (0, hpR.processSample (0, mR));
                l[i] = xL + (yL * s.level) * s.leftLevel;
                rt[i] = xR + (yR * s.level) * s.rightLevel;
            }
            w = (w + 1) % length;
        }
        // Advances the stored index by the same n steps that the local w took, keeping it in 0 ..
        // length - 1.
        writePosition = (writePosition + n) % length;
    }

private:
    double rate;
    int length;
    std::vector<float> lineL, lineR;
    int writePosition = 0;
    juce::dsp::FirstOrderTPTFilter<float> hpL, hpR, lpL, lpR;
};
} // namespace testsupport
