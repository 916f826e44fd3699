#pragma once

/** The ranges the knobs and displays draw each setting in, whatever a restored state, a preset
    file or a host hands them.

    A value inside its range passes unchanged, so it draws exactly as it always did. NaN goes to
    the lower end, infinities and other values outside to the nearest end, so nothing is drawn,
    rounded or used as an index from a non-finite number. The stored settings are not touched.
*/
namespace DrawingLimits
{
/** v within lowest … highest; NaN gives lowest. */
constexpr float limit (float v, float lowest, float highest) noexcept
{
    return v >= lowest ? (v <= highest ? v : highest) : lowest;
}

/** One setting's drawing range. */
struct Range
{
    float lowest, highest;

    constexpr float operator() (float v) const noexcept { return limit (v, lowest, highest); }
};

// Level, Feedback, LeftLevel, RightLevel and Width are fractions: their knobs store value / 10.
inline constexpr Range fraction { 0.0f, 1.0f };

// The cutoff knobs' range, which is also the three decades the filter response display spans.
inline constexpr Range cutoff { 20.0f, 20000.0f };

// The time knob's 1 … 1000 ms in seconds: a time of zero or less would make the echo count infinite.
inline constexpr Range delaySeconds { 0.001f, 1.0f };

// The host tempo the echo display and the panel face show: the tempo capture's floor of 1 bpm
// up to 999, the most the echo display spreads over a bar.
inline constexpr Range tempo { 1.0f, 999.0f };

// Beats per bar: one beat at least, and no more beat lines than fit a display.
inline constexpr Range beatsPerBar { 1.0f, 64.0f };

/** The beat unit: a note value from 1 to 32 as the host gives it; anything else (0, 64, NaN)
    is read as quarters, the most common unit, rather than as a whole or a 1/32 note. */
constexpr float beatUnit (float denominator) noexcept
{
    return denominator >= 1.0f && denominator < 33.0f ? denominator : 4.0f;
}
} // namespace DrawingLimits
