#include "themes/ThemeFile.h"

#include "presets/PropertiesXml.h"

namespace
{
const char* const leftKey = "leftColour";
const char* const rightKey = "rightColour";
const char* const eqKey = "eqColour";

constexpr int argbDigits = 8;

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
    // A missing, refused or damaged file reads as an empty one: every key takes its default.
    juce::PropertySet properties;
    PropertiesXml::readFile (file, properties);

    const auto defaults = ThemeColours::defaults();
    return { colourOf (properties.getValue (leftKey), defaults.left), colourOf (properties.getValue (rightKey), defaults.right),
             colourOf (properties.getValue (eqKey), defaults.eq) };
}

bool ThemeFile::write (const ThemeColours& colours) const
{
    // Keys a later version may add stay in the file.
    juce::PropertySet properties;
    PropertiesXml::readFile (file, properties);
    properties.setValue (leftKey, textOf (colours.left));
    properties.setValue (rightKey, textOf (colours.right));
    properties.setValue (eqKey, textOf (colours.eq));

    // Written when the user saves, in one attempt whose result the user is told.
    return file.getParentDirectory().createDirectory().wasOk() && PropertiesXml::write (properties.getAllProperties(), file);
}
