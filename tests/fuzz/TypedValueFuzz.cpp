// Any text typed into a value label: the number taken is always within the label's range.

#include "FuzzSupport.h"
#include "presets/UntrustedXml.h"
#include "editor/TypedValue.h"

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, size_t size)
{
    // Typed text is any Unicode; decoded as JUCE decodes text of unknown encoding.
    const auto text = UntrustedXml::decode (data, size);

    // The labels' ranges: levels and feedback 0 to 10, cutoffs in Hz, percentages, milliseconds.
    const std::pair<float, float> ranges[] = { { 0.0f, 10.0f }, { 20.0f, 20000.0f }, { 0.0f, 100.0f }, { 1.0f, 1000.0f } };
    for (const auto& [lowest, highest] : ranges)
    {
        const auto value = typedValue (text, lowest, highest);
        fuzzsupport::require (value >= lowest && value <= highest, "a typed value stays within its label's range");
    }
    return 0;
}
