/*
 * Loads the built VST3 bundle through JUCE's VST3 hosting, and converts between the state that
 * host saves and the bytes the plug-in itself wrote. hostStateHolding builds the XML-and-base64
 * wrapper that vantoroBytesIn takes apart. hostStateOf fetches the wrapped state from a running
 * instance.
 */
#include "HostedVst3.h"

#include "AudioThread.h"

#include <cstdlib>
#include <cstring>

juce::File vst3Bundle()
{
    // An unset or empty variable falls back to the build's bundle; a relative path resolves
    // against the working directory.
    if (const auto* bundle = std::getenv ("VANTORO_VST3_BUNDLE"); bundle != nullptr && *bundle != 0)
        return juce::File::getCurrentWorkingDirectory().getChildFile (bundle);

    // The module lies three directories below the bundle root, so three parent steps reach the
    // bundle.
    return juce::File (VANTORO_VST3_MODULE).getParentDirectory().getParentDirectory().getParentDirectory();
}

std::unique_ptr<juce::AudioPluginInstance> loadVantoro (juce::String& error)
{
    juce::AudioPluginFormatManager formats;
    formats.addFormat (new juce::VST3PluginFormat());

    juce::OwnedArray<juce::PluginDescription> found;
    formats.getFormat (0)->findAllTypesForFile (found, vst3Bundle().getFullPathName());

    // No description and several descriptions both count as failure.
    if (found.size() != 1)
    {
        error = "expected one plug-in in " + vst3Bundle().getFullPathName() + ", found " + juce::String (found.size());
        return nullptr;
    }

    return formats.createPluginInstance (*found[0], AudioThread::sampleRate, AudioThread::blockSize, error);
}

juce::MemoryBlock vantoroBytesIn (const juce::MemoryBlock& hostState)
{
    const auto xml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());
    auto* component = xml != nullptr ? xml->getChildByName ("IComponent") : nullptr;
    juce::MemoryBlock bytes;

    if (component == nullptr || ! bytes.fromBase64Encoding (component->getAllSubText()))
        return {};

    const juce::String marker ("JUCEPrivateData");
    const auto markerSize = (size_t) marker.length();
    const auto size = bytes.getSize();

    // The trailer needs the marker plus two 8-byte fields, hence the 16. A shorter block, or one
    // not ending in the marker, is all plug-in bytes.
    if (size < markerSize + 16 || std::memcmp (bytes.begin() + size - markerSize, marker.toRawUTF8(), markerSize) != 0)
        return bytes;

    juce::MemoryInputStream in (bytes, false);
    in.setPosition ((juce::int64) (size - markerSize - 8));
    const auto privateSize = (size_t) in.readInt64();

    // A recorded size larger than the bytes in front of the trailer would underflow the
    // subtraction below.
    if (privateSize > size - markerSize - 16)
        return {};

    // With 53 plug-in bytes and 10 private bytes, size is 53+8+10+8+15 = 94, and 94-15-16-10
    // leaves 53.
    return { bytes.getData(), size - markerSize - 16 - privateSize };
}

juce::MemoryBlock hostStateHolding (const juce::MemoryBlock& vantoroBytes)
{
    juce::XmlElement state ("VST3PluginState");
    state.createNewChildElement ("IComponent")->addTextElement (vantoroBytes.toBase64Encoding());

    juce::MemoryBlock hostState;
    juce::AudioProcessor::copyXmlToBinary (state, hostState);
    return hostState;
}

juce::MemoryBlock hostStateOf (juce::AudioPluginInstance& plugin)
{
    juce::MemoryBlock hostState;
    plugin.getStateInformation (hostState);
    return hostState;
}
