#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A value label of the panel's screen: an editable label that tells screen readers its own name
    ("Feedback value") rather than its text, and its text as its value, with the unit the number
    is typed in where the text shows none ("4.5 of 10", "20 Hz"). */
class ValueLabel : public juce::Label
{
public:
    ValueLabel() = default;

    /** Names the label, says how to type into it, and gives the unit its numbers are in. */
    void describe (const juce::String& title, const juce::String& howToType, const juce::String& unitOfNumbers);

    /** The text as a screen reader says it: the unit added when the text is a bare number. */
    juce::String getSpokenValue() const;

private:
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    juce::String unit;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ValueLabel)
};
