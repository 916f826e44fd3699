#pragma once

#include "presets/UntrustedNumber.h"

#include <juce_core/juce_core.h>

#include <cmath>

/** The number typed into a value label, kept to the label's range: text without a leading number
    reads as 0, so as the range's low end when 0 lies below it, and NaN as the low end. */
inline float typedValue (const juce::String& text, float lowest, float highest)
{
    const auto value = (float) UntrustedNumber::leadingDouble (text.trim());
    return std::isnan (value) ? lowest : juce::jlimit (lowest, highest, value);
}
