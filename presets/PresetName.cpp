/*
 * Checks a typed preset name against a fixed sequence of rules and returns the sentence of the
 * first rule it breaks, or an empty string when it breaks none. When a name breaks several rules,
 * this order decides which message the user sees.
 */
#include "presets/PresetName.h"

namespace
{
// Both slashes separate folders somewhere; the rest are refused by Windows or macOS.
constexpr const char* forbiddenCharacters = "<>:\"/\\|?*";

bool hasControlCharacter (const juce::String& name)
{
    for (auto p = name.getCharPointer(); ! p.isEmpty(); ++p)
        if (*p < 0x20 || (*p >= 0x7f && *p < 0xa0))
            return true;
    return false;
}
} // namespace

juce::String PresetName::problemWith (const juce::String& name)
{
    if (name.containsAnyOf (forbiddenCharacters))
        return "A preset name cannot contain any of these characters: < > : \" / \\ | ? *";
    if (name.contains (".."))
        return "A preset name cannot contain two dots in a row (\"..\").";
    if (name.startsWithChar ('.'))
        return "A preset name cannot start with a dot.";
    // JUCE reads a path that starts with a tilde as one in the home folder.
    if (name.startsWithChar ('~'))
        return "A preset name cannot start with a tilde (~).";
    if (hasControlCharacter (name))
        return "A preset name cannot contain control characters such as tabs or line breaks.";
    if (name.length() > maximumLength)
        return "A preset name can be at most " + juce::String (maximumLength) + " characters long.";
    // The length rule counts characters, while this one counts UTF-8 bytes. For example, 100 emoji
    // pass the length rule at 100 characters but take 400 bytes, which is above the 248 allowed.
    if ((int) name.getNumBytesAsUTF8() > maximumBytes)
        return "This name is too long to be a file name. Plain letters, digits and spaces count once, accented letters "
               "twice, Chinese, Japanese and Korean characters three times and emoji four times, up to "
               + juce::String (maximumBytes) + " in all: please choose a shorter name.";
    return {};
}
