#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The thin outline a panel control draws round itself while a keyboard user is on it: shown when
    the control's keyboard focus came from the Tab key or a key was used on it, never for focus a
    mouse click or the opening window gave it, so a mouse user sees the panel as it always was.
    The control forwards its focus events and key use, and paints the ring last. */
class KeyboardFocusRing
{
public:
    enum class Shape
    {
        round, // a knob
        rectangle // a click area
    };

    KeyboardFocusRing (juce::Component& control, Shape);

    void focusGained (juce::Component::FocusChangeType);
    void focusLost();

    /** The control handled a key: the user is on the keyboard, whatever brought the focus. */
    void keyUsed();

    bool isShown() const;

    /** Draws the ring inside the control's bounds while it is shown, else nothing. */
    void paint (juce::Graphics&) const;

    static constexpr float thickness = 1.5f;
    static inline const juce::Colour colour { 0xffdde6ed };

private:
    void setFromKeyboard (bool);

    juce::Component& control;
    const Shape shape;
    bool fromKeyboard = false;
};
