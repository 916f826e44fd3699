#include "editor/KeyboardFocusRing.h"

KeyboardFocusRing::KeyboardFocusRing (juce::Component& c, Shape s)
    : control (c)
    , shape (s)
{
}

void KeyboardFocusRing::focusGained (juce::Component::FocusChangeType cause)
{
    setFromKeyboard (cause == juce::Component::focusChangedByTabKey);
}

void KeyboardFocusRing::focusLost() { setFromKeyboard (false); }

void KeyboardFocusRing::keyUsed() { setFromKeyboard (true); }

bool KeyboardFocusRing::isShown() const { return fromKeyboard && control.hasKeyboardFocus (false); }

void KeyboardFocusRing::setFromKeyboard (bool shouldShow)
{
    if (fromKeyboard != shouldShow)
    {
        fromKeyboard = shouldShow;
        control.repaint();
    }
}

void KeyboardFocusRing::paint (juce::Graphics& g) const
{
    if (! isShown())
        return;

    // Inset by half the line, so the whole line lies inside the control and nothing beside it changes.
    const auto area = control.getLocalBounds().toFloat().reduced (thickness / 2.0f);
    g.setColour (colour);

    if (shape == Shape::round)
    {
        // The knob's picture is round in the square's width, as its ring is.
        const auto side = juce::jmin (area.getWidth(), area.getHeight());
        g.drawEllipse (area.withSize (side, side), thickness);
    }
    else
    {
        g.drawRoundedRectangle (area, thickness * 2.0f, thickness);
    }
}
