#include "presets/PresetFile.h"

#include "presets/PropertiesXml.h"
#include "presets/UntrustedNumber.h"

#include <cmath>
#include <limits>

namespace
{
// A product formed in single precision, then widened: that is the text older files hold.
double knobUnits (const std::atomic<float>& setting, float scale)
{
    return (double) (setting.load() * scale);
}

// A file can hold any number; one beyond float range would make the narrowing undefined.
float toFloat (double value)
{
    constexpr auto largest = (double) std::numeric_limits<float>::max();
    return (float) (value > largest ? largest : (value < -largest ? -largest : value));
}

// A key's number, read without JUCE's overflow on a long exponent; the default when it is missing.
double numberOr (const juce::PropertySet& properties, const char* key, double fallback)
{
    return properties.containsKey (key) ? UntrustedNumber::leadingDouble (properties.getValue (key)) : fallback;
}

// A switch as JUCE's properties read it (any whole number but 0 is on), without its overflow.
bool switchOr (const juce::PropertySet& properties, const char* key, bool fallback)
{
    return properties.containsKey (key) ? UntrustedNumber::leadingIntegerIsNonZero (properties.getValue (key)) : fallback;
}

// Truncated toward zero; a value no int can hold saturates instead (NaN gives 0), and the
// tempo knob's range takes care of the rest when the preset is applied.
std::int32_t toKnobPosition (double value)
{
    if (std::isnan (value))
        return 0;
    constexpr auto lowest = (double) std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = (double) std::numeric_limits<std::int32_t>::max();
    return (std::int32_t) (value <= lowest ? lowest : (value >= highest ? highest : value));
}
} // namespace

void PresetFile::storeSettings (juce::PropertySet& properties, const VantoroAudioProcessor& processor)
{
    properties.setValue ("Level", knobUnits (processor.Level, 10.0f));
    properties.setValue ("HighPass", (double) processor.HighPass.load());
    properties.setValue ("LowPass", (double) processor.LowPass.load());
    properties.setValue ("Feedback", knobUnits (processor.Feedback, 10.0f));
    properties.setValue ("Time", knobUnits (processor.Time, 1000.0f));
    properties.setValue ("TimeBPM", processor.TimeBPM.load() != 0.0f ? 10 : 0);
    properties.setValue ("LeftLevel", knobUnits (processor.LeftLevel, 10.0f));
    properties.setValue ("RightLevel", knobUnits (processor.RightLevel, 10.0f));
    properties.setValue ("Width", knobUnits (processor.Width, 10.0f));
    properties.setValue ("LeftMuted", processor.LeftMuted.load());
    properties.setValue ("RightMuted", processor.RightMuted.load());
    properties.setValue ("PingPong", processor.PingPong.load());
    properties.setValue ("InBpmMode", processor.InBpmMode.load());
    properties.setValue ("BpmKnobSelection", (int) processor.BpmKnobSelection.load());
}

DelayPreset PresetFile::readSettings (const juce::PropertySet& properties, const juce::String& presetName)
{
    DelayPreset p;
    p.name = presetName;
    p.level = toFloat (numberOr (properties, "Level", 5.0));
    p.highPass = toFloat (numberOr (properties, "HighPass", 5.0));
    p.lowPass = toFloat (numberOr (properties, "LowPass", 5.0));
    p.feedback = toFloat (numberOr (properties, "Feedback", 5.0));
    p.time = toFloat (numberOr (properties, "Time", 500.0));
    p.timeBPM = toFloat (numberOr (properties, "TimeBPM", 5.0));
    p.leftLevel = toFloat (numberOr (properties, "LeftLevel", 10.0));
    p.rightLevel = toFloat (numberOr (properties, "RightLevel", 10.0));
    p.width = toFloat (numberOr (properties, "Width", 10.0));
    p.leftMuted = switchOr (properties, "LeftMuted", false);
    p.rightMuted = switchOr (properties, "RightMuted", false);
    p.pingPong = switchOr (properties, "PingPong", false);
    p.inBpmMode = switchOr (properties, "InBpmMode", true);
    p.bpmKnobSelection = toKnobPosition (numberOr (properties, "BpmKnobSelection", 4.0));
    return p;
}

bool PresetFile::holdsPreset (const juce::PropertySet& properties)
{
    for (const auto* key : keys)
        if (properties.containsKey (key))
            return true;
    return false;
}

std::optional<DelayPreset> PresetFile::read (const juce::File& file, const juce::String& presetName)
{
    juce::PropertySet properties;
    if (! PropertiesXml::readFile (file, properties) || ! holdsPreset (properties))
        return std::nullopt;
    return readSettings (properties, presetName);
}
