// vantoro-lv2-preset-render URI PRESET IN.f32 OUT.f32: a minimal lilv host that loads an LV2
// plug-in from LV2_PATH, applies one of its presets by label as a host's preset menu does (or
// none, for "-"), and runs stereo raw float32 audio through it at 48 kHz in blocks of 256.
// It sends no transport, as a host that is stopped. Exit code 1 with a line on stderr on failure.

#include <lilv/lilv.h>
#include <lv2/atom/atom.h>
#include <lv2/buf-size/buf-size.h>
#include <lv2/options/options.h>
#include <lv2/parameters/parameters.h>
#include <lv2/presets/presets.h>
#include <lv2/urid/urid.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Each block handed to the plug-in is exactly this many frames; blockSize is also given as both
// the maximum and the nominal block length.
constexpr double sampleRate = 48000.0;
constexpr uint32_t blockSize = 256;
// The size of each atom buffer, also offered to the plug-in as the sequence size.
constexpr uint32_t atomCapacity = 65536;

// Gives each URI a number, its position in the list plus one, so 0, which LV2 keeps for no URID,
// is never handed out.
struct UridMap
{
    std::vector<std::string> uris;

    // Searches the list in order and appends an unknown URI, so the same URI always gets the same
    // number.
    static LV2_URID map (LV2_URID_Map_Handle handle, const char* uri)
    {
        auto& self = *static_cast<UridMap*> (handle);
        for (size_t i = 0; i < self.uris.size(); ++i)
            if (self.uris[i] == uri)
                return static_cast<LV2_URID> (i + 1);
        self.uris.emplace_back (uri);
        return static_cast<LV2_URID> (self.uris.size());
    }

    static const char* unmap (LV2_URID_Unmap_Handle handle, LV2_URID urid)
    {
        auto& self = *static_cast<UridMap*> (handle);
        // Numbers outside 1 to the list size unmap to nullptr.
        return urid >= 1 && urid <= self.uris.size() ? self.uris[urid - 1].c_str() : nullptr;
    }
};

// Returns the exit code so that callers can write "return fail (...)".
int fail (const std::string& message)
{
    std::cerr << "vantoro-lv2-preset-render: " << message << std::endl;
    return 1;
}

// Each preset's resource is loaded before its label is read, because the labels may live in files
// lilv has not yet read. The match is duplicated so it outlives the freed list; the caller frees
// it, and nullptr means no label matched.
const LilvNode* findPreset (LilvWorld* world, const LilvPlugin* plugin, const std::string& label)
{
    LilvNode* presetClass = lilv_new_uri (world, LV2_PRESETS__Preset);
    LilvNode* labelProperty = lilv_new_uri (world, "http://www.w3.org/2000/01/rdf-schema#label");
    LilvNodes* presets = lilv_plugin_get_related (plugin, presetClass);
    const LilvNode* found = nullptr;

    LILV_FOREACH (nodes, i, presets)
    {
        const LilvNode* preset = lilv_nodes_get (presets, i);
        lilv_world_load_resource (world, preset);
        LilvNode* name = lilv_world_get (world, preset, labelProperty, nullptr);
        if (name != nullptr && label == lilv_node_as_string (name))
            found = lilv_node_duplicate (preset);
        lilv_node_free (name);
    }

    lilv_nodes_free (presets);
    lilv_node_free (labelProperty);
    lilv_node_free (presetClass);
    return found;
}
} // namespace

int main (int argc, char* argv[])
{
    if (argc != 5)
        return fail ("usage: vantoro-lv2-preset-render URI PRESET|- IN.f32 OUT.f32");

    const std::string uri = argv[1], presetLabel = argv[2];
    std::ifstream inFile (argv[3], std::ios::binary);
    // Reads the whole input as bytes. Trailing bytes short of a float are dropped, and so is an
    // odd last sample that has no partner.
    const std::vector<char> bytes ((std::istreambuf_iterator<char> (inFile)), {});
    std::vector<float> input (bytes.size() / sizeof (float));
    std::memcpy (input.data(), bytes.data(), input.size() * sizeof (float));
    const size_t frames = input.size() / 2;

    UridMap uridMap;
    LV2_URID_Map map { &uridMap, UridMap::map };
    LV2_URID_Unmap unmap { &uridMap, UridMap::unmap };
    // Maps through the same table the plug-in gets, so the host's and the plug-in's numbers agree.
    const auto urid = [&map] (const char* u) { return map.map (map.handle, u); };

    const int32_t maxBlock = blockSize, minBlock = 1, sequenceSize = atomCapacity;
    const float rate = static_cast<float> (sampleRate);
    // Values the plug-in can read at instantiation; the list ends with an all-zero entry.
    const LV2_Options_Option options[] = {
        { LV2_OPTIONS_INSTANCE, 0, urid (LV2_PARAMETERS__sampleRate), sizeof (float), urid (LV2_ATOM__Float), &rate },
        { LV2_OPTIONS_INSTANCE, 0, urid (LV2_BUF_SIZE__maxBlockLength), sizeof (int32_t), urid (LV2_ATOM__Int), &maxBlock },
        { LV2_OPTIONS_INSTANCE, 0, urid (LV2_BUF_SIZE__minBlockLength), sizeof (int32_t), urid (LV2_ATOM__Int), &minBlock },
        { LV2_OPTIONS_INSTANCE, 0, urid (LV2_BUF_SIZE__nominalBlockLength), sizeof (int32_t), urid (LV2_ATOM__Int), &maxBlock },
        { LV2_OPTIONS_INSTANCE, 0, urid (LV2_BUF_SIZE__sequenceSize), sizeof (int32_t), urid (LV2_ATOM__Int), &sequenceSize },
        { LV2_OPTIONS_INSTANCE, 0, 0, 0, 0, nullptr },
    };
    const LV2_Feature mapFeature { LV2_URID__map, &map }, unmapFeature { LV2_URID__unmap, &unmap },
        optionsFeature { LV2_OPTIONS__options, const_cast<LV2_Options_Option*> (options) },
        boundedFeature { LV2_BUF_SIZE__boundedBlockLength, nullptr };
    // The null entry ends the feature list that lilv passes to the plug-in.
    const LV2_Feature* features[] = { &mapFeature, &unmapFeature, &optionsFeature, &boundedFeature, nullptr };

    LilvWorld* world = lilv_world_new();
    // Loads every bundle found on the search path, which LV2_PATH sets.
    lilv_world_load_all (world);
    LilvNode* pluginUri = lilv_new_uri (world, uri.c_str());
    const LilvPlugin* plugin = lilv_plugins_get_by_uri (lilv_world_get_all_plugins (world), pluginUri);
    if (plugin == nullptr)
        return fail ("no plug-in " + uri + " on LV2_PATH");

    LilvState* state = nullptr;
    if (presetLabel != "-")
    {
        const LilvNode* preset = findPreset (world, plugin, presetLabel);
        if (preset == nullptr)
            return fail ("the plug-in has no preset labelled \"" + presetLabel + "\"");
        // The state is read from the preset's data in the world, before any instance exists.
        state = lilv_state_new_from_world (world, &map, preset);
        lilv_node_free (const_cast<LilvNode*> (preset));
        if (state == nullptr)
            return fail ("the preset \"" + presetLabel + "\" holds no state");
    }

    // The instance gets the options and map features here, at the same 48 kHz the options state.
    LilvInstance* instance = lilv_plugin_instantiate (plugin, sampleRate, features);
    if (instance == nullptr)
        return fail ("cannot instantiate " + uri);

    std::vector<float> in[2] { std::vector<float> (blockSize), std::vector<float> (blockSize) };
    std::vector<float> out[2] { std::vector<float> (blockSize), std::vector<float> (blockSize) };
    alignas (8) uint8_t atomIn[atomCapacity] {}, atomOut[atomCapacity] {};
    std::vector<float> controls (lilv_plugin_get_num_ports (plugin), 0.0f);
    // Fills each slot with its port's default value, so a control a preset does not set keeps its
    // default. The vector is indexed by port number, so only control ports use their slots.
    lilv_plugin_get_port_ranges_float (plugin, nullptr, nullptr, controls.data());

    LilvNode* audioClass = lilv_new_uri (world, LV2_CORE__AudioPort);
    LilvNode* atomClass = lilv_new_uri (world, LV2_ATOM__AtomPort);
    LilvNode* inputClass = lilv_new_uri (world, LV2_CORE__InputPort);
    int audioIn = 0, audioOut = 0;
    for (uint32_t p = 0; p < lilv_plugin_get_num_ports (plugin); ++p)
    {
        const LilvPort* port = lilv_plugin_get_port_by_index (plugin, p);
        const bool isInput = lilv_port_is_a (plugin, port, inputClass);
        if (lilv_port_is_a (plugin, port, audioClass))
            lilv_instance_connect_port (instance, p, isInput ? in[audioIn++ % 2].data() : out[audioOut++ % 2].data());
        else if (lilv_port_is_a (plugin, port, atomClass))
            lilv_instance_connect_port (instance, p, isInput ? atomIn : atomOut);
        else
            lilv_instance_connect_port (instance, p, &controls[p]);
    }

    // Restored after every port is connected and before activation, with no callback for port
    // values.
    if (state != nullptr)
        lilv_state_restore (state, instance, nullptr, nullptr, 0, features);

    lilv_instance_activate (instance);
    std::vector<float> output (frames * 2, 0.0f);
    // Only whole blocks are run; frames after the last full block stay zero in the output.
    for (size_t start = 0; start + blockSize <= frames; start += blockSize)
    {
        // Splits interleaved stereo into the two channel buffers.
        for (uint32_t i = 0; i < blockSize; ++i)
            for (int c = 0; c < 2; ++c)
                in[c][i] = input[(start + i) * 2 + static_cast<size_t> (c)];

        auto* sequenceIn = reinterpret_cast<LV2_Atom_Sequence*> (atomIn);
        // Each block gets an empty input sequence with no events, which is why no transport is
        // ever sent.
        sequenceIn->atom = { sizeof (LV2_Atom_Sequence_Body), urid (LV2_ATOM__Sequence) };
        sequenceIn->body = { 0, 0 };
        auto* sequenceOut = reinterpret_cast<LV2_Atom_Sequence*> (atomOut);
        // Resets the output header each block to say how much room the plug-in may write, since a
        // run may overwrite it.
        sequenceOut->atom = { atomCapacity - sizeof (LV2_Atom), urid (LV2_ATOM__Chunk) };

        lilv_instance_run (instance, blockSize);

        // Interleaves the two output channels back into the stereo result.
        for (uint32_t i = 0; i < blockSize; ++i)
            for (int c = 0; c < 2; ++c)
                output[(start + i) * 2 + static_cast<size_t> (c)] = out[c][i];
    }
    lilv_instance_deactivate (instance);

    std::ofstream outFile (argv[4], std::ios::binary);
    outFile.write (reinterpret_cast<const char*> (output.data()), static_cast<std::streamsize> (output.size() * sizeof (float)));

    lilv_instance_free (instance);
    if (state != nullptr)
        lilv_state_free (state);
    for (auto* node : { audioClass, atomClass, inputClass, pluginUri })
        lilv_node_free (node);
    lilv_world_free (world);
    // The write is only checked at the end, so a failed write still frees everything before
    // reporting.
    return outFile.good() ? 0 : fail (std::string ("cannot write ") + argv[4]);
}
