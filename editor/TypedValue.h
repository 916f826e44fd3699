#pragma once

#include <juce_core/juce_core.h>

#include <cmath>

/** The number typed into a value label, kept to the label's range. Text without a leading number
    reads as 0, so as the range's low end when 0 lies below it; NaN reads as the low end. The
    range is applied in double precision: a typed 1e300 would not fit a float. */
inline float typedValue (const juce::String& text, float lowest, float highest)
{
    const auto value = text.trim().getDoubleValue();
    return std::isnan (value) ? lowest : (float) juce::jlimit ((double) lowest, (double) highest, value);
}
