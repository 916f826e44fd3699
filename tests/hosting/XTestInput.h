#pragma once

#include <juce_graphics/juce_graphics.h>

/** A user's mouse and keyboard, through the X server's XTEST extension on an X connection of
    its own: the server routes each press as it routes a real one, by the pointer and the X input
    focus. */
class XTestInput
{
public:
    XTestInput();
    ~XTestInput();

    /** False when the display or its XTEST extension is missing. */
    bool isAvailable() const;

    /** Moves the pointer there, then presses and releases the left button. */
    void click (juce::Point<int> onScreen);
    /** Presses and releases the key with this keysym (X11/keysym.h), with Control held if asked. */
    void press (unsigned long keysym, bool withControl = false);
    /** Each character in turn, as presses of its key (digits, letters, '.', ' '). */
    void type (const juce::String& text);

    /** The window holding the X input focus now. */
    unsigned long focusWindow() const;

private:
    void* display = nullptr;

    JUCE_DECLARE_NON_COPYABLE (XTestInput)
};
