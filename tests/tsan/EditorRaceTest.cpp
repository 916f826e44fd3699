// Editor-style actions and host state and tail calls race a running audio thread. Built with
// ThreadSanitizer, which ends the run with an error at the first data race it sees.

#include "BusyAudioThread.h"
#include "engine/EngineRig.h"
#include "engine/TempoSync.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#if ! defined(__SANITIZE_THREAD__)
 #error "this suite only means something under -fsanitize=thread"
#endif

namespace
{
// Enough rounds on both sides that the threads really interleave, however the scheduler runs them.
constexpr int minimumEditorRounds = 4000;
constexpr int minimumBlocks = 4000;
} // namespace

TEST (EditorRaces, EditorAndHostCallsAgainstProcessing)
{
    VantoroAudioProcessor processor;
    testsupport::FixedPlayHead head;
    head.position.setBpm (128.0);
    head.position.setTimeSignature (juce::AudioPlayHead::TimeSignature { 4, 4 });
    processor.setPlayHead (&head);
    processor.prepareToPlay (48000.0, 128);

    BusyAudioThread audio (processor, 1);
    std::atomic<bool> hostRunning { true };

    std::thread host ([&]
                      {
                          while (hostRunning.load())
                          {
                              juce::MemoryBlock state;
                              processor.getStateInformation (state);
                              processor.setStateInformation (state.getData(), (int) state.getSize());
                              // A host asks for the tail whenever it likes, on any thread.
                              if (! (processor.getTailLengthSeconds() >= 0.0))
                                  ADD_FAILURE() << "the tail is not a length";
                          }
                      });

    for (int i = 0; i < minimumEditorRounds || audio.blocksProcessed() < minimumBlocks; ++i)
    {
        processor.HighPass = (float) (20 + i % 2000);
        processor.LowPass = (float) (20000 - i % 15000);
        processor.Width = (float) (i % 11) / 10.0f;
        processor.Feedback = (float) (i % 10) / 10.0f;
        processor.PingPong = ! processor.PingPong;
        processor.InBpmMode = (i % 3) != 0;
        processor.BpmKnobSelection = i % 7;
        processor.TimeBPM = noteDivisionTable[(size_t) (i % 7)].quarterNotes;
        if (i % 50 == 0)
        {
            processor.EffectOn = ! processor.EffectOn;
            processor.requestDelayLineClear();
        }
        if (i % 17 == 0)
            processor.requestDelayLineClear();
        processor.HostTempoChanged.exchange (false);
        std::this_thread::yield();
    }

    hostRunning = false;
    host.join();
    // Nothing to expect here: the loop ends only after minimumBlocks blocks, and the check is
    // ThreadSanitizer's, which fails the run at the first race (halt_on_error in the test's environment).
}
