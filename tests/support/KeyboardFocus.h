#pragma once

#include "support/MessageLoop.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace testsupport
{
/** Puts a component in a window of its own at the front with the keyboard focus, as a host's
    window has it: a popup menu closes at once when no window of the process has the focus. The
    window system may take its time on a busy machine; true once the component has the focus. */
inline bool showWithKeyboardFocus (juce::Component& component)
{
    component.addToDesktop (0);
    component.setVisible (true);
    runMessageLoop();
    component.toFront (true);
    component.grabKeyboardFocus();
    runMessageLoop();
    return runMessageLoopUntil ([&component] { return component.hasKeyboardFocus (true); });
}
} // namespace testsupport
