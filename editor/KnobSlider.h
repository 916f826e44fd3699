#pragma once

#include "editor/KeyboardFocusRing.h"
#include "editor/KnobValueText.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A knob of the main panel: a rotary slider that a keyboard user reaches with Tab and turns with
    the arrow keys (Shift for a fine step), that a double-click returns to its default, that turns
    finely while Shift is held during a drag, and that tells screen readers and tooltips its name,
    what it does and its value in its unit. Every change reaches the owner as a dragged one does:
    through the slider's value-change notification. */
class KnobSlider : public juce::Slider
{
public:
    KnobSlider();

    /** Names the knob ("Feedback"), says what it does (its accessible description, and its
        tooltip with the current value), the unit its value reads in, and the value a
        double-click returns it to, in knob units. */
    void describe (const juce::String& title, const juce::String& purpose, KnobValueText::Unit, double defaultValue);

    juce::String getTextFromValue (double value) override;
    double getValueFromText (const juce::String& text) override;

    /** "Feedback: how much of each echo comes back (45 %)". */
    juce::String getTooltip() override;

    /** The value one arrow-key step from the given one in a direction (+1 or -1): 1/100 of the
        knob's travel, a fine step 1/1000 of it, as the knob's own skew spreads its travel; at least
        one interval of a stepped knob, and never beyond the range. */
    double stepFrom (double value, int direction, bool fine);

    bool keyPressed (const juce::KeyPress&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void focusGained (FocusChangeType) override;
    void focusLost (FocusChangeType) override;
    void paint (juce::Graphics&) override;

    const KeyboardFocusRing& getFocusRing() const noexcept { return focusRing; }

    static constexpr double stepsPerTravel = 100.0;
    static constexpr double fineStepsPerTravel = 1000.0;
    /** How far a Shift-drag turns the knob, against a plain drag of the same distance. */
    static constexpr float fineDragScale = 0.1f;

private:
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    KnobValueText::Unit unit = KnobValueText::Unit::percent;
    KeyboardFocusRing focusRing { *this, KeyboardFocusRing::Shape::round };

    // While Shift is held the slider is shown a pointer that moves a tenth as far as the real one,
    // so the knob turns on from where it is when Shift goes down or up; without Shift, the real one.
    juce::Point<float> lastPointer, fineDragOffset;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KnobSlider)
};
