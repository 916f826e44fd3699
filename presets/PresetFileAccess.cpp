#include "presets/PresetFileAccess.h"

#include "presets/PresetFile.h"

PresetFileAccess::PresetFileAccess (Locking locking)
    : lockTimeoutMs (locking.timeoutMs)
    , presetFileAccessLock (locking.name)
{
}

template <typename Operation>
PresetFileAccess::Outcome PresetFileAccess::whileLocked (juce::CriticalSection& mutex, Operation&& operation)
{
    if (! presetFileAccessLock.enter (lockTimeoutMs))
        return Outcome::busy;

    Outcome outcome;
    {
        const juce::ScopedLock inProcess (mutex);
        outcome = operation();
    }
    presetFileAccessLock.exit();
    return outcome;
}

PresetFileAccess::Outcome PresetFileAccess::write (const juce::File& file, const juce::String& presetName,
                                                   const VantoroAudioProcessor& processor)
{
    return whileLocked (presetWriteMutex, [&]
                        {
                            juce::PropertiesFile properties (file, PresetFile::options (presetName));
                            PresetFile::storeSettings (properties, processor);
                            // Written through a temporary file and moved into place, so other
                            // windows never read half a preset; unchanged values write nothing.
                            return properties.saveIfNeeded() ? Outcome::done : Outcome::failed;
                        });
}

PresetFileAccess::Outcome PresetFileAccess::rename (const juce::File& from, const juce::File& to)
{
    return whileLocked (fileOperationMutex, [&]
                        {
                            // Asked again under the lock: another window may have taken the name
                            // since the dialog checked, and moving onto it would delete that preset.
                            if (to.exists())
                                return Outcome::nameTaken;
                            return from.moveFileTo (to) ? Outcome::done : Outcome::failed;
                        });
}

PresetFileAccess::Outcome PresetFileAccess::remove (const juce::File& file)
{
    return whileLocked (fileOperationMutex, [&] { return file.deleteFile() ? Outcome::done : Outcome::failed; });
}
