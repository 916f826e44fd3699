#include "editor/KnobSlider.h"

#include <cmath>

namespace
{
/** What a screen reader sees of a knob: a slider with its value in its unit, stepped as the arrow
    keys step it. */
class KnobAccessibilityHandler : public juce::AccessibilityHandler
{
public:
    explicit KnobAccessibilityHandler (KnobSlider& knobToWrap)
        : juce::AccessibilityHandler (knobToWrap, juce::AccessibilityRole::slider, {}, { std::make_unique<KnobValue> (knobToWrap) })
    {
    }

private:
    class KnobValue : public juce::AccessibilityValueInterface
    {
    public:
        explicit KnobValue (KnobSlider& k) : knob (k) {}

        bool isReadOnly() const override { return false; }
        double getCurrentValue() const override { return knob.getValue(); }
        void setValue (double newValue) override { knob.setValue (newValue, juce::sendNotificationSync); }
        juce::String getCurrentValueAsString() const override { return knob.getTextFromValue (knob.getValue()); }
        void setValueAsString (const juce::String& text) override { setValue (knob.getValueFromText (text)); }

        AccessibleValueRange getRange() const override
        {
            // A screen reader's increment is the arrow key's step from where the knob stands.
            const auto value = knob.getValue();
            auto step = knob.stepFrom (value, 1, false) - value;
            if (step <= 0.0)
                step = value - knob.stepFrom (value, -1, false);
            return { { knob.getMinimum(), knob.getMaximum() }, step };
        }

    private:
        KnobSlider& knob;
    };
};

/** +1 for Up and Right, -1 for Down and Left, 0 for any other key. */
int arrowDirection (const juce::KeyPress& key)
{
    if (key.isKeyCode (juce::KeyPress::upKey) || key.isKeyCode (juce::KeyPress::rightKey))
        return 1;
    if (key.isKeyCode (juce::KeyPress::downKey) || key.isKeyCode (juce::KeyPress::leftKey))
        return -1;
    return 0;
}
} // namespace

KnobSlider::KnobSlider()
{
    setWantsKeyboardFocus (true);
}

void KnobSlider::describe (const juce::String& title, const juce::String& purpose, KnobValueText::Unit valueUnit, double defaultValue)
{
    setTitle (title);
    setDescription (purpose);
    unit = valueUnit;
    // A double-click only: a modifier-click keeps turning the knob as before.
    setDoubleClickReturnValue (true, defaultValue, juce::ModifierKeys());
}

juce::String KnobSlider::getTextFromValue (double value) { return KnobValueText::format (unit, value); }

double KnobSlider::getValueFromText (const juce::String& text) { return KnobValueText::parse (unit, text); }

juce::String KnobSlider::getTooltip()
{
    return getTitle() + ": " + getDescription() + " (" + getTextFromValue (getValue()) + ")";
}

double KnobSlider::stepFrom (double value, int direction, bool fine)
{
    const auto travel = (fine ? 1.0 / fineStepsPerTravel : 1.0 / stepsPerTravel) * direction;
    auto next = proportionOfLengthToValue (juce::jlimit (0.0, 1.0, valueToProportionOfLength (value) + travel));

    if (const auto interval = getInterval(); interval > 0.0)
    {
        next = getMinimum() + interval * std::round ((next - getMinimum()) / interval);
        // Where the skew makes the travel step smaller than the knob's own, take one of its own.
        if ((next - value) * direction <= 0.0)
            next = value + interval * direction;
    }

    return juce::jlimit (getMinimum(), getMaximum(), next);
}

bool KnobSlider::keyPressed (const juce::KeyPress& key)
{
    const auto direction = arrowDirection (key);
    const auto modifiers = key.getModifiers();

    // Keys with Ctrl, Alt or Command belong to the host.
    if (direction == 0 || modifiers.isCtrlDown() || modifiers.isAltDown() || modifiers.isCommandDown())
        return false;

    focusRing.keyUsed();
    setValue (stepFrom (getValue(), direction, modifiers.isShiftDown()), juce::sendNotificationSync);
    return true;
}

void KnobSlider::mouseDown (const juce::MouseEvent& e)
{
    lastPointer = e.position;
    fineDragOffset = {};
    juce::Slider::mouseDown (e);
}

void KnobSlider::mouseDrag (const juce::MouseEvent& e)
{
    const auto moved = e.position - lastPointer;
    lastPointer = e.position;
    if (e.mods.isShiftDown())
        fineDragOffset -= moved * (1.0f - fineDragScale);
    juce::Slider::mouseDrag (e.withNewPosition (e.position + fineDragOffset));
}

void KnobSlider::focusGained (FocusChangeType cause) { focusRing.focusGained (cause); }

void KnobSlider::focusLost (FocusChangeType) { focusRing.focusLost(); }

void KnobSlider::paint (juce::Graphics& g)
{
    juce::Slider::paint (g);
    focusRing.paint (g);
}

std::unique_ptr<juce::AccessibilityHandler> KnobSlider::createAccessibilityHandler()
{
    return std::make_unique<KnobAccessibilityHandler> (*this);
}
