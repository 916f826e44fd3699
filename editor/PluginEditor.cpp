#include "editor/PluginEditor.h"
#include "displays/DisplayStyle.h"

VantoroAudioProcessorEditor::VantoroAudioProcessorEditor (VantoroAudioProcessor& p)
    : juce::AudioProcessorEditor (p), processor (p)
{
    setResizeLimits (200, static_cast<int> (200 / MainAspectRatio), 1200, static_cast<int> (1200 / MainAspectRatio));
    getConstrainer()->setFixedAspectRatio (MainAspectRatio);
    setSize (712, 349);
}

VantoroAudioProcessorEditor::~VantoroAudioProcessorEditor() = default;

void VantoroAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (DisplayStyle::background);
    g.setColour (juce::Colour (0xffdcdcdc));
    g.setFont (juce::Font (getHeight() * 0.12f));
    g.drawText (processor.getName(), getLocalBounds(), juce::Justification::centred);
}

void VantoroAudioProcessorEditor::resized() {}
