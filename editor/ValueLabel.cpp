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

std::unique_ptr<juce::AccessibilityHandler> ValueLabel::createAccessibilityHandler()
{
    return std::make_unique<ValueLabelAccessibilityHandler> (*this);
}
