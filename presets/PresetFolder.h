#pragma once

#include <juce_core/juce_core.h>

/** The folder that holds the user's preset files: where it is, which presets it lists and
    which name a new preset is offered. */
class PresetFolder
{
public:
    /** application data / "Velmora" / product name: the folder of the user's own files, which
        holds the preset folder and the colour theme. */
    static juce::File userFilesLocation (const juce::String& productName);

    /** The preset folder inside a folder of the user's own files. */
    static juce::File within (const juce::File& userFiles);

    /** Where presets live unless a folder is given (tests give a temporary one). */
    static juce::File defaultLocation (const juce::String& productName);

    explicit PresetFolder (juce::File folder);

    const juce::File& getFolder() const noexcept { return folder; }

    /** The file of the preset with this name, directly inside the folder. */
    juce::File fileFor (const juce::String& presetName) const;

    /** A name typed by the user and the file it gives, or why it cannot be used. */
    struct TypedName
    {
        juce::File file;     // set only when the name can be used
        juce::String problem; // a sentence for the user otherwise
    };

    /** Checks a typed (already trimmed) name: the name's rules first, then the file itself,
        which must lie directly inside the folder under exactly that name, so that no rule
        missed can lead anywhere else. */
    TypedName checkTypedName (const juce::String& name) const;

    /** Creates the folder and any missing parents; failures show up when a file is written. */
    void create() const;

    /** The preset files directly inside the folder, ordered by name with letter case ignored;
        nothing when the folder does not exist. */
    juce::Array<juce::File> listPresetFiles() const;

    /** Creates the folder, then offers "My Preset", "My Preset1", "My Preset2", ...: the first
        name no preset file has yet. */
    juce::String proposeNewName() const;

private:
    juce::File folder;
};
