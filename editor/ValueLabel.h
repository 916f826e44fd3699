#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A value label of the panel's screen: an editable label that tells screen readers its own name
    ("Feedback value") rather than its text, and its text as its value, with the unit the number
    is typed in where the text shows none ("4.5 of 10", "20 Hz").

    Opened with a click, it holds the keyboard focus only while it is typed into: Return, Escape
    or a click elsewhere leave no component with it, and the keys go back to the host. Opened with
    Tab, it keeps the focus after Return or Escape, so a keyboard user goes on with Tab from there. */
class ValueLabel : public juce::Label
{
public:
    ValueLabel() = default;

    /** Names the label, says how to type into it, and gives the unit its numbers are in. */
    void describe (const juce::String& title, const juce::String& howToType, const juce::String& unitOfNumbers);

    /** The text as a screen reader says it: the unit added when the text is a bare number. */
    juce::String getSpokenValue() const;

    void mouseUp (const juce::MouseEvent&) override;
    void focusGained (FocusChangeType) override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;

private:
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;
    juce::String unit;
    bool typingFromKeyboard = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ValueLabel)
};
