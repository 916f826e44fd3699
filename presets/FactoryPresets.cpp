#include "presets/FactoryPresets.h"

namespace
{
// Fields the table leaves out keep the record's initial values: timeBPM always, and time
// wherever the preset is tempo-synced (the free time is not applied then).
DelayPreset preset (const char* name, float level, float highPass, float lowPass, float feedback, float time,
                    float width, bool pingPong, bool inBpmMode, std::int32_t bpmKnobSelection)
{
    DelayPreset p;
    p.name = name;
    p.level = level;
    p.highPass = highPass;
    p.lowPass = lowPass;
    p.feedback = feedback;
    p.time = time;
    p.leftLevel = 10.0f;
    p.rightLevel = 10.0f;
    p.width = width;
    p.leftMuted = false;
    p.rightMuted = false;
    p.pingPong = pingPong;
    p.inBpmMode = inBpmMode;
    p.bpmKnobSelection = bpmKnobSelection;
    return p;
}
} // namespace

std::array<DelayPreset, FactoryPresets::count> FactoryPresets::make()
{
    // clang-format off
    //               name                  level  HP      LP        fb    time    width pingPong inBpm  note
    return { preset ("Ambient Cloud",      4.5f,  80.0f,  16000.0f, 7.2f, 500.0f, 10.0f, true,  true,  5),
             preset ("Dotted Dreams",      5.5f,  100.0f, 16000.0f, 5.8f, 500.0f, 8.0f,  true,  true,  2),
             preset ("Dub",                6.0f,  120.0f, 13000.0f, 8.0f, 500.0f, 10.0f, false, true,  3),
             preset ("Fast Slapback Echo", 7.0f,  120.0f, 18000.0f, 1.4f, 90.0f,  5.0f,  false, false, 3),
             preset ("Lo-Fi Tape",         6.0f,  200.0f, 8000.0f,  5.1f, 500.0f, 4.0f,  false, true,  3),
             preset ("Vocal Slapback",     2.5f,  72.0f,  3400.0f,  1.7f, 250.0f, 10.0f, false, true,  2),
             preset ("Wide Stereo",        6.0f,  50.0f,  20000.0f, 5.0f, 500.0f, 10.0f, true,  true,  3) };
    // clang-format on
}

std::optional<DelayPreset> FactoryPresets::find (const juce::String& name)
{
    for (const auto& p : make())
        if (p.name.equalsIgnoreCase (name))
            return p;
    return std::nullopt;
}
