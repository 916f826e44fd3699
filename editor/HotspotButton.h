#pragma once

#include "editor/KeyboardFocusRing.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** An invisible click area over a button of the device picture, that a keyboard user reaches
    with Tab and presses with Space or Return, and that tells screen readers and tooltips what it
    does and, for a switch, whether it is on. It draws nothing but the keyboard focus ring. */
class HotspotButton : public juce::ImageButton
{
public:
    enum class Kind
    {
        action, // does something each press ("clear")
        toggle, // switches something on and off ("ping pong")
        choice // selects one of a pair ("bpm" or "ms")
    };

    explicit HotspotButton (const juce::String& name);

    /** Names the click area ("Ping-pong"), says what it does (its accessible description and
        tooltip), and, for a toggle or a choice, where to read whether it is on now. */
    void describe (const juce::String& title, const juce::String& purpose, Kind, std::function<bool()> isOnNow = {});

    /** Gives an action a value to announce, read when asked (the note value it picks from). */
    void setValueText (std::function<juce::String()> valueNow);

    Kind getKind() const noexcept { return kind; }
    bool isOn() const;

    /** True for a switch ("On" / "Off") and for an action given a value text. */
    bool hasValue() const;
    juce::String getValueText() const;

    /** "Clear: empty the echoes". */
    juce::String getTooltip() override;

    bool keyPressed (const juce::KeyPress&) override;

    const KeyboardFocusRing& getFocusRing() const noexcept { return focusRing; }

protected:
    using juce::ImageButton::clicked;
    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;
    void clicked() override;
    void focusGained (FocusChangeType) override;
    void focusLost (FocusChangeType) override;

private:
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    Kind kind = Kind::action;
    std::function<bool()> onNow;
    std::function<juce::String()> valueText;
    KeyboardFocusRing focusRing { *this, KeyboardFocusRing::Shape::rectangle };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HotspotButton)
};
