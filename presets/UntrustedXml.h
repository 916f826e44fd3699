#pragma once

#include <juce_core/juce_core.h>

#include <memory>

/** XML from outside (preset files, the theme file) screened before JUCE's parser sees it. The
    parser recurses once per nested element, expands DTD entities without a bound and reads any
    size, so a small crafted file could exhaust the stack or the memory. A screened text is
    bounded in size and nesting and holds no declarations; every file JUCE's writer produces
    passes. */
struct UntrustedXml
{
    /** Far above any file this product writes (under a kilobyte). */
    static constexpr int maximumBytes = 1 << 20;

    /** Properties files nest two deep; a value holding XML adds a few levels. */
    static constexpr int maximumDepth = 32;

    /** A preset file holds 15 elements. Many thousands would make reading them into a property
        set, which looks each key up in turn, take seconds. */
    static constexpr int maximumElements = 4096;

    /** True when the text may be handed to JUCE's parser: no DOCTYPE or other declaration, no
        processing instruction after the XML declaration, only the five predefined and numeric
        character references, at most maximumElements elements nested at most maximumDepth deep,
        and every tag, comment, quote and section closed. Runs in one pass without recursion. */
    static bool passesScreen (const juce::String& text);

    /** Bytes from outside as text, decoded as JUCE decodes a file for its parser: UTF-8, or
        UTF-16 by its byte-order mark, or else Windows-1252. (JUCE's own decoding reads one byte
        past a buffer that holds nothing but a UTF-8 byte-order mark.) */
    static juce::String decode (const void* data, size_t size);

    /** The document element of the bytes if they pass the screen, parse, and their root has
        this tag name (any, when it is empty); null otherwise. */
    static std::unique_ptr<juce::XmlElement> parse (const void* data, size_t size, juce::StringRef rootTag);

    /** The same for a file, of which at most maximumBytes + 1 bytes are ever read: null for a
        missing, unreadable or larger file. */
    static std::unique_ptr<juce::XmlElement> parseFile (const juce::File& file, juce::StringRef rootTag);
};
