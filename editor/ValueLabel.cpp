#include "editor/ValueLabel.h"

#include "editor/ReadOnlyAccessibleText.h"

namespace
{
/** A value label as a screen reader sees it: editable text named by the label's title. */
class ValueLabelAccessibilityHandler : public juce::AccessibilityHandler
{
public:
    explicit ValueLabelAccessibilityHandler (ValueLabel& labelToWrap)
        : juce::AccessibilityHandler (labelToWrap, juce::AccessibilityRole::editableText,
                                      juce::AccessibilityActions().addAction (juce::AccessibilityActionType::press,
                                                                              [&labelToWrap] { labelToWrap.showEditor(); }),
                                      { std::make_unique<ReadOnlyAccessibleText> ([&labelToWrap] { return labelToWrap.getSpokenValue(); }) })
        , label (labelToWrap)
    {
    }

    juce::AccessibleState getCurrentState() const override
    {
        // While it is edited, the focus passes on to its text editor.
        if (label.isBeingEdited())
            return {};
        return juce::AccessibilityHandler::getCurrentState();
    }

private:
    ValueLabel& label;
};
} // namespace

void ValueLabel::describe (const juce::String& title, const juce::String& howToType, const juce::String& unitOfNumbers)
{
    setTitle (title);
    setDescription (howToType);
    unit = unitOfNumbers;
}

juce::String ValueLabel::getSpokenValue() const
{
    const auto text = getText().trim();
    const auto isBareNumber = text.isNotEmpty() && text.containsOnly ("0123456789.-+eE");
    return isBareNumber ? text + " " + unit : text;
}

void ValueLabel::mouseUp (const juce::MouseEvent& e)
{
    typingFromKeyboard = false; // whatever brought the focus here earlier
    juce::Label::mouseUp (e);
}

void ValueLabel::focusGained (FocusChangeType cause)
{
    typingFromKeyboard = cause == focusChangedByTabKey;
    juce::Label::focusGained (cause);
}

// The closing editor gives its focus away. A keyboard user gets it back on the label, to go on
// with Tab; a mouse user's keys go back to the host (and a click elsewhere takes it from the
// label again).
void ValueLabel::textEditorReturnKeyPressed (juce::TextEditor& typing)
{
    const bool keepFocus = typingFromKeyboard && typing.hasKeyboardFocus (false);
    juce::Label::textEditorReturnKeyPressed (typing);
    if (keepFocus)
        grabKeyboardFocus();
}

void ValueLabel::textEditorEscapeKeyPressed (juce::TextEditor& typing)
{
    const bool keepFocus = typingFromKeyboard && typing.hasKeyboardFocus (false);
    juce::Label::textEditorEscapeKeyPressed (typing);
    if (keepFocus)
        grabKeyboardFocus();
}

std::unique_ptr<juce::AccessibilityHandler> ValueLabel::createAccessibilityHandler()
{
    return std::make_unique<ValueLabelAccessibilityHandler> (*this);
}
