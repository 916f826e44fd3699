// Any bytes as a preset file, through the reader the preset menu's "Load" and vantoro-render
// use, and through the save that overwrites it: no crash, hang or runaway memory; a preset read
// plays with finite output; and whatever was read is written back in a form that reads again.

#include "FuzzSupport.h"
#include "presets/PresetFile.h"
#include "presets/PresetSettings.h"
#include "presets/PropertiesXml.h"

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, size_t size)
{
    const auto file = fuzzsupport::writeScratch ("input.preset", data, size);

    if (const auto preset = PresetFile::read (file, "Fuzzed"))
    {
        VantoroAudioProcessor processor;
        applyPresetSettings (processor, *preset);
        fuzzsupport::requireFiniteOutput (processor);
    }

    // What an overwrite does with the old file: its keys are kept and written out again.
    juce::PropertySet properties;
    if (PropertiesXml::readFile (file, properties))
    {
        const auto written = fuzzsupport::scratchFile ("written.preset");
        fuzzsupport::require (PropertiesXml::write (properties.getAllProperties(), written), "the kept keys can be written");
        juce::PropertySet readBack;
        fuzzsupport::require (PropertiesXml::readFile (written, readBack), "a written file reads again");
        fuzzsupport::require (readBack.getAllProperties().getAllKeys() == properties.getAllProperties().getAllKeys(),
                              "a written file holds the keys it was given");
    }
    return 0;
}
