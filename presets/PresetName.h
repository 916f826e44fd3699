#pragma once

#include <juce_core/juce_core.h>

/** The rule for names typed in the save and rename dialogs: a preset name becomes a file name
    in the user-preset folder, so it must be a plain file name on every desktop system. */
struct PresetName
{
    static constexpr int maximumLength = 100;

    /** File systems count a file name's bytes (at most 255), not its characters. The preset's
        file adds ".preset"; the temporary file a save writes first has a fixed, shorter name. */
    static constexpr int maximumBytes = 255 - 7;

    /** Empty when the (already trimmed) name can be used; otherwise a sentence for the user
        saying what is not allowed. */
    static juce::String problemWith (const juce::String& name);
};
