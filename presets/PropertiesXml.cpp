#include "presets/PropertiesXml.h"

#include "presets/UntrustedXml.h"

#include <limits>

namespace
{
const char* const fileTag = "PROPERTIES";
const char* const valueTag = "VALUE";
const char* const nameAttribute = "name";
const char* const valueAttribute = "val";

/** JUCE 7.0.5 writes a null line ending, and crashes, when its single-line format meets an
    element that follows text and has elements inside. (Depth is bounded by the screen.) */
bool singleLineIsSafe (const juce::XmlElement& element, bool followsText)
{
    auto lastWasText = false;
    for (auto* child : element.getChildIterator())
    {
        if (child->isTextElement())
        {
            lastWasText = true;
            continue;
        }
        if (followsText || ! singleLineIsSafe (*child, lastWasText))
            return false;
        lastWasText = false;
    }
    return true;
}

/** A value that is itself XML, as text: on one line, as juce::PropertiesFile keeps it, unless
    that would crash; then indented without line breaks, which reads back the same. */
juce::String textOfXmlValue (const juce::XmlElement& value)
{
    auto format = juce::XmlElement::TextFormat().withoutHeader();
    if (singleLineIsSafe (value, false))
        return value.toString (format.singleLine());

    format.newLineChars = "";
    format.lineWrapLength = std::numeric_limits<int>::max();
    return value.toString (format);
}

bool readElement (const juce::XmlElement* document, juce::PropertySet& into)
{
    if (document == nullptr)
        return false;

    for (auto* e : document->getChildWithTagNameIterator (valueTag))
    {
        const auto name = e->getStringAttribute (nameAttribute);
        if (name.isEmpty())
            continue;

        // A value that is itself XML is kept as a child element; its text is that XML.
        const auto* child = e->getFirstChildElement();
        into.setValue (name, child != nullptr ? textOfXmlValue (*child) : e->getStringAttribute (valueAttribute));
    }
    return true;
}

juce::XmlElement documentFor (const juce::StringPairArray& values)
{
    juce::XmlElement document (fileTag);

    for (int i = 0; i < values.size(); ++i)
    {
        auto* e = document.createNewChildElement (valueTag);
        e->setAttribute (nameAttribute, values.getAllKeys()[i]);

        // As juce::PropertiesFile stores a value that reads as XML. The value may come from a
        // file from outside, so it goes through the screen like the file did.
        const auto text = values.getAllValues()[i];
        if (auto xml = UntrustedXml::parse (text.toRawUTF8(), text.getNumBytesAsUTF8(), {}))
            e->addChildElement (xml.release());
        else
            e->setAttribute (valueAttribute, text);
    }
    return document;
}
} // namespace

bool PropertiesXml::read (const void* data, size_t size, juce::PropertySet& into)
{
    return readElement (UntrustedXml::parse (data, size, fileTag).get(), into);
}

bool PropertiesXml::readFile (const juce::File& file, juce::PropertySet& into)
{
    return readElement (UntrustedXml::parseFile (file, fileTag).get(), into);
}

bool PropertiesXml::write (const juce::StringPairArray& values, const juce::File& file)
{
    juce::MemoryOutputStream text;
    documentFor (values).writeTo (text);

    // Hidden and without the target's extension, so no listing of presets ever shows it, and of
    // a fixed length, so any name that fits the folder fits it too.
    const auto hex = juce::String::toHexString (juce::Random().nextInt()).paddedLeft ('0', 8);
    const juce::TemporaryFile temporary (file, file.getParentDirectory().getNonexistentChildFile (".saving-" + hex, ".tmp", false));
    {
        juce::FileOutputStream out (temporary.getFile());
        if (! out.openedOk() || ! out.write (text.getData(), text.getDataSize()))
            return false;
        out.flush();
        if (out.getStatus().failed())
            return false;
    }

    // JUCE's stream reports a short write on a full disk as success: the size on disk tells.
    if (temporary.getFile().getSize() != (juce::int64) text.getDataSize())
        return false;

    // The temporary file is deleted with its object whenever it was not moved.
    return temporary.getFile().replaceFileIn (file);
}
