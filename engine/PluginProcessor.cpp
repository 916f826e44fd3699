/*
 * Sets up the processor's fixed identity, its buses and the echo state that processing relies on.
 * The host calls prepareToPlay before any block: it sizes both delay lines to
 * EchoPath::lineSeconds at the new rate, empties them, rewinds the write index and prepares the
 * four filters. It also records the rate and channel count that the tail query reads.
 * releaseResources only empties the lines.
 */
#include "engine/PluginProcessor.h"
#include "engine/EchoPath.h"

VantoroAudioProcessor::VantoroAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
}

VantoroAudioProcessor::~VantoroAudioProcessor() = default;

const juce::String VantoroAudioProcessor::getName() const { return "Vantoro"; }
bool VantoroAudioProcessor::acceptsMidi() const { return false; }
bool VantoroAudioProcessor::producesMidi() const { return false; }
bool VantoroAudioProcessor::isMidiEffect() const { return false; }
bool VantoroAudioProcessor::hasEditor() const { return true; }
int VantoroAudioProcessor::getNumPrograms() { return 1; }
int VantoroAudioProcessor::getCurrentProgram() { return 0; }
void VantoroAudioProcessor::setCurrentProgram (int) {}
const juce::String VantoroAudioProcessor::getProgramName (int) { return {}; }
void VantoroAudioProcessor::changeProgramName (int, const juce::String&) {}

// Only mono or stereo is accepted, and the input must match the output, so a mono input with a
// stereo output is refused.
bool VantoroAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();
    if (output != juce::AudioChannelSet::mono() && output != juce::AudioChannelSet::stereo())
        return false;

    return layouts.getMainInputChannelSet() == output;
}

void VantoroAudioProcessor::prepareToPlay (double sampleRate, int)
{
    CurrentSampleRate = sampleRate;

    // At 48000 Hz each line holds 96000 samples.
    const auto lineLength = static_cast<int> (EchoPath::lineSeconds * CurrentSampleRate);
    DelayLineLeft.setSize (1, lineLength, false, true, false);
    DelayLineRight.setSize (1, lineLength, false, true, false);
    DelayLineLeft.clear();
    DelayLineRight.clear();
    WritePosition = 0;

    for (auto* filter : { &HighPassFilterLeft, &HighPassFilterRight, &LowPassFilterLeft, &LowPassFilterRight })
        filter->prepare (sampleRate);

    followCutoffSettings();

    preparedSampleRate = sampleRate;
    // A mono output makes getTailLengthSeconds use the mono loop, which runs through the filters.
    preparedForMono = getMainBusNumOutputChannels() == 1;
}

void VantoroAudioProcessor::releaseResources()
{
    // The lines keep their size; only their samples are zeroed.
    DelayLineLeft.clear();
    DelayLineRight.clear();
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new VantoroAudioProcessor();
}
