#pragma once

#include <algorithm>

/** What the mono and stereo echo paths share. */
namespace EchoPath
{
/** The length of each delay line: a delay is cut to just under it, and a delay of 0 sounds as it. */
inline constexpr double lineSeconds = 2.0;

/** The loop gain at full feedback. */
inline constexpr float maxLoopGain = 0.9f;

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
