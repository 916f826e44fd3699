#pragma once

#include <juce_graphics/juce_graphics.h>

/** The three colours a theme sets: the left echoes, the right echoes and the filter curve. */
struct ThemeColours
{
    juce::Colour left, right, eq;

    /** The displays' own colours, which a window shows until a theme is saved. */
    static ThemeColours defaults();

    /** A theme colour must show: a fully transparent one would hide what it colours. */
    static bool isUsable (juce::Colour colour) { return ! colour.isTransparent(); }

    bool operator== (const ThemeColours& other) const { return left == other.left && right == other.right && eq == other.eq; }
    bool operator!= (const ThemeColours& other) const { return ! (*this == other); }
};
