#include "PluginWindow.h"

#include "support/MessageLoop.h"

PluginWindow::PluginWindow (juce::AudioProcessorEditor* editorToShow)
    : juce::DocumentWindow ("Vantoro", juce::Colours::black, 0)
{
    setContentOwned (editorToShow, true);
    // The hosted view attaches the plug-in's own window when the editor becomes visible on screen.
    setVisible (true);
}

PluginWindow::~PluginWindow()
{
    // JUCE's XEmbedComponent, which holds the plug-in's own window, answers some X events with a
    // posted call that keeps a plain pointer to itself. Deliver everything pending while it still
    // exists, as a host's event loop does between the close click and the window going away.
    testsupport::runMessageLoop (0);
}

juce::Component& PluginWindow::editor() { return *getContentComponent(); }
