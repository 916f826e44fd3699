#pragma once

#include "engine/PluginProcessor.h"

#include <juce_core/juce_core.h>

/** Every change to preset files: writing, renaming and deleting, each done completely while
    holding the inter-process lock that all windows of the product share, so that two windows
    (in one process or in several) never change preset files at the same time. */
class PresetFileAccess
{
public:
    /** The lock shared with other windows, and how long an operation waits for it. */
    struct Locking
    {
        juce::String name = "PresetFileAccessLock";
        int timeoutMs = 5000;
    };

    enum class Outcome
    {
        done,
        busy,      // another window held the lock for the whole timeout; nothing was changed
        nameTaken, // the name was in use, for a rename or the save of a new preset; nothing was changed
        failed     // the file system refused
    };

    explicit PresetFileAccess (Locking);

    /** What a write may find where it writes. */
    enum class Existing
    {
        mustNotExist, // a new preset: another window may have saved one under the name meanwhile
        replace       // the user agreed to overwrite
    };

    /** Stores the processor's settings into the file and has them on disk before returning
        done. A file it replaces keeps the keys it holds besides the preset's own, and one that
        already holds these settings is left alone. One attempt: a failure is never retried. */
    Outcome write (const juce::File& file, const VantoroAudioProcessor&, Existing);

    /** Moves a preset file to a new name; never replaces a file already there. */
    Outcome rename (const juce::File& from, const juce::File& to);

    Outcome remove (const juce::File& file);

private:
    /** Runs an operation while holding the inter-process lock and the given in-process mutex. */
    template <typename Operation>
    Outcome whileLocked (juce::CriticalSection& mutex, Operation&& operation);

    const int lockTimeoutMs;
    juce::InterProcessLock presetFileAccessLock;
    juce::CriticalSection fileOperationMutex;
    juce::CriticalSection presetWriteMutex;

    JUCE_DECLARE_NON_COPYABLE (PresetFileAccess)
};
