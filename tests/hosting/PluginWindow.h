#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** A host's plug-in window: a desktop window showing the editor the plug-in creates, following
    the editor's size. Closing it (destroying it) destroys the editor. */
class PluginWindow : public juce::DocumentWindow
{
public:
    explicit PluginWindow (juce::AudioProcessorEditor* editorToShow);
    ~PluginWindow() override;

    juce::Component& editor();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginWindow)
};
