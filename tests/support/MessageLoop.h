#pragma once

#include <juce_events/juce_events.h>

#include <functional>

namespace juce
{
// JUCE's own step of its message loop (Linux and Windows). The shared-code library is built
// without JUCE_MODAL_LOOPS_PERMITTED, so MessageManager::runDispatchLoopUntil does not exist
// there; the tests turn the loop with the same call it makes.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace testsupport
{
/** Runs the message loop for at least the given time, and on until nothing is pending, so that
    posted calls, async slider notifications, menus, call-out boxes and dialog callbacks have all
    happened when it returns, however busy the machine is. */
inline void runMessageLoop (int milliseconds = 30)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;
    for (;;)
    {
        if (juce::dispatchNextMessageOnSystemQueue (true))
            continue;
        if (juce::Time::getMillisecondCounter() >= end)
            return;
        juce::Thread::sleep (1);
    }
}

/** Runs the message loop until the condition holds, for as long as a busy machine may need;
    true once it holds, false if it still does not after the timeout. */
inline bool runMessageLoopUntil (const std::function<bool()>& condition, int timeoutMs = 5000)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
    while (! condition())
    {
        if (juce::Time::getMillisecondCounter() >= end)
            return false;
        runMessageLoop (10);
    }
    return true;
}
} // namespace testsupport
