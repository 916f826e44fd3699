#pragma once

#include <juce_core/juce_core.h>

/** The factory presets as LV2 presets of the plug-in's bundle, so that a host's own preset menu
    offers them. Each holds the state block a new instance has once that preset is chosen in the
    window, stored as JUCE's LV2 client restores a whole state: its StateString property, JUCE's
    base64 of the block. Each preset's URI is the plug-in's, then ":preset:" and the name in lower
    case with a dash for each run of other characters ("Lo-Fi Tape" gives ...:preset:lo-fi-tape). */
namespace Lv2Presets
{
/** Writes presets.ttl (each factory preset with its label and state, and the state property
    itself) into the bundle folder, and rewrites its manifest.ttl without the presets JUCE lists
    there (its one unnamed program) and with an entry for each factory preset that points to
    presets.ttl. The error, if any. */
juce::Result writeInto (const juce::File& bundleFolder);
} // namespace Lv2Presets
