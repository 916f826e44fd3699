#include "presets/PresetFileAccess.h"

#include "presets/PresetFile.h"
#include "presets/PropertiesXml.h"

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

PresetFileAccess::Outcome PresetFileAccess::write (const juce::File& file, const VantoroAudioProcessor& processor, Existing existing)
{
    return whileLocked (presetWriteMutex, [&]
                        {
                            // Asked again under the lock, for the same reason as a rename.
                            if (existing == Existing::mustNotExist && file.existsAsFile())
                                return Outcome::nameTaken;

                            // A file that cannot be read has no keys to keep and is replaced whole.
                            juce::PropertySet properties;
                            const auto readable = PropertiesXml::readFile (file, properties);
                            const auto before = properties.getAllProperties();
                            PresetFile::storeSettings (properties, processor);
                            if (readable && properties.getAllProperties() == before)
                                return Outcome::done;

                            return PropertiesXml::write (properties.getAllProperties(), file) ? Outcome::done : Outcome::failed;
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
