/*
 * Renders an input audio file through a fresh VantoroAudioProcessor and writes the result as a
 * 32-bit WAV. renderFile opens and checks the input, sets the bus layout to the file's channel
 * count, applies the preset and then each --set in order, and installs a fixed play head when a
 * tempo or time signature was given. It then prepares the processor and feeds it the file block by
 * block, followed by a silent tail. Output goes to a temporary file that replaces the target only
 * after every block was written and the writer flushed.
 */
#include "OfflineRender.h"

#include "KnobSettings.h"
#include "PresetOption.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace
{
/** A host transport that reports only what was given on the command line. */
class CommandLinePlayHead : public juce::AudioPlayHead
{
public:
    // Only the fields given are set; without --bpm the position holds no tempo at all rather than
    // a default one.
    explicit CommandLinePlayHead (const RenderOptions& options)
    {
        if (options.bpm)
            position.setBpm (*options.bpm);
        if (options.timeSignature)
            position.setTimeSignature (TimeSignature { options.timeSignature->first, options.timeSignature->second });
    }

    // Every call returns the same fixed position, so no time or playing state advances during the
    // render.
    juce::Optional<PositionInfo> getPosition() const override { return position; }

private:
    PositionInfo position;
};

juce::Result configure (VantoroAudioProcessor& processor, const RenderOptions& options, int numChannels)
{
    // Any count other than 1 gets stereo; openInput has already limited files to 1 or 2 channels.
    const auto channelSet = numChannels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (channelSet);
    layout.outputBuses.add (channelSet);
    processor.setBusesLayout (layout);

    // The preset first, so that --set can change single values of it.
    if (options.preset.isNotEmpty())
        if (const auto loaded = applyPresetOption (processor, options.preset); loaded.failed())
            return loaded;

    // Settings apply in command-line order after the preset, so when a key is set twice the later
    // value wins; the first bad one stops the render before any audio is processed.
    for (const auto& [key, value] : options.settings)
    {
        juce::String error;
        if (! applyKnobSetting (processor, key, value, error))
            return juce::Result::fail (error);
    }
    return juce::Result::ok();
}

std::unique_ptr<juce::AudioFormatReader> openInput (const juce::File& file, juce::String& error)
{
    if (! file.existsAsFile())
    {
        error = "cannot read '" + file.getFullPathName() + "': no such file";
        return nullptr;
    }

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));
    // The checks run in order, and the negated test on the sample rate also refuses a NaN rate.
    if (reader == nullptr)
        error = "cannot read '" + file.getFullPathName() + "': not a WAV or AIFF file";
    else if (reader->numChannels != 1 && reader->numChannels != 2)
        error = "'" + file.getFullPathName() + "' has " + juce::String (reader->numChannels) + " channels; only mono and stereo files work";
    else if (! (reader->sampleRate > 0.0))
        error = "'" + file.getFullPathName() + "' has no usable sample rate";
    else
        return reader;
    // Every failing branch reaches here with error set; only the last branch returns the reader.
    return nullptr;
}
} // namespace

juce::Result renderFile (const RenderOptions& options)
{
    juce::String error;
    const auto reader = openInput (options.input, error);
    if (reader == nullptr)
        return juce::Result::fail (error);

    const int numChannels = (int) reader->numChannels;
    const double sampleRate = reader->sampleRate;

    VantoroAudioProcessor processor;
    if (const auto configured = configure (processor, options, numChannels); configured.failed())
        return configured;

    // Without --bpm or --timesig no play head is set, so the processor gets no host position.
    std::unique_ptr<CommandLinePlayHead> playHead;
    if (options.bpm || options.timeSignature)
    {
        playHead = std::make_unique<CommandLinePlayHead> (options);
        processor.setPlayHead (playHead.get());
    }

    // The block size is the most samples processBlock will get; the last block can be shorter.
    processor.setRateAndBufferSizeDetails (sampleRate, options.blockSize);
    processor.prepareToPlay (sampleRate, options.blockSize);

    const juce::TemporaryFile temporary (options.output);
    const auto cannotWrite = juce::Result::fail ("cannot write '" + options.output.getFullPathName() + "'");
    auto stream = temporary.getFile().createOutputStream();
    if (stream == nullptr)
        return cannotWrite;

    std::unique_ptr<juce::AudioFormatWriter> writer (
        juce::WavAudioFormat().createWriterFor (stream.get(), sampleRate, (unsigned int) numChannels, 32, {}, 0));
    if (writer == nullptr)
        return cannotWrite;
    // Released only once the writer exists: if createWriterFor fails, stream still owns the file
    // and closes it.
    stream.release(); // the writer owns it now

    const auto inputLength = reader->lengthInSamples;
    // Example: a 1.5 s tail at 44100 Hz adds 66150 samples; 0.00001 s rounds up to one sample, so
    // any tail above zero adds at least one.
    const auto totalLength = inputLength + (juce::int64) std::ceil (options.tailSeconds * sampleRate);
    juce::AudioBuffer<float> buffer (numChannels, options.blockSize);
    juce::MidiBuffer midi;

    for (juce::int64 position = 0; position < totalLength; position += options.blockSize)
    {
        // Example: 1000 samples in blocks of 512 give one block of 512, then one of 488.
        const int count = (int) juce::jmin ((juce::int64) options.blockSize, totalLength - position);
        // Keeps the allocation while shortening the last block; clear then makes the tail, and any
        // part past the input's end, silence.
        buffer.setSize (numChannels, count, false, false, true);
        buffer.clear();
        if (position < inputLength)
            reader->read (&buffer, 0, (int) juce::jmin ((juce::int64) count, inputLength - position), position, true, true);

        // The same buffer carries the input in and the processed audio out; midi stays empty
        // throughout.
        processor.processBlock (buffer, midi);
        if (! writer->writeFromAudioSampleBuffer (buffer, 0, count))
            return cannotWrite;
    }

    processor.releaseResources();
    if (! writer->flush())
        return cannotWrite;
    // Deleting the writer finishes and closes the file before it is moved over the target.
    writer.reset();

    // On a false return the target keeps its old contents, and the temporary file is removed when
    // temporary goes out of scope.
    return temporary.overwriteTargetFileWithTemporary() ? juce::Result::ok() : cannotWrite;
}
