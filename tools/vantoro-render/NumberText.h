#pragma once

#include "presets/UntrustedNumber.h"

#include <juce_core/juce_core.h>

#include <cmath>
#include <optional>

/** Numbers typed on the command line: the whole text must be the number ("12abc" is refused). */
namespace NumberText
{
inline std::optional<double> parseNumber (const juce::String& text)
{
    const auto trimmed = text.trim();
    if (trimmed.isEmpty() || ! trimmed.containsOnly ("0123456789.-+eE"))
        return std::nullopt;

    const auto value = UntrustedNumber::leadingDouble (trimmed);
    return std::isfinite (value) ? std::optional<double> (value) : std::nullopt;
}

inline std::optional<int> parseWholeNumber (const juce::String& text, int lowest, int highest)
{
    const auto trimmed = text.trim();
    if (trimmed.isEmpty() || ! trimmed.containsOnly ("0123456789"))
        return std::nullopt;

    const auto value = trimmed.getLargeIntValue();
    return value >= lowest && value <= highest ? std::optional<int> ((int) value) : std::nullopt;
}
} // namespace NumberText
