#pragma once

#include <juce_graphics/juce_graphics.h>

/** The three colours a theme sets: the left echoes, the right echoes and the filter curve. */
struct ThemeColours
{
    juce::Colour left, right, eq;

    /** The displays' own colours, which a window shows until a theme is saved. */
    static ThemeColours defaults();

    /** Below about a tenth of full opacity a colour hides what it colours as surely as a fully
        transparent one. */
    static constexpr juce::uint8 lowestUsableAlpha = 26;

    /** A theme colour must show. */
    static bool isUsable (juce::Colour colour) { return colour.getAlpha() >= lowestUsableAlpha; }

    bool operator== (const ThemeColours& other) const { return left == other.left && right == other.right && eq == other.eq; }
    bool operator!= (const ThemeColours& other) const { return ! (*this == other); }
};
