#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Keeps mouse clicks from giving the panel's controls the keyboard focus, so that the keys a
    host's shortcuts use (space for its transport) are not taken by a knob or a button the user
    last clicked. (Where the X input focus goes on a click inside a host is HostKeyboard's.)

    No component of the guarded panel takes the focus from a click, and a click gives away the
    focus a keyboard user left on a control. A text field being typed into keeps it. Tab, the
    arrow keys and Space still work for a user who starts with the keyboard, and the panel still
    takes the focus when the window is given it. */
class ClickFocusGuard : private juce::MouseListener, private juce::ComponentListener
{
public:
    explicit ClickFocusGuard (juce::Component& panel);
    ~ClickFocusGuard() override;

private:
    void mouseDown (const juce::MouseEvent&) override;
    void componentChildrenChanged (juce::Component&) override;

    /** The panel and everything in it, but text fields, no longer take the focus on a click. */
    void keepClicksFromFocusing (juce::Component&);

    juce::Component& panel;

    JUCE_DECLARE_NON_COPYABLE (ClickFocusGuard)
};
