#pragma once

#include <juce_core/juce_core.h>

/** JUCE's properties XML, the format of preset files and the theme file: a PROPERTIES element
    with one VALUE element per key. Read from outside through UntrustedXml, never through
    juce::PropertiesFile, which parses any file it is given (and a binary format too). */
struct PropertiesXml
{
    /** Adds the keys the bytes hold to the set, as juce::PropertiesFile reads them; false, with
        nothing added, for bytes refused by the screen or not properties XML. */
    static bool read (const void* data, size_t size, juce::PropertySet& into);

    /** The same for a file; false for a missing or unreadable one. */
    static bool readFile (const juce::File& file, juce::PropertySet& into);

    /** Writes the keys and values as juce::PropertiesFile writes a set of them. The text goes into a hidden temporary
        file beside the target, which is then moved into place: a reader never sees half a file,
        and a failed write leaves nothing behind. One attempt; false when the file system
        refused. */
    static bool write (const juce::StringPairArray& values, const juce::File& file);
};
