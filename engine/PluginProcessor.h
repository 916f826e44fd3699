#pragma once

#include "engine/TptOnePole.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <cstdint>

/** The Vantoro processor: every setting of the effect, the echo path, the host tempo and the host state.

    Settings are public atomics, read and written one load or store at a time by the editor, the
    displays and the preset code; the audio thread reads each once per block (Width once per sample).
*/
class VantoroAudioProcessor : public juce::AudioProcessor
{
public:
    VantoroAudioProcessor();
    ~VantoroAudioProcessor() override;

    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;
    /** How long the echoes of the current settings stay audible after the input stops (see
        EchoTail); 0 while the effect is off. Reads the settings live; any thread. */
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    /** Reads the host's tempo and time signature into HostBpm and the HostTimeSig members,
        raising HostTempoChanged when one of them changed. Audio thread. */
    void captureHostTempo() noexcept;

    /** The tempo-synced delay in samples for TimeBPM at the host tempo, before the line limit.
        Never negative: a damaged setting that gives no usable length yields 0. */
    int computeDelaySamples() const noexcept;

    /** Empties both delay lines from the next processed block on. Any thread, lock-free. */
    void requestDelayLineClear() noexcept;

    /** How many states setStateInformation has taken. An open editor compares it with the count
        it last showed, and shows the settings again when it moved. Any thread, lock-free. */
    std::uint32_t restoredStateCount() const noexcept { return restoredStates.load (std::memory_order_acquire); }

    int getWritePosition() const noexcept { return WritePosition; }
    int getDelayLineLength() const noexcept { return DelayLineLeft.getNumSamples(); }
    double getCurrentSampleRate() const noexcept { return CurrentSampleRate; }

    juce::CriticalSection StateLock;

    std::atomic<bool> EffectOn { true };
    std::atomic<float> Level { 0.5f };
    std::atomic<float> LowPass { 20000.0f };
    std::atomic<float> HighPass { 20.0f };
    std::atomic<float> LeftLevel { 1.0f };
    std::atomic<float> RightLevel { 1.0f };
    std::atomic<float> Width { 1.0f };
    std::atomic<float> Feedback { 0.5f };
    std::atomic<float> Time { 0.5f };
    std::atomic<float> TimeBPM { 1.0f }; // a quarter note, the note value BpmKnobSelection starts at

private:
    juce::AudioBuffer<float> DelayLineLeft;
    juce::AudioBuffer<float> DelayLineRight;
    std::int32_t WritePosition = 0;
    double CurrentSampleRate = 44100.0;

public:
    std::atomic<float> HostBpm { 120.0f };
    std::atomic<float> HostTimeSigNumerator { 3.0f };
    std::atomic<float> HostTimeSigDenominator { 4.0f };
    std::atomic<bool> InBpmMode { true };
    std::atomic<std::int32_t> BpmKnobSelection { 3 };
    std::atomic<bool> LeftMuted { false };
    std::atomic<bool> RightMuted { false };
    std::atomic<bool> PingPong { false };
    std::atomic<bool> HostTempoChanged { false };

private:
    struct BlockSettings;

    BlockSettings readBlockSettings (int lineLength) const noexcept;
    int delaySamplesForBlock (int lineLength) const noexcept;
    int noteDelaySamples (double sampleRate) const noexcept;
    void applyPendingClear() noexcept;
    void followCutoffSettings() noexcept;
    void processMono (float* channel, int numSamples, const BlockSettings&) noexcept;
    void processStereo (float* left, float* right, int numSamples, const BlockSettings&) noexcept;

    TptOnePole HighPassFilterLeft { TptOnePole::Type::highpass };
    TptOnePole HighPassFilterRight { TptOnePole::Type::highpass };
    TptOnePole LowPassFilterLeft { TptOnePole::Type::lowpass };
    TptOnePole LowPassFilterRight { TptOnePole::Type::lowpass };

    std::atomic<bool> clearRequested { false };
    std::atomic<std::uint32_t> restoredStates { 0 };

    // What the last prepareToPlay set up, for the tail, which a host may ask for on any thread.
    std::atomic<double> preparedSampleRate { 44100.0 };
    std::atomic<bool> preparedForMono { false };

    static_assert (std::atomic<float>::is_always_lock_free && std::atomic<std::int32_t>::is_always_lock_free
                   && std::atomic<std::uint32_t>::is_always_lock_free
                   && std::atomic<bool>::is_always_lock_free && std::atomic<double>::is_always_lock_free);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VantoroAudioProcessor)
};
