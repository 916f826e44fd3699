#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** An action for later (a menu item, a posted message) on a component that may be deleted before
    it runs: the window can close while a menu is open or a message is queued. It runs on the
    component if that still exists, and does nothing otherwise. */
template <typename ComponentType, typename Action>
std::function<void()> ifAlive (ComponentType& component, Action action)
{
    return [target = juce::Component::SafePointer<ComponentType> (&component), action]
    {
        if (auto* alive = target.getComponent())
            action (*alive);
    };
}
