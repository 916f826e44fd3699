#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Leaves the keyboard with the host while the plug-in's window sits inside a host's window, so
    that the host's shortcuts (space for its transport, Ctrl+S, Ctrl+Q) work whatever was last
    clicked in the plug-in.

    JUCE's window moves the X input focus to itself on every mouse click, and takes every key
    typed while the pointer is over it. Inside a host, instead:
    - a click leaves the X input focus where it is: JUCE asks for it with the time its window's
      _NET_WM_USER_TIME gives, and this window's says a time older than any focus change, so the
      X server leaves such requests unanswered;
    - the window takes key events only while something in it uses them: a value being typed, an
      open menu or dialog, or a control a keyboard user moved to. Any other key passes on to the
      host's window beneath, as if the plug-in's window were not there;
    - a value typed in after a click, and an open menu or dialog, borrow the X input focus, and
      give it back to the window that had it as soon as they are done;
    - a Tab the host forwards while nothing here has the keyboard (Ardour's keyboard button
      sends the plug-in the keys typed into its window) hands the window the keyboard: it takes
      the X input focus and moves to its first control, and the keys are its own until the user
      turns back to the host.
    The Standalone app is its own host and keeps JUCE's ways. Elsewhere than on Linux (X11) this
    does nothing. */
class HostKeyboard : private juce::ComponentListener,
                     private juce::MouseListener,
                     private juce::FocusChangeListener,
                     private juce::KeyListener
{
public:
    /** Watches the editor's window, when insideAHost; otherwise does nothing at all. */
    HostKeyboard (juce::Component& editor, bool insideAHost);
    ~HostKeyboard() override;

    /** Brings the window's keys and the X input focus in line with what the window is doing.
        Cheap while nothing changes: the editor calls it on each tick, and it runs itself after
        each click and each change of the keyboard focus. */
    void update();

    /** Whether a plug-in of this wrapper type sits inside a host's window: every format but the
        Standalone app, and but a processor made directly (as the tests make it), whose window is
        a top-level window of its own. */
    static bool isInsideAHost (juce::AudioProcessor::WrapperType);

private:
    /** A new peer (the host attached the window): its window gets the old user time. */
    void componentParentHierarchyChanged (juce::Component&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void globalFocusChanged (juce::Component*) override;
    /** Keys no component of the window used; a forwarded Tab among them starts keyboard use. */
    bool keyPressed (const juce::KeyPress&, juce::Component*) override;

    /** The X window of the editor's peer; 0 while it has none. */
    unsigned long window() const;
    /** The window holding the X input focus, if it belongs to another client (the host). */
    unsigned long foreignFocus() const;
    void takeFocus();
    void giveFocusBack();
    void selectKeys (bool);

    juce::Component& editor;
    const bool active;

    unsigned long marked = 0; // the window that has the old user time
    // The window's top-level component (the format wrapper's), which gets the keys nothing else used.
    juce::Component::SafePointer<juce::Component> keysHeardOn;
    unsigned long lender = 0; // the host's window that had the keys when the user turned to ours
    bool borrowed = false; // the X input focus is ours (or our menu's or dialog's) on loan from it
    bool keysSelected = true; // as JUCE creates its windows

    JUCE_DECLARE_NON_COPYABLE (HostKeyboard)
};
