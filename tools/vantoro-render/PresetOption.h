#pragma once

#include "engine/PluginProcessor.h"

/** Loads the preset named by --preset into the processor as the window loads one: a factory
    preset by its menu name (letter case ignored), or a file ending in ".preset". On an unknown
    name or an unreadable file returns a failure with a one-line message. */
juce::Result applyPresetOption (VantoroAudioProcessor& processor, const juce::String& nameOrFile);
