#pragma once

#include <juce_events/juce_events.h>

namespace juce
{
// JUCE's own step of its message loop (Linux and Windows). The shared-code library is built
// without JUCE_MODAL_LOOPS_PERMITTED, so MessageManager::runDispatchLoopUntil does not exist
// there; the tests turn the loop with the same call it makes.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace testsupport
{
/** Delivers the messages posted so far and those that arrive within the given time: async
    slider notifications, popup menus, call-out boxes and posted tasks. */
inline void runMessageLoop (int milliseconds = 30)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;

    do
    {
        while (juce::dispatchNextMessageOnSystemQueue (true))
        {
        }
        juce::Thread::sleep (1);
    } while (juce::Time::getMillisecondCounter() < end);
}
} // namespace testsupport
