/*
 * Checks PresetName::problemWith, which returns an empty string for a usable preset name and a
 * message otherwise. One table lists names it must refuse: path separators, dot runs, a leading
 * dot or tilde, reserved or control characters, and names too long in characters or in UTF-8
 * bytes. A second lists names that sit right at those limits and must pass, and a third checks
 * that each message names the rule that was broken.
 */
#include "presets/PresetName.h"

#include <gtest/gtest.h>

TEST (PresetName, RefusesNamesThatAreNoPlainFileName)
{
    // Byte limits are worked through here: each 0x1f3b8 code point takes four UTF-8 bytes, so 63
    // of them are 252 bytes, and 259 with ".preset", which is past 255.
    const juce::String refused[] = {
        "Dub/Echo",
        "Dub\\Echo",
        "../Escape",
        "..",
        "Dub..Echo",
        ".hidden",
        "C:Drive",
        "Why?",
        "Star*",
        "<Tag>",
        "Pipe|Line",
        "Say \"Hi\"",
        "Tab\there",
        "Line\nbreak",
        juce::String::charToString (0x7f) + "Delete",
        "~Evil",
        "~",
        juce::String::repeatedString ("x", PresetName::maximumLength + 1),
        // 83 characters, but 249 bytes in UTF-8: with ".preset", longer than a file name may be.
        juce::String::repeatedString (juce::String::charToString (0x65e5), 83),
        juce::String::repeatedString (juce::String::charToString (0x1f3b8), 63),
    };
    // Streaming the name into the failure shows which entry slipped through.
    for (const auto& name : refused)
        EXPECT_TRUE (PresetName::problemWith (name).isNotEmpty()) << name;
}

TEST (PresetName, AcceptsOrdinaryNames)
{
    // These names sit just inside the limits: 62 four-byte code points are 248 bytes, and 80
    // three-byte characters plus "abcdefgh" are 240 + 8 = 248 bytes.
    const juce::String accepted[] = {
        "Dub Echo",
        "My Preset1",
        "Lo-Fi Tape (slow)",
        "v1.2",
        "Ends with a dot.",
        "50% wet, 100 ms",
        juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9 \xe2\x80\x93 \xe6\x97\xa5\xe6\x9c\xac")),
        juce::String::repeatedString ("x", PresetName::maximumLength),
        "Tape~",
        // 248 bytes: its file name, with ".preset", is exactly 255 bytes long.
        juce::String::repeatedString (juce::String::charToString (0x65e5), 80) + "abcdefgh",
        juce::String::repeatedString (juce::String::charToString (0x1f3b8), 62),
        juce::String::repeatedString (juce::String::charToString (0xe9), PresetName::maximumLength),
    };
    // Comparing with an empty String, rather than calling isEmpty, makes a failure print the
    // message that was returned.
    for (const auto& name : accepted)
        EXPECT_EQ (PresetName::problemWith (name), juce::String()) << name;
}

TEST (PresetName, TheMessageSaysWhatIsNotAllowed)
{
    EXPECT_TRUE (PresetName::problemWith ("a/b").contains ("/"));
    EXPECT_TRUE (PresetName::problemWith ("a..b").contains (".."));
    EXPECT_TRUE (PresetName::problemWith (".a").contains ("dot"));
    EXPECT_TRUE (PresetName::problemWith ("a\tb").contains ("control characters"));
    EXPECT_TRUE (PresetName::problemWith ("~a").contains ("tilde (~)"));
    // A name one character over is expected to name the limit, 100, in its message.
    EXPECT_TRUE (PresetName::problemWith (juce::String::repeatedString ("x", 101)).contains ("100"));
    // 90 three-byte characters make 270 UTF-8 bytes. The message must say the name is too long,
    // mention Chinese and give the 248-byte limit.
    const auto tooManyBytes = PresetName::problemWith (juce::String::repeatedString (juce::String::charToString (0x65e5), 90));
    EXPECT_TRUE (tooManyBytes.contains ("too long") && tooManyBytes.contains ("Chinese") && tooManyBytes.contains ("248")) << tooManyBytes;
}
