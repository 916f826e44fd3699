#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Leaves the keyboard with the host when the panel is used with the mouse, so that the host's
    own shortcuts (space to start and stop its transport) keep working after a knob is turned or
    a button clicked: on Linux, a plug-in window that takes the keyboard focus on a click keeps
    the X input focus, and the host then sees no keys.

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
