#pragma once

#include <climits>

/** Limits that keep the echo path finite and stable whatever a restored state holds.

    Every value the editor can set passes through unchanged; only values a damaged state
    block or preset can carry (Feedback 5, a NaN level, a cutoff above Nyquist) are moved
    into range. NaN always maps to the lower bound.
*/
namespace SafeRanges
{
/** Highest cutoff handed to a filter, as a fraction of the sample rate: at Nyquist the
    one-pole filter stops decaying, above it it diverges. */
inline constexpr double maxCutoffFraction = 0.49;

/** Largest magnitude stored into a delay line (+18 dBFS): a host may feed in samples far beyond
    full scale, or infinities, which the loop would otherwise keep for ever. */
inline constexpr float lineCeiling = 8.0f;

inline float unitInterval (float v) noexcept
{
    return v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f;
}

inline float filterCutoff (float hz, double sampleRate) noexcept
{
    const auto highest = static_cast<float> (sampleRate * maxCutoffFraction);
    return hz >= 0.0f ? (hz <= highest ? hz : highest) : 0.0f;
}

/** A delay length in samples as a non-negative 32-bit count; NaN and negative give 0. */
inline int delaySamples (double samples) noexcept
{
    if (! (samples >= 0.0))
        return 0;

    return samples < static_cast<double> (INT_MAX) ? static_cast<int> (samples) : INT_MAX;
}

inline float lineSample (float v) noexcept
{
    const float raised = v > -lineCeiling ? v : -lineCeiling;
    return raised < lineCeiling ? raised : lineCeiling;
}
} // namespace SafeRanges
