#pragma once

#include "engine/EchoPath.h"
#include "engine/FloatVectors.h"
#include "engine/SafeRanges.h"
#include "engine/TptOnePole.h"

#include <algorithm>
#include <atomic>

/** The stereo echo path over a stretch of the delay lines in which neither index wraps.

    It runs in three passes over chunks of up to chunkFrames: the line pass (reads, width mix,
    feedback writes), four samples at a time whenever no sample reads what one of the three before
    it wrote; the filter pass, sequential in time with the left and right filters as the two lanes
    of one vector; and the output pass, four samples at a time. Every value comes from the same
    float operations, grouped the same way, as in a plain loop over the samples.
*/
struct StereoEchoKernel
{
    using Float2 = FloatVectors::Float2;
    using Float4 = FloatVectors::Float4;

    static constexpr int chunkFrames = 64;
    static constexpr float maxLoopGain = EchoPath::maxLoopGain;
    static constexpr float half = 0.5f;

    float crossfeed; // (1 - width at block start) x 0.5
    float feedback, level, leftLevel, rightLevel;
    Float2 gHighPass, gLowPass; // lanes: left, right
    Float2 sHighPass, sLowPass;
    const std::atomic<float>* width;
    // A muted side's output is its input, untouched; its line and filters run on, so the
    // echoes are there again the moment it is unmuted.
    bool leftMuted = false, rightMuted = false;

    /** readLag is the write index minus the read index within the stretch. */
    template <bool pingPong>
    void run (float* left, float* right, float* writeL, float* writeR, const float* readL, const float* readR, int count, int readLag) noexcept
    {
        const bool fourAtATime = readLag <= 0 || readLag >= 4;
        alignas (16) float mixes[2 * chunkFrames]; // left and right interleaved

        for (int start = 0; start < count; start += chunkFrames)
        {
            const int n = std::min (chunkFrames, count - start);
            mixLines<pingPong> (left + start, right + start, writeL + start, writeR + start, readL + start, readR + start, n, fourAtATime, mixes);
            filter (mixes, n);
            addEchoes (left + start, right + start, mixes, n);
        }
    }

private:
    float currentWidth() const noexcept { return width->load (std::memory_order_relaxed); }

    template <bool pingPong>
    void mixLines (const float* xL, const float* xR, float* writeL, float* writeR, const float* readL, const float* readR,
                   int n, bool fourAtATime, float* mixes) const noexcept
    {
        using namespace FloatVectors;
        const float cf = crossfeed, fb = feedback;
        constexpr float ceiling = SafeRanges::lineCeiling;
        int k = 0;

        if (fourAtATime)
        {
            for (; k + 4 <= n; k += 4)
            {
                const Float4 dL = load4 (readL + k), dR = load4 (readR + k);
                const float w0 = currentWidth(), w1 = currentWidth(), w2 = currentWidth(), w3 = currentWidth();
                const Int4 open = positive (w0, w1, w2, w3);
                Float4 mL = dL + dR * cf, mR = dR + dL * cf;
                if (! allSet (open))
                {
                    const Float4 average = (dL + dR) * half;
                    mL = select (open, mL, average);
                    mR = select (open, mR, average);
                }

                const Float4 toLeft = pingPong ? mR : mL, toRight = pingPong ? mL : mR;
                const Float4 echoL = (toLeft * fb) * maxLoopGain, echoR = (toRight * fb) * maxLoopGain;
                store4 (writeL + k, limit (pingPong ? echoL : load4 (xL + k) + echoL, -ceiling, ceiling));
                store4 (writeR + k, limit (load4 (xR + k) + echoR, -ceiling, ceiling));

                store4 (mixes + 2 * k, __builtin_shufflevector (mL, mR, 0, 4, 1, 5));
                store4 (mixes + 2 * k + 4, __builtin_shufflevector (mL, mR, 2, 6, 3, 7));
            }
        }

        for (; k < n; ++k)
        {
            const float dL = readL[k], dR = readR[k];
            float mL = (dL + dR) * half, mR = mL;
            if (currentWidth() > 0.0f)
            {
                mL = dL + dR * cf;
                mR = dR + dL * cf;
            }

            const float echoL = ((pingPong ? mR : mL) * fb) * maxLoopGain;
            const float echoR = ((pingPong ? mL : mR) * fb) * maxLoopGain;
            writeL[k] = SafeRanges::lineSample (pingPong ? echoL : xL[k] + echoL);
            writeR[k] = SafeRanges::lineSample (xR[k] + echoR);
            mixes[2 * k] = mL;
            mixes[2 * k + 1] = mR;
        }
    }

    void filter (float* mixes, int n) noexcept
    {
        const Float2 gHP = gHighPass, gLP = gLowPass;
        Float2 sHP = sHighPass, sLP = sLowPass;
#pragma GCC unroll 4
        for (int k = 0; k < n; ++k)
        {
            const Float2 m = FloatVectors::load2 (mixes + 2 * k);
            FloatVectors::store2 (mixes + 2 * k, TptOnePole::lowPassStep (TptOnePole::highPassStep (m, gHP, sHP), gLP, sLP));
        }
        sHighPass = sHP;
        sLowPass = sLP;
    }

    void addEchoes (float* left, float* right, const float* echoes, int n) const noexcept
    {
        using namespace FloatVectors;
        const float lv = level, lvL = leftLevel, lvR = rightLevel;
        int k = 0;
        for (; k + 4 <= n; k += 4)
        {
            const Float4 a = load4 (echoes + 2 * k), b = load4 (echoes + 2 * k + 4);
            const Float4 yL = __builtin_shufflevector (a, b, 0, 2, 4, 6), yR = __builtin_shufflevector (a, b, 1, 3, 5, 7);
            if (! leftMuted)
                store4 (left + k, load4 (left + k) + (yL * lv) * lvL);
            if (! rightMuted)
                store4 (right + k, load4 (right + k) + (yR * lv) * lvR);
        }
        for (; k < n; ++k)
        {
            if (! leftMuted)
                left[k] = left[k] + (echoes[2 * k] * lv) * lvL;
            if (! rightMuted)
                right[k] = right[k] + (echoes[2 * k + 1] * lv) * lvR;
        }
    }
};
