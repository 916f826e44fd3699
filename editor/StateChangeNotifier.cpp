#include "editor/StateChangeNotifier.h"

StateChangeNotifier::StateChangeNotifier (VantoroAudioProcessor& p)
    : processor (p)
{
    restoresKnown = readState (stateKnownToHost);
}

StateChangeNotifier::~StateChangeNotifier()
{
    check();
}

std::uint32_t StateChangeNotifier::readState (juce::MemoryBlock& state) const
{
    // Under the state lock a restore from another thread is either wholly in the block or not
    // begun, and the count read with it says which.
    const juce::ScopedLock lock (processor.StateLock);
    state.reset();
    processor.getStateInformation (state);
    return processor.restoredStateCount();
}

void StateChangeNotifier::check()
{
    juce::MemoryBlock state;
    const auto restores = readState (state);

    if (restores != restoresKnown)
    {
        // The host put this state in place itself: telling it back would only mark a session
        // modified that it has just loaded.
        restoresKnown = restores;
        stateKnownToHost = std::move (state);
        return;
    }

    if (state == stateKnownToHost)
        return;

    stateKnownToHost = std::move (state);
    processor.updateHostDisplay (juce::AudioProcessor::ChangeDetails().withNonParameterStateChanged (true));
}
