// The stereo kernel against a plain per-sample loop over the same line, for every distance
// between the read and write indices that changes how it may vectorise (this binary's copy of
// the kernel is built for the baseline instruction set, so it also covers the non-AVX code).

#include "engine/StereoEchoKernel.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <vector>

namespace
{
struct PlainStereoEcho
{
    float crossfeed, feedback, level, leftLevel, rightLevel;
    float gHighPass, gLowPass;
    float sHighPassL = 0, sHighPassR = 0, sLowPassL = 0, sLowPassR = 0;
    float width;

    void run (bool pingPong, float* left, float* right, float* lineL, float* lineR, int w, int r, int count)
    {
        for (int k = 0; k < count; ++k)
        {
            const float dL = lineL[r + k], dR = lineR[r + k], xL = left[k], xR = right[k];
            float mL = (dL + dR) * 0.5f, mR = mL;
            if (width > 0.0f)
            {
                mL = dL + (dR * crossfeed);
                mR = dR + (dL * crossfeed);
            }
            lineL[w + k] = SafeRanges::lineSample (pingPong ? (mR * feedback) * 0.9f : xL + (mL * feedback) * 0.9f);
            lineR[w + k] = SafeRanges::lineSample (xR + ((pingPong ? mL : mR) * feedback) * 0.9f);
            const float yL = TptOnePole::lowPassStep (TptOnePole::highPassStep (mL, gHighPass, sHighPassL), gLowPass, sLowPassL);
            const float yR = TptOnePole::lowPassStep (TptOnePole::highPassStep (mR, gHighPass, sHighPassR), gLowPass, sLowPassR);
            left[k] = xL + (yL * level) * leftLevel;
            right[k] = xR + (yR * level) * rightLevel;
        }
    }
};

std::vector<float> noise (size_t size, juce::Random& random)
{
    std::vector<float> v (size);
    for (auto& x : v)
        x = random.nextFloat() - 0.5f;
    return v;
}

// The write stretch sits low enough in the line that the furthest read ahead (300) still ends
// inside it, as the engine never hands the kernel a stretch that wraps.
constexpr int count = 203, lineLength = 1000, writeIndex = 400;
constexpr int readLags[] = { 0, 1, 2, 3, 4, 5, 64, -7, -300 };

constexpr bool everyReadStaysInTheLine()
{
    for (const int readLag : readLags)
    {
        const int readIndex = writeIndex - readLag;
        if (readIndex < 0 || readIndex + count > lineLength || writeIndex + count > lineLength)
            return false;
    }
    return true;
}

static_assert (everyReadStaysInTheLine(), "a read lag leaves the line");
} // namespace

TEST (StereoEchoKernel, MatchesThePlainLoopAtEveryReadDistance)
{
    juce::Random random (11);

    for (const int readLag : readLags)
        for (const bool pingPong : { false, true })
            for (const float width : { 0.3f, 0.0f })
            {
                const auto input = noise (2 * count, random);
                const auto line = noise (2 * lineLength, random);
                auto ours = input, theirs = input;
                auto oursLine = line, theirsLine = line;
                const std::atomic<float> widthSetting { width };

                PlainStereoEcho plain { 0.35f, 0.8f, 0.7f, 0.9f, 0.6f, 0.05f, 0.6f, 0.0f, 0.0f, 0.0f, 0.0f, width };
                StereoEchoKernel kernel { 0.35f, 0.8f, 0.7f, 0.9f, 0.6f, { 0.05f, 0.05f }, { 0.6f, 0.6f }, {}, {}, &widthSetting };

                const int readIndex = writeIndex - readLag;
                plain.run (pingPong, theirs.data(), theirs.data() + count, theirsLine.data(), theirsLine.data() + lineLength, writeIndex, readIndex, count);
                float* l = ours.data();
                float* r = ours.data() + count;
                float* lineL = oursLine.data();
                float* lineR = oursLine.data() + lineLength;
                if (pingPong)
                    kernel.run<true> (l, r, lineL + writeIndex, lineR + writeIndex, lineL + readIndex, lineR + readIndex, count, readLag);
                else
                    kernel.run<false> (l, r, lineL + writeIndex, lineR + writeIndex, lineL + readIndex, lineR + readIndex, count, readLag);

                EXPECT_EQ (ours, theirs) << "lag " << readLag << ", ping-pong " << pingPong << ", width " << width;
                EXPECT_EQ (oursLine, theirsLine) << "lag " << readLag << ", ping-pong " << pingPong << ", width " << width;
            }
}
