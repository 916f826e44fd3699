#pragma once

#include "engine/PluginProcessor.h"

/** The plug-in window. For now a plain panel that names the product; it keeps the window's
    fixed aspect ratio and size limits so hosts can already open, resize and close it. */
class VantoroAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    explicit VantoroAudioProcessorEditor (VantoroAudioProcessor&);
    ~VantoroAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    static constexpr double MainAspectRatio = 2.0396602153778076;

private:
    VantoroAudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VantoroAudioProcessorEditor)
};
