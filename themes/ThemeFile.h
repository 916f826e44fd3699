#pragma once

#include "themes/ThemeColours.h"

#include <juce_core/juce_core.h>

/** The user's saved theme: a small JUCE properties file (XML) with the three colours. */
class ThemeFile
{
public:
    /** The theme's file name in the folder of the user's own files, beside the preset folder. */
    static constexpr const char* fileName = "Theme.settings";

    explicit ThemeFile (juce::File file);

    const juce::File& getFile() const noexcept { return file; }

    /** The saved colours. A missing, empty, foreign, damaged or refused file gives the defaults;
        a key that is missing, holds no colour or one too transparent to show gives its own
        default. */
    ThemeColours read() const;

    /** Writes the colours at once, creating the folder if needed; false when that failed. */
    bool write (const ThemeColours&) const;

private:
    juce::File file;
};
