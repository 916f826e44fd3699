/*
 * Resolves the --preset value to a DelayPreset and hands it to applyPresetSettings. A value ending
 * in the preset file extension, in any letter case, is read as a file; anything else is looked up
 * among the factory presets. Both lookups report failure with an empty optional plus a message,
 * which applyPresetOption turns into a failed Result.
 */
#include "PresetOption.h"

#include "presets/FactoryPresets.h"
#include "presets/PresetFile.h"
#include "presets/PresetSettings.h"

namespace
{
std::optional<DelayPreset> readPresetFile (const juce::String& path, juce::String& error)
{
    // A relative path is taken from the working directory; an absolute one is used as it is.
    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (path);
    if (! file.existsAsFile())
    {
        error = "cannot read preset file '" + file.getFullPathName() + "': no such file";
        return std::nullopt;
    }

    // The same reader as the preset menu's "Load".
    auto preset = PresetFile::read (file, file.getFileNameWithoutExtension());
    // The file name without its extension becomes the preset's name.
    if (! preset)
        error = "cannot read preset file '" + file.getFullPathName() + "': not a readable preset file";
    return preset;
}

std::optional<DelayPreset> findFactoryPreset (const juce::String& name, juce::String& error)
{
    if (auto preset = FactoryPresets::find (name))
        return preset;

    // The message lists the names from FactoryPresets::make in their order, so the user sees what
    // can be typed.
    juce::StringArray names;
    for (const auto& preset : FactoryPresets::make())
        names.add (preset.name);
    error = "unknown preset '" + name + "' (factory presets: " + names.joinIntoString (", ") + "; or give a "
            + PresetFile::extension + " file)";
    return std::nullopt;
}
} // namespace

juce::Result applyPresetOption (VantoroAudioProcessor& processor, const juce::String& nameOrFile)
{
    juce::String error;
    const auto preset = nameOrFile.endsWithIgnoreCase (PresetFile::extension) ? readPresetFile (nameOrFile, error)
                                                                              : findFactoryPreset (nameOrFile, error);
    if (! preset)
        return juce::Result::fail (error);

    applyPresetSettings (processor, *preset);
    return juce::Result::ok();
}
