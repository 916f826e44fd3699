// The factory presets in the built LV2 bundle, read as a host reads them (through lilv): seven
// named presets and nothing else, each holding the state a new instance has once that preset is
// chosen in the window. Expected values come from the published preset table, in the units the
// processor stores (levels, width and feedback a tenth of the knob, times in seconds).

#include "engine/PluginProcessor.h"

#include <gtest/gtest.h>
#include <lilv/lilv.h>
#include <lv2/presets/presets.h>
#include <lv2/state/state.h>

#include <map>

namespace
{
struct ExpectedState
{
    float level, highPass, lowPass, feedback, time, timeBPM, width;
    bool pingPong, inBpmMode;
    int bpmKnobSelection;
};

// A tempo-synced preset leaves the free time at a new instance's 0.5 s; the free-time one keeps
// the tempo knob at a new window's 1/4 (position 3), whose length it writes all the same.
const std::map<std::string, ExpectedState> publishedPresets {
    { "Ambient Cloud", { 0.45f, 80.0f, 16000.0f, 0.72f, 0.5f, 2.0f, 1.0f, true, true, 5 } },
    { "Dotted Dreams", { 0.55f, 100.0f, 16000.0f, 0.58f, 0.5f, 0.5f, 0.8f, true, true, 2 } },
    { "Dub", { 0.6f, 120.0f, 13000.0f, 0.8f, 0.5f, 1.0f, 1.0f, false, true, 3 } },
    { "Fast Slapback Echo", { 0.7f, 120.0f, 18000.0f, 0.14f, 0.09f, 1.0f, 0.5f, false, false, 3 } },
    { "Lo-Fi Tape", { 0.6f, 200.0f, 8000.0f, 0.51f, 0.5f, 1.0f, 0.4f, false, true, 3 } },
    { "Vocal Slapback", { 0.25f, 72.0f, 3400.0f, 0.17f, 0.5f, 0.5f, 1.0f, false, true, 2 } },
    { "Wide Stereo", { 0.6f, 50.0f, 20000.0f, 0.5f, 0.5f, 1.0f, 1.0f, true, true, 3 } },
};

/** The bundle as a host's lilv world sees it. */
class Bundle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* bundle = lilv_new_file_uri (world, nullptr, VANTORO_LV2_BUNDLE "/");
        lilv_world_load_bundle (world, bundle);
        lilv_node_free (bundle);
        plugin = lilv_plugins_get_by_uri (lilv_world_get_all_plugins (world), pluginUri);
        ASSERT_NE (plugin, nullptr) << "no plug-in in " << VANTORO_LV2_BUNDLE;
    }

    void TearDown() override
    {
        for (auto* node : { pluginUri, presetClass, label, stateProperty, stateString })
            lilv_node_free (node);
        lilv_world_free (world);
    }

    /** Every preset that applies to the plug-in, by label, with its whole-state text. */
    std::map<std::string, std::string> presets()
    {
        std::map<std::string, std::string> found;
        auto* related = lilv_plugin_get_related (plugin, presetClass);
        LILV_FOREACH (nodes, i, related)
        {
            const auto* preset = lilv_nodes_get (related, i);
            lilv_world_load_resource (world, preset);
            auto* name = lilv_world_get (world, preset, label, nullptr);
            auto* state = lilv_world_get (world, preset, stateProperty, nullptr);
            auto* text = state != nullptr ? lilv_world_get (world, state, stateString, nullptr) : nullptr;
            const std::string key = name != nullptr ? lilv_node_as_string (name) : "(no label)";
            EXPECT_EQ (found.count (key), 0u) << "two presets are labelled " << key;
            found[key] = text != nullptr && lilv_node_is_string (text) ? lilv_node_as_string (text) : "(no state string)";
            for (auto* node : { name, state, text })
                lilv_node_free (node);
        }
        lilv_nodes_free (related);
        return found;
    }

    LilvWorld* world = lilv_world_new();
    LilvNode* pluginUri = lilv_new_uri (world, JucePlugin_LV2URI);
    LilvNode* presetClass = lilv_new_uri (world, LV2_PRESETS__Preset);
    LilvNode* label = lilv_new_uri (world, "http://www.w3.org/2000/01/rdf-schema#label");
    LilvNode* stateProperty = lilv_new_uri (world, LV2_STATE__state);
    LilvNode* stateString = lilv_new_uri (world, JucePlugin_LV2URI ":StateString");
    const LilvPlugin* plugin = nullptr;
};

TEST_F (Bundle, ListsTheSevenFactoryPresetsByTheirMenuNamesAndNothingElse)
{
    std::vector<std::string> labels;
    for (const auto& [name, state] : presets())
        labels.push_back (name);

    std::vector<std::string> expected;
    for (const auto& [name, state] : publishedPresets)
        expected.push_back (name);
    EXPECT_EQ (labels, expected);
}

TEST_F (Bundle, EachPresetHoldsTheStateItsMenuItemGivesANewInstance)
{
    for (const auto& [name, text] : presets())
    {
        const auto expected = publishedPresets.find (name);
        if (expected == publishedPresets.end())
            continue; // reported by the listing test
        const auto& e = expected->second;

        juce::MemoryBlock block;
        ASSERT_TRUE (block.fromBase64Encoding (text)) << name << ": " << text;
        EXPECT_EQ (block.getSize(), 53u) << name;

        // Restored as JUCE's LV2 client restores it.
        VantoroAudioProcessor p;
        p.EffectOn = false;
        p.setStateInformation (block.getData(), (int) block.getSize());

        EXPECT_FLOAT_EQ (p.Level, e.level) << name;
        EXPECT_EQ (p.HighPass, e.highPass) << name;
        EXPECT_EQ (p.LowPass, e.lowPass) << name;
        EXPECT_FLOAT_EQ (p.Feedback, e.feedback) << name;
        EXPECT_FLOAT_EQ (p.Time, e.time) << name;
        EXPECT_EQ (p.TimeBPM, e.timeBPM) << name;
        EXPECT_EQ (p.LeftLevel, 1.0f) << name;
        EXPECT_EQ (p.RightLevel, 1.0f) << name;
        EXPECT_FLOAT_EQ (p.Width, e.width) << name;
        EXPECT_FALSE (p.LeftMuted) << name;
        EXPECT_FALSE (p.RightMuted) << name;
        EXPECT_EQ (p.PingPong, e.pingPong) << name;
        EXPECT_EQ (p.InBpmMode, e.inBpmMode) << name;
        EXPECT_EQ (p.BpmKnobSelection, e.bpmKnobSelection) << name;
        EXPECT_TRUE (p.EffectOn) << name;
    }
}
} // namespace
