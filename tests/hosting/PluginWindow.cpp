#include "PluginWindow.h"

PluginWindow::PluginWindow (juce::AudioProcessorEditor* editorToShow)
    : juce::DocumentWindow ("Vantoro", juce::Colours::black, 0)
{
    setContentOwned (editorToShow, true);
    // The hosted view attaches the plug-in's own window when the editor becomes visible on screen.
    setVisible (true);
}

PluginWindow::~PluginWindow() = default;

juce::Component& PluginWindow::editor() { return *getContentComponent(); }
