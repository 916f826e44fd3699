#pragma once

#include <algorithm>

/** What the mono and stereo echo paths share. */
namespace EchoPath
{
/** The length of each delay line: a delay is cut to just under it, and a delay of 0 sounds as it. */
inline constexpr double lineSeconds = 2.0;

/** The loop gain at full feedback, and the most any setting feeds back. */
inline constexpr float maxLoopGain = 0.9f;

/** The feedback a stereo block runs with, from the feedback setting and the width at the block's
    start (both within 0 ... 1). Below full width each side also takes in (1 - width) / 2 of the
    other, which multiplies the loop gain by k = 1 + (1 - width) / 2: where feedback x k would lift
    it above maxLoopGain, the block feeds back 1 / k instead, so the echoes always fade. A width of
    0 (or a damaged one, NaN) averages the two sides, which adds nothing. */
inline float stereoFeedback (float feedback, float widthAtStart) noexcept
{
    if (! (widthAtStart > 0.0f))
        return feedback;

    const float k = 1.0f + (1.0f - widthAtStart) * 0.5f;
    return feedback * k > 1.0f ? 1.0f / k : feedback;
}

/** Calls body (offset, writeIndex, readIndex, count) for each stretch of a block in which
    neither index wraps around the line, so the per-sample work needs no modulo.
    readIndex starts readOffset (1 ... lineLength) samples after writeIndex, modulo the line. */
template <typename Body>
void forEachStretch (int writeIndex, int readOffset, int numSamples, int lineLength, Body&& body)
{
    int w = writeIndex;
    int r = readOffset + w;
    if (r >= lineLength)
        r -= lineLength;

    for (int i = 0; i < numSamples;)
    {
        const int count = std::min ({ numSamples - i, lineLength - w, lineLength - r });
        body (i, w, r, count);

        i += count;
        w += count;
        r += count;
        if (w == lineLength)
            w = 0;
        if (r == lineLength)
            r = 0;
    }
}
} // namespace EchoPath
