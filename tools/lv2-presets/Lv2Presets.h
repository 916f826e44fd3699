#pragma once

#include <juce_core/juce_core.h>

/** The factory presets as LV2 presets of the plug-in's bundle, so that a host's own preset menu
    offers them. Each holds the state block a new instance has once that preset is chosen in the
    window, stored as JUCE's LV2 client restores a whole state: its StateString property, JUCE's
    base64 of the block. */
namespace Lv2Presets
{
/** The preset's URI: the plug-in's, then ":preset:" and the name in lower case with a dash for
    each run of other characters ("Lo-Fi Tape" gives ...:preset:lo-fi-tape). */
juce::String uriOf (const juce::String& presetName);

/** The state block of a new processor with the named factory preset applied, as JUCE's base64. */
juce::String stateStringOf (const juce::String& presetName);

/** presets.ttl: each factory preset with its label and state, and the state property itself. */
juce::String presetsTurtle();

/** manifest.ttl as JUCE wrote it, without the presets it lists (its one unnamed program), and
    with an entry for each factory preset that points to presets.ttl. */
juce::String manifestWithPresets (const juce::String& manifest);

/** Writes presets.ttl into the bundle folder and rewrites its manifest.ttl; the error, if any. */
juce::Result writeInto (const juce::File& bundleFolder);
} // namespace Lv2Presets
