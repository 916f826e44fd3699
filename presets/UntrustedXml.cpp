#include "presets/UntrustedXml.h"

#include <cstring>

// The screen follows JUCE's parser (juce_XmlDocument.cpp) step by step, and refuses wherever the
// two could read the text differently: a tag the parser would give up on halfway sends it back to
// reading content, where it would find elements the screen never counted.
namespace
{
using Chars = juce::String::CharPointerType;

bool startsWith (Chars p, const char* literal, bool ignoreCase = false)
{
    for (; *literal != 0; ++literal, ++p)
    {
        const auto expected = (juce::juce_wchar) (unsigned char) *literal;
        const auto c = ignoreCase ? juce::CharacterFunctions::toLowerCase (*p) : *p;
        if (c != expected)
            return false;
    }
    return true;
}

/** Moves past the next occurrence of the terminator; false when there is none. */
bool skipPast (Chars& p, const char* terminator)
{
    for (; ! p.isEmpty(); ++p)
    {
        if (startsWith (p, terminator))
        {
            p += (int) std::strlen (terminator);
            return true;
        }
    }
    return false;
}

/** White space and comments, which the parser skips alike, even inside a tag; false for a
    comment left open or a processing instruction (see passesScreen). */
bool skipSpace (Chars& p)
{
    for (;;)
    {
        p.incrementToEndOfWhitespace();

        if (startsWith (p, "<?"))
            return false;

        if (! startsWith (p, "<!--"))
            return true;

        p += 4;
        if (! skipPast (p, "-->"))
            return false;
    }
}

/** Plain ASCII name characters only: a subset of the parser's, so that a name the two end at
    different places is refused rather than misread. */
bool isNameCharacter (juce::juce_wchar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == ':' || c == '.';
}

bool skipName (Chars& p)
{
    if (! isNameCharacter (*p))
        return false;
    while (isNameCharacter (*p))
        ++p;
    return true;
}

/** Moves past a character reference the parser reads exactly as written: the five predefined
    ones and decimal or hex code points. Anything else would be looked up in a DTD. */
bool skipReference (Chars& p)
{
    ++p; // the ampersand

    for (const auto* name : { "amp;", "quot;", "apos;", "lt;", "gt;" })
    {
        if (startsWith (p, name, true))
        {
            p += (int) std::strlen (name);
            return true;
        }
    }

    if (*p != '#')
        return false;
    ++p;

    const auto hex = *p == 'x' || *p == 'X';
    if (hex)
        ++p;

    const auto base = hex ? 16 : 10;
    const auto maximumDigits = hex ? 6 : 7; // enough for the last code point, 10FFFF or 1114111
    juce::int64 code = 0;
    int digits = 0;

    for (; *p != ';'; ++p)
    {
        const auto digit = hex ? juce::CharacterFunctions::getHexDigitValue (*p) : (*p >= '0' && *p <= '9' ? (int) (*p - '0') : -1);
        if (digit < 0 || ++digits > maximumDigits)
            return false;
        code = code * base + digit;
    }
    ++p;
    return digits > 0 && code > 0 && code <= 0x10ffff;
}

/** A quoted attribute value; false when it is never closed or holds a reference refused above. */
bool skipQuoted (Chars& p)
{
    const auto quote = *p;
    ++p;

    while (*p != quote)
    {
        if (p.isEmpty())
            return false;
        if (*p == '&')
        {
            if (! skipReference (p))
                return false;
        }
        else
        {
            ++p;
        }
    }
    ++p;
    return true;
}

enum class StartTag
{
    opens,
    closesItself,
    refused
};

/** A start tag from just after its '<': its name, then attributes written name="value". */
StartTag scanStartTag (Chars& p)
{
    if (! skipSpace (p) || ! skipName (p))
        return StartTag::refused;

    for (;;)
    {
        if (! skipSpace (p))
            return StartTag::refused;

        if (*p == '/' && p[1] == '>')
        {
            p += 2;
            return StartTag::closesItself;
        }
        if (*p == '>')
        {
            ++p;
            return StartTag::opens;
        }

        if (! skipName (p) || ! skipSpace (p) || *p != '=')
            return StartTag::refused;
        ++p;
        if (! skipSpace (p) || (*p != '"' && *p != '\'') || ! skipQuoted (p))
            return StartTag::refused;
    }
}
} // namespace

bool UntrustedXml::passesScreen (const juce::String& text)
{
    int depth = 0, elements = 0;

    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        if (*p == '&')
        {
            if (! skipReference (p))
                return false;
        }
        else if (*p != '<')
        {
            ++p;
        }
        else if (startsWith (p, "<!--"))
        {
            p += 4;
            if (! skipPast (p, "-->"))
                return false;
        }
        else if (startsWith (p, "<![CDATA["))
        {
            p += 9;
            if (! skipPast (p, "]]>"))
                return false;
        }
        else if (startsWith (p, "<?"))
        {
            // Only the XML declaration, before the first element: between elements the parser
            // steps back over an instruction followed by text, and loops there for ever.
            p += 2;
            if (elements > 0 || ! skipPast (p, "?>"))
                return false;
        }
        else if (startsWith (p, "<!"))
        {
            return false; // DOCTYPE, ENTITY and every other declaration
        }
        else if (startsWith (p, "</"))
        {
            if (--depth < 0 || ! skipPast (p, ">"))
                return false;
        }
        else
        {
            ++p;
            const auto tag = scanStartTag (p);
            if (tag == StartTag::refused || ++elements > maximumElements || (tag == StartTag::opens && ++depth > maximumDepth))
                return false;
        }
    }
    return true;
}

juce::String UntrustedXml::decode (const void* data, size_t size)
{
    // A few zero bytes after the data give the over-read a terminator to find.
    juce::MemoryBlock padded (data, size);
    padded.setSize (size + 4, true);
    return juce::String::createStringFromData (padded.getData(), (int) size);
}

std::unique_ptr<juce::XmlElement> UntrustedXml::parse (const void* data, size_t size, juce::StringRef rootTag)
{
    if (size > (size_t) maximumBytes)
        return {};

    // Decoded as JUCE decodes a file for its parser, so the screen sees the text the parser sees.
    const auto text = decode (data, size);
    if (! passesScreen (text))
        return {};

    juce::XmlDocument document (text);
    return rootTag.isEmpty() ? document.getDocumentElement() : document.getDocumentElementIfTagMatches (rootTag);
}

std::unique_ptr<juce::XmlElement> UntrustedXml::parseFile (const juce::File& file, juce::StringRef rootTag)
{
    juce::FileInputStream in (file);
    if (! in.openedOk())
        return {};

    // One byte more than allowed is enough to tell a file that is too large, whatever it is.
    juce::MemoryBlock bytes;
    in.readIntoMemoryBlock (bytes, (ssize_t) maximumBytes + 1);
    return parse (bytes.getData(), bytes.getSize(), rootTag);
}
