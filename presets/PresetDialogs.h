#pragma once

#include "editor/UniformButtonLookAndFeel.h"
#include "presets/PresetDialog.h"

#include <functional>

/** Opens preset dialogs in their shared style, as asynchronous modal windows, and owns them
    while they are open. Destroying it closes the dialogs it opened; their actions never run
    after that, so an action may use whatever owns this object. */
class PresetDialogs
{
public:
    /** Receives the pressed button's result code and the text field's contents (empty when
        the dialog has no field). */
    using Action = std::function<void (int result, const juce::String& fieldText)>;

    PresetDialogs() = default;
    ~PresetDialogs();

    void show (const PresetDialog&, Action = {});

private:
    std::unique_ptr<juce::AlertWindow> create (const PresetDialog&);

    UniformButtonLookAndFeel buttonLook;
    juce::OwnedArray<juce::AlertWindow> openDialogs;

    JUCE_DECLARE_WEAK_REFERENCEABLE (PresetDialogs)
    JUCE_DECLARE_NON_COPYABLE (PresetDialogs)
};
