// Host tempo capture and the tempo-synced delay length of VantoroAudioProcessor.

#include "engine/PluginProcessor.h"
#include "engine/SafeRanges.h"

namespace
{
// Used when the host reports a position but no tempo; the time signature falls back to 4/4 the
// same way.
constexpr float fallbackBpm = 120.0f;
constexpr float fallbackTimeSigPart = 4.0f;
constexpr float lowestBpm = 1.0f;

// Stores a host value and tells whether it changed; NaN always counts as a change.
bool storeIfChanged (std::atomic<float>& member, float value) noexcept
{
    if (value == member.load())
        return false;

    member.store (value);
    return true;
}
} // namespace

// With no play head or no position it returns before any store, so the last captured tempo and
// signature stay in force.
void VantoroAudioProcessor::captureHostTempo() noexcept
{
    auto* hostPlayHead = getPlayHead();
    if (hostPlayHead == nullptr)
        return;

    const auto position = hostPlayHead->getPosition();
    if (! position.hasValue())
        return;

    float bpm = fallbackBpm;
    if (const auto hostBpm = position->getBpm())
        bpm = static_cast<float> (*hostBpm);
    // Clamps zero and negative host tempos, so the division by HostBpm in noteDelaySamples does
    // not divide by zero or go negative.
    if (bpm < lowestBpm)
        bpm = lowestBpm;

    float numerator = fallbackTimeSigPart;
    float denominator = fallbackTimeSigPart;
    if (const auto timeSignature = position->getTimeSignature())
    {
        numerator = static_cast<float> (timeSignature->numerator);
        denominator = static_cast<float> (timeSignature->denominator);
    }

    const float previousBpm = HostBpm.load();
    HostBpm.store (bpm);
    bool changed = ! (bpm == previousBpm);
    // The |= rather than || makes both time-signature stores run even when the tempo has already
    // changed.
    changed |= storeIfChanged (HostTimeSigNumerator, numerator);
    changed |= storeIfChanged (HostTimeSigDenominator, denominator);

    // Only raises the flag; nothing here lowers it again.
    if (changed)
        HostTempoChanged.store (true);
}

int VantoroAudioProcessor::computeDelaySamples() const noexcept
{
    return noteDelaySamples (CurrentSampleRate);
}

int VantoroAudioProcessor::noteDelaySamples (double sampleRate) const noexcept
{
    // For example, a denominator of 4 and TimeBPM of 1 give 1 quarter note; at 120 BPM that is 0.5
    // s, or 24000 samples at 48 kHz, before SafeRanges::delaySamples gets it.
    const float quarterNotes = (HostTimeSigDenominator.load() * 0.25f) * TimeBPM.load();
    const float secondsPerQuarter = 60.0f / HostBpm.load();
    return SafeRanges::delaySamples (static_cast<double> (quarterNotes)
                                     * (static_cast<double> (secondsPerQuarter) * sampleRate));
}
