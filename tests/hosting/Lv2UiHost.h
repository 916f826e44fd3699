#pragma once

#include <juce_graphics/juce_graphics.h>

#include <memory>
#include <string>
#include <vector>

/** The built LV2 with its window open in a plain host of its own: lilv for the plug-in, dlopen for
    its UI, and a top-level X window of this host's own X connection (no toolkit, no JUCE), into
    which the plug-in's window is embedded as a child, as a host's plug-in window does. The host
    holds the X input focus and reads the keys that reach it. The plug-in runs on an audio thread of the host's, which reads
    its notification port. */
class Lv2UiHost
{
public:
    /** Where the host keeps the X input focus: on a window of its own beside the plug-in's, as
        GTK does, or on its top-level window itself, the plug-in's window's parent, as some
        toolkits do. There, the X server gives a key typed while the pointer is over the
        plug-in's window to the plug-in's window first. */
    enum class Focus
    {
        besideThePlugin,
        onTheParent
    };

    /** Loads the plug-in with this URI from LV2_PATH and opens its window; see error() if not. */
    Lv2UiHost (const std::string& uri, Focus);
    ~Lv2UiHost();

    /** Empty once the plug-in runs and its window is open. */
    const std::string& error() const;

    /** The host's top-level window and the plug-in's own window in it. */
    unsigned long hostWindow() const;
    unsigned long pluginWindow() const;

    /** Where the plug-in's window is on the screen. */
    juce::Rectangle<int> pluginWindowOnScreen() const;

    /** Runs the host's event loop for a while: its own X events and the UI's idle calls. */
    void run (int milliseconds);

    /** Sends the plug-in's window a press and release of this key, as suil does with the keys
        typed into a GTK host's window once the host hands the plug-in the keyboard (Ardour's
        keyboard button). */
    void forwardKey (unsigned long keysym);

    /** The keys (X keysyms) that reached the host's windows since the last call. */
    std::vector<unsigned long> takeKeysReceived();

    /** How many state:StateChanged notifications the plug-in has sent so far. */
    int stateChangedNotices() const;

    /** The plug-in's state block as the host saves it, and a restore of one, as a host's preset,
        undo or session load does, while the window is open. */
    juce::MemoryBlock state();
    void restore (const juce::MemoryBlock& block);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};
