// The host state block of VantoroAudioProcessor: 53 bytes, 17 little-endian fields, no header.
// The layout is fixed forever: hosts keep these bytes inside their projects.

#include "engine/PluginProcessor.h"

void VantoroAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    const juce::ScopedLock lock (StateLock);
    juce::MemoryOutputStream out (destData, true);

    out.writeFloat (Level.load());
    out.writeFloat (HighPass.load());
    out.writeFloat (LowPass.load());
    out.writeFloat (Feedback.load());
    out.writeFloat (Time.load());
    out.writeFloat (TimeBPM.load());
    out.writeFloat (LeftLevel.load());
    out.writeFloat (RightLevel.load());
    out.writeFloat (Width.load());
    out.writeBool (LeftMuted.load());
    out.writeBool (RightMuted.load());
    out.writeBool (PingPong.load());
    out.writeBool (InBpmMode.load());
    out.writeInt (BpmKnobSelection.load());
    out.writeFloat (LowPass.load());
    out.writeFloat (HighPass.load());
    out.writeBool (EffectOn.load());
    out.flush();
}

// A short block reads its missing fields as zero or false, and every field is stored, so the
// second cutoff copies (and EffectOn) of a truncated block end up as 0.
void VantoroAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const juce::ScopedLock lock (StateLock);
    const auto size = data != nullptr && sizeInBytes > 0 ? static_cast<size_t> (sizeInBytes) : size_t { 0 };
    juce::MemoryInputStream in (data, size, false);

    Level.store (in.readFloat());
    HighPass.store (in.readFloat());
    LowPass.store (in.readFloat());
    Feedback.store (in.readFloat());
    Time.store (in.readFloat());
    TimeBPM.store (in.readFloat());
    LeftLevel.store (in.readFloat());
    RightLevel.store (in.readFloat());
    Width.store (in.readFloat());
    LeftMuted.store (in.readBool());
    RightMuted.store (in.readBool());
    PingPong.store (in.readBool());
    InBpmMode.store (in.readBool());
    BpmKnobSelection.store (in.readInt());
    LowPass.store (in.readFloat());
    HighPass.store (in.readFloat());
    EffectOn.store (in.readBool());

    // Counted once every field is stored: an editor that sees the new count reads the whole state.
    restoredStates.fetch_add (1, std::memory_order_release);
}
