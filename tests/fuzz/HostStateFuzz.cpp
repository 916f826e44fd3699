// Any bytes a host hands back as the saved state: restoring them never crashes, the state saved
// afterwards restores to itself, and the effect's output stays finite and bounded.

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, size_t size)
{
    VantoroAudioProcessor processor;
    processor.setStateInformation (data, (int) size);

    juce::MemoryBlock saved;
    processor.getStateInformation (saved);
    VantoroAudioProcessor restored;
    restored.setStateInformation (saved.getData(), (int) saved.getSize());
    juce::MemoryBlock savedAgain;
    restored.getStateInformation (savedAgain);
    fuzzsupport::require (saved == savedAgain, "a saved state restores to itself");

    fuzzsupport::requireFiniteOutput (processor);
    return 0;
}
