#pragma once

#include "displays/DrawingLimits.h"

#include <cmath>

/** The picture value 0 ... 10 of a cutoff knob for a cutoff in hertz: 20 Hz shows 0, 500 Hz 5 and
    20000 Hz 10, each half logarithmic, in single precision. Cutoffs outside 20 ... 20000 Hz (and
    NaN, as the low end) show the nearer end, so the picture always names a real frame. */
inline float frequencyPicturePosition (float frequency) noexcept
{
    constexpr float lowest = DrawingLimits::cutoff.lowest, middle = 500.0f;
    constexpr float lnLowerSpan = 3.2188758f; // ln (500 / 20)
    constexpr float lnUpperSpan = 3.6888795f; // ln (20000 / 500)

    const auto f = DrawingLimits::cutoff (frequency);
    const auto position = f <= middle ? std::log (f / lowest) / lnLowerSpan * 0.5f
                                      : std::log (f / middle) / lnUpperSpan * 0.5f + 0.5f;
    return position * 10.0f;
}
