/*
 * Makes invisible image buttons usable from the keyboard and by screen readers. describe and
 * setValueText store the kind and the callbacks that read state, then invalidate the accessibility
 * handler, so JUCE rebuilds it through createAccessibilityHandler. The handler's role, actions and
 * value interface are fixed when it is built, while its checked state is read live through isOn.
 * Space or Return and Tab focus feed the focus ring, which paintButton draws after the image.
 * clicked posts the value-changed notice so it runs after the owner's listener.
 */
#include "editor/HotspotButton.h"

#include "editor/IfAlive.h"
#include "editor/ReadOnlyAccessibleText.h"

namespace
{
/** What a screen reader sees of a click area: a button, a toggle or one of a pair, with its
    on/off state read from what it switches, and a value when it has one. */
class HotspotAccessibilityHandler : public juce::AccessibilityHandler
{
public:
    // Role, actions and interfaces are taken from the button once here, so any later change of
    // kind or value text must invalidate the handler.
    explicit HotspotAccessibilityHandler (HotspotButton& hotspotToWrap)
        : juce::AccessibilityHandler (hotspotToWrap, roleOf (hotspotToWrap), actionsOf (hotspotToWrap), interfacesOf (hotspotToWrap))
        , hotspot (hotspotToWrap)
    {
    }

    juce::AccessibleState getCurrentState() const override
    {
        auto state = juce::AccessibilityHandler::getCurrentState();

        // Toggles and choices are checkable; whether they are checked is asked of isOn on every
        // query, so nothing is cached.
        if (hotspot.getKind() != HotspotButton::Kind::action)
        {
            state = state.withCheckable();
            if (hotspot.isOn())
                state = state.withChecked();
        }

        return state;
    }

private:
    static juce::AccessibilityRole roleOf (const HotspotButton& h)
    {
        switch (h.getKind())
        {
            case HotspotButton::Kind::toggle:
                return juce::AccessibilityRole::toggleButton;
            case HotspotButton::Kind::choice:
                return juce::AccessibilityRole::radioButton;
            case HotspotButton::Kind::action:
                break;
        }
        // An action, like any kind not matched above, is a plain button.
        return juce::AccessibilityRole::button;
    }

    static juce::AccessibilityActions actionsOf (HotspotButton& h)
    {
        // Press and toggle both trigger the same click, so the owner's listener handles either the
        // same way.
        auto actions = juce::AccessibilityActions().addAction (juce::AccessibilityActionType::press, [&h] { h.triggerClick(); });

        if (h.getKind() == HotspotButton::Kind::toggle)
            actions.addAction (juce::AccessibilityActionType::toggle, [&h] { h.triggerClick(); });

        return actions;
    }

    static Interfaces interfacesOf (HotspotButton& h)
    {
        // An action with no value text gets no value interface; otherwise the text is read through
        // the callback each time a screen reader asks.
        if (! h.hasValue())
            return {};
        return { std::make_unique<ReadOnlyAccessibleText> ([&h] { return h.getValueText(); }) };
    }

    HotspotButton& hotspot;
};
} // namespace

HotspotButton::HotspotButton (const juce::String& name)
    : juce::ImageButton (name)
{
}

void HotspotButton::describe (const juce::String& title, const juce::String& purpose, Kind k, std::function<bool()> isOnNow)
{
    setTitle (title);
    setDescription (purpose);
    kind = k;
    onNow = std::move (isOnNow);
    // Needed because the handler's role and actions were fixed when it was built.
    invalidateAccessibilityHandler();
}

void HotspotButton::setValueText (std::function<juce::String()> valueNow)
{
    valueText = std::move (valueNow);
    invalidateAccessibilityHandler();
}

// A switch described without a callback reads as off.
bool HotspotButton::isOn() const { return onNow != nullptr && onNow(); }

bool HotspotButton::hasValue() const { return valueText != nullptr || kind != Kind::action; }

juce::String HotspotButton::getValueText() const
{
    // Value text comes first, so a toggle given one announces it instead of "On" or "Off".
    if (valueText != nullptr)
        return valueText();
    if (kind != Kind::action)
        return isOn() ? "On" : "Off";
    return {};
}

juce::String HotspotButton::getTooltip() { return getTitle() + ": " + getDescription(); }

bool HotspotButton::keyPressed (const juce::KeyPress& key)
{
    // Any key with a modifier returns false and passes on.
    if (isEnabled() && ! key.getModifiers().isAnyModifierKeyDown()
        && (key.isKeyCode (juce::KeyPress::spaceKey) || key.isKeyCode (juce::KeyPress::returnKey)))
    {
        // Marks keyboard use first, so the ring shows even when the focus came from a mouse click.
        focusRing.keyUsed();
        triggerClick();
        return true;
    }

    return false;
}

void HotspotButton::paintButton (juce::Graphics& g, bool isHighlighted, bool isDown)
{
    juce::ImageButton::paintButton (g, isHighlighted, isDown);
    // Drawn last so the ring lies on top of the image.
    focusRing.paint (g);
}

void HotspotButton::clicked()
{
    // The owner's listener changes the state after this call: screen readers hear of it once it has.
    juce::MessageManager::callAsync (ifAlive (*this, [] (HotspotButton& hotspot)
                                              {
                                                  // getAccessibilityHandler can return null, and
                                                  // ifAlive skips the call if the button was deleted
                                                  // meanwhile.
                                                  if (auto* handler = hotspot.getAccessibilityHandler())
                                                      handler->notifyAccessibilityEvent (juce::AccessibilityEvent::valueChanged);
                                              }));
}

void HotspotButton::focusGained (FocusChangeType cause)
{
    juce::ImageButton::focusGained (cause);
    // The ring shows only for focus that came by the Tab key.
    focusRing.focusGained (cause);
}

void HotspotButton::focusLost (FocusChangeType cause)
{
    juce::ImageButton::focusLost (cause);
    focusRing.focusLost();
}

std::unique_ptr<juce::AccessibilityHandler> HotspotButton::createAccessibilityHandler()
{
    // JUCE calls this again after each invalidation, building a handler from the current kind and
    // value text.
    return std::make_unique<HotspotAccessibilityHandler> (*this);
}
