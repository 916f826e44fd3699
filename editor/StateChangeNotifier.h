#pragma once

#include "engine/PluginProcessor.h"

/** Tells the host when the plug-in's state changed in the window, so that it marks its session
    as modified and asks before a quit loses the change. The plug-in has no host parameters, so
    without this a host never learns that the state it saved is stale.

    The state is compared with the one the host last knew once per editor tick: a knob drag
    reports at most once a tick, nothing is reported while nothing changes, and a state the host
    restored itself is taken as known rather than reported back. */
class StateChangeNotifier
{
public:
    explicit StateChangeNotifier (VantoroAudioProcessor&);
    /** Reports a change made since the last tick: the window may close before the next. */
    ~StateChangeNotifier();

    /** Compares the state with the one the host knows, and tells the host if it differs. Message thread. */
    void check();

private:
    /** The state as the host would save it now, and how many states the host had restored by then. */
    std::uint32_t readState (juce::MemoryBlock&) const;

    VantoroAudioProcessor& processor;
    juce::MemoryBlock stateKnownToHost;
    std::uint32_t restoresKnown;

    JUCE_DECLARE_NON_COPYABLE (StateChangeNotifier)
};
