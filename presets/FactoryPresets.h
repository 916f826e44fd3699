#pragma once

#include "presets/DelayPreset.h"

#include <array>
#include <optional>

/** The seven built-in presets, in the order the preset menu lists them. */
struct FactoryPresets
{
    static constexpr size_t count = 7;

    static std::array<DelayPreset, count> make();

    /** The factory preset with this menu name, letter case ignored; none if there is no such preset. */
    static std::optional<DelayPreset> find (const juce::String& name);
};
