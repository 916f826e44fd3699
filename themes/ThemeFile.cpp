#include "themes/ThemeFile.h"

namespace
{
const char* const leftKey = "leftColour";
const char* const rightKey = "rightColour";
const char* const eqKey = "eqColour";

constexpr int argbDigits = 8;

juce::PropertiesFile::Options fileOptions()
{
    juce::PropertiesFile::Options options;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    // Written when the user saves, not on a timer that could fire after the window closed.
    options.millisecondsBeforeSaving = -1;
    return options;
}

/** AARRGGBB in hex, always eight digits, so that every colour reads back the same. */
juce::String textOf (juce::Colour colour)
{
    return juce::String::toHexString (colour.getARGB()).paddedLeft ('0', argbDigits);
}

/** The colour a value holds, or the fallback when it holds none or one that would not show:
    Colour::fromString would read any text as some colour. */
juce::Colour colourOf (const juce::String& value, juce::Colour fallback)
{
    const auto text = value.trim();
    if (text.length() != argbDigits || ! text.containsOnly ("0123456789abcdefABCDEF"))
        return fallback;

    const juce::Colour colour ((juce::uint32) text.getHexValue32());
    return ThemeColours::isUsable (colour) ? colour : fallback;
}
} // namespace

ThemeFile::ThemeFile (juce::File f)
    : file (std::move (f))
{
}

ThemeColours ThemeFile::read() const
{
    auto options = fileOptions();
    options.doNotSave = true; // reading never writes
    const juce::PropertiesFile properties (file, options);

    const auto defaults = ThemeColours::defaults();
    return { colourOf (properties.getValue (leftKey), defaults.left), colourOf (properties.getValue (rightKey), defaults.right),
             colourOf (properties.getValue (eqKey), defaults.eq) };
}

bool ThemeFile::write (const ThemeColours& colours) const
{
    juce::PropertiesFile properties (file, fileOptions());
    properties.setValue (leftKey, textOf (colours.left));
    properties.setValue (rightKey, textOf (colours.right));
    properties.setValue (eqKey, textOf (colours.eq));

    const auto written = properties.saveIfNeeded();
    // One attempt, whose result the user is told; not a second one as the object goes.
    properties.setNeedsToBeSaved (false);
    return written;
}
