#pragma once

#include <juce_core/juce_core.h>

namespace testsupport
{
/** A folder of its own for one test, removed afterwards: the user's presets and theme are never
    touched. */
class TemporaryFolder
{
public:
    TemporaryFolder() { folder.createDirectory(); }
    ~TemporaryFolder()
    {
        folder.setReadOnly (false, true);
        folder.deleteRecursively();
    }

    const juce::File& get() const noexcept { return folder; }

private:
    juce::File folder = juce::File::createTempFile ("vantoro-user-files");
};
} // namespace testsupport
