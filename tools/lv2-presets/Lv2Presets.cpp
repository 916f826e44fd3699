/*
 * Builds the LV2 preset files for a bundle. presetsTurtle declares the state property and gives
 * each factory preset a block with its label and base64 state, taken from a fresh processor.
 * manifestWithPresets drops every pset:Preset block from the existing manifest and appends one
 * entry per factory preset pointing to presets.ttl. Both start each preset from presetSubject, so
 * the URIs in the two files match. writeInto builds the manifest text, writes presets.ttl, and
 * only then rewrites manifest.ttl.
 */
#include "Lv2Presets.h"

#include "engine/PluginProcessor.h"
#include "presets/FactoryPresets.h"
#include "presets/PresetSettings.h"

namespace
{
const juce::String pluginUri { JucePlugin_LV2URI };
// The property JUCE's LV2 client stores a whole state in, and reads back on restore.
const juce::String stateProperty = pluginUri + ":StateString";

// The prefixes presets.ttl uses; the manifest gains only the pset prefix, and only when it lacks
// one.
const char* const prefixes = "@prefix lv2:   <http://lv2plug.in/ns/lv2core#> .\n"
                             "@prefix pset:  <http://lv2plug.in/ns/ext/presets#> .\n"
                             "@prefix rdf:   <http://www.w3.org/1999/02/22-rdf-syntax-ns#> .\n"
                             "@prefix rdfs:  <http://www.w3.org/2000/01/rdf-schema#> .\n"
                             "@prefix state: <http://lv2plug.in/ns/ext/state#> .\n";

juce::String turtleString (const juce::String& text)
{
    // Backslashes are escaped before quotes; the other way round, the backslash added before a
    // quote would itself be doubled. a"b becomes "a\"b".
    return "\"" + text.replace ("\\", "\\\\").replace ("\"", "\\\"") + "\"";
}

juce::String uriReference (const juce::String& uri)
{
    return "<" + uri + ">";
}

juce::String uriOf (const juce::String& presetName)
{
    juce::String slug;
    bool dashPending = false;
    for (const auto c : presetName.toLowerCase())
    {
        // Only ASCII letters and digits are kept; c < 128 drops accented letters, which
        // isLetterOrDigit accepts.
        if (juce::CharacterFunctions::isLetterOrDigit (c) && c < 128)
        {
            // A dash goes only between kept characters: a leading run is skipped because slug is
            // still empty, and a trailing run never emits one. "Lo-Fi Tape" gives lo-fi-tape.
            if (dashPending && slug.isNotEmpty())
                slug << '-';
            slug << juce::String::charToString (c);
            dashPending = false;
        }
        else
        {
            dashPending = true;
        }
    }
    return pluginUri + ":preset:" + slug;
}

/** The statements that open a preset's block, in the manifest and in presets.ttl alike. */
juce::String presetSubject (const DelayPreset& preset)
{
    return uriReference (uriOf (preset.name)) + "\n"
           + "\ta pset:Preset ;\n"
           + "\tlv2:appliesTo " + uriReference (pluginUri) + " ;\n";
}

/** The state block of a new processor with the preset applied, as JUCE's base64. */
juce::String stateStringOf (const DelayPreset& preset)
{
    // A new processor per preset, so each state holds the defaults plus that preset's settings
    // only.
    VantoroAudioProcessor processor;
    applyPresetSettings (processor, preset);
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    return state.toBase64Encoding();
}

juce::String presetsTurtle()
{
    juce::String ttl (prefixes);
    // The state property is declared once, ahead of the presets that use it.
    ttl << "\n"
        << uriReference (stateProperty) << "\n"
        << "\ta rdf:Property ;\n"
        << "\trdfs:label \"Vantoro state\" ;\n"
        << "\trdfs:comment \"The plug-in's whole state block, in JUCE's base64.\" .\n";

    for (const auto& preset : FactoryPresets::make())
    {
        ttl << "\n"
            << presetSubject (preset)
            << "\trdfs:label " << turtleString (preset.name) << " ;\n"
            << "\tstate:state [\n"
            << "\t\t" << uriReference (stateProperty) << " " << turtleString (stateStringOf (preset)) << "\n"
            << "\t] .\n";
    }
    return ttl;
}

juce::String manifestWithPresets (const juce::String& manifest)
{
    // JUCE writes one statement block per paragraph; its program presets are the ones typed
    // pset:Preset. Leaving out every such block also makes a second run give the same file.
    juce::String kept;
    // Blank lines become form feeds so fromTokens can split on one character; trimEnd first keeps
    // trailing newlines from making an empty last block.
    for (const auto& block : juce::StringArray::fromTokens (manifest.trimEnd().replace ("\n\n", "\f"), "\f", {}))
        if (! block.contains ("pset:Preset"))
            kept << block.trimEnd() << "\n\n";

    // The appended entries are typed pset:Preset, so the prefix must be declared somewhere in the
    // file.
    if (! kept.contains ("@prefix pset:"))
        kept = "@prefix pset:  <http://lv2plug.in/ns/ext/presets#> .\n" + kept;

    // Each entry only points to presets.ttl, which holds the label and state.
    for (const auto& preset : FactoryPresets::make())
        kept << presetSubject (preset) << "\trdfs:seeAlso <presets.ttl> .\n\n";
    return kept;
}
} // namespace

namespace Lv2Presets
{
juce::Result writeInto (const juce::File& bundleFolder)
{
    const auto manifestFile = bundleFolder.getChildFile ("manifest.ttl");
    // Nothing is written when the manifest is missing.
    if (! manifestFile.existsAsFile())
        return juce::Result::fail ("no manifest.ttl in " + bundleFolder.getFullPathName());

    // The manifest is rewritten only after presets.ttl was written, so a failure there leaves
    // manifest.ttl as it was.
    const auto manifest = manifestWithPresets (manifestFile.loadFileAsString());
    if (! bundleFolder.getChildFile ("presets.ttl").replaceWithText (presetsTurtle(), false, false, "\n"))
        return juce::Result::fail ("cannot write presets.ttl in " + bundleFolder.getFullPathName());
    if (! manifestFile.replaceWithText (manifest, false, false, "\n"))
        return juce::Result::fail ("cannot write " + manifestFile.getFullPathName());
    return juce::Result::ok();
}
} // namespace Lv2Presets
