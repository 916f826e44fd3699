/*
 * Finds the user preset folder under the application data folder, turns preset names into
 * ".preset" files directly inside it, and lists and names those files. A typed name must pass
 * PresetName's rules and then a check on the file that name resolves to. proposeNewName creates
 * the folder before probing for free names, so the checks run against a real directory.
 */
#include "presets/PresetFolder.h"

#include "presets/PresetFile.h"
#include "presets/PresetName.h"

juce::File PresetFolder::userFilesLocation (const juce::String& productName)
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("Velmora").getChildFile (productName);
}

juce::File PresetFolder::within (const juce::File& userFiles) { return userFiles.getChildFile ("UserPresets"); }

juce::File PresetFolder::defaultLocation (const juce::String& productName) { return within (userFilesLocation (productName)); }

PresetFolder::PresetFolder (juce::File f)
    : folder (std::move (f))
{
}

juce::File PresetFolder::fileFor (const juce::String& presetName) const
{
    return folder.getChildFile (presetName + PresetFile::extension);
}

PresetFolder::TypedName PresetFolder::checkTypedName (const juce::String& name) const
{
    if (name.isEmpty())
        return { {}, "A preset name cannot be empty." };
    if (auto problem = PresetName::problemWith (name); problem.isNotEmpty())
        return { {}, problem };

    const auto file = fileFor (name);
    // The rule check is not relied on alone: if getChildFile resolved the name to another parent
    // or another file name, the name is refused, so a name the rules let through can still only
    // reach this folder.
    if (file.getParentDirectory() != folder || file.getFileName() != name + PresetFile::extension)
        return { {}, "A preset name must be a plain file name." };
    return { file, {} };
}

void PresetFolder::create() const
{
    folder.createDirectory();
}

juce::Array<juce::File> PresetFolder::listPresetFiles() const
{
    if (! folder.isDirectory())
        return {};

    auto files = folder.findChildFiles (juce::File::findFiles, false, juce::String ("*") + PresetFile::extension);

    struct ByNameIgnoringCase
    {
        static int compareElements (const juce::File& a, const juce::File& b)
        {
            return a.getFileNameWithoutExtension().compareIgnoreCase (b.getFileNameWithoutExtension());
        }
    } order;
    files.sort (order);
    return files;
}

juce::String PresetFolder::proposeNewName() const
{
    create();

    const juce::String base ("My Preset");
    auto candidate = base;
    // Numbers are appended with no space, starting at 1: with "My Preset" and "My Preset1" taken,
    // the offer is "My Preset2". Only files count, so a folder with that name does not block it.
    for (int count = 1; fileFor (candidate).existsAsFile(); ++count)
        candidate = base + juce::String (count);
    return candidate;
}
