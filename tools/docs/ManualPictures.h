#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <vector>

/** The pictures of the window the manual and the README show that need no real window: each
    rendered from the built code into an image, by name (the file's, without ".png"). The menus
    and dialogs come from the Standalone app instead (tools/docs/standalone-pictures.sh). */
struct ManualPicture
{
    juce::String name;
    /** Renders the picture; a null image if it could not be made as intended. */
    std::function<juce::Image()> render;
};

std::vector<ManualPicture> manualPictures();

/** The file name, without extension, under which a factory preset's picture and sound go:
    "Fast Slapback Echo" gives "fast-slapback-echo". */
juce::String presetFileStem (const juce::String& presetName);
