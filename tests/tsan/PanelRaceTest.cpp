// The real main panel, driven as a user drives it (knobs, typed values, click areas, presets,
// the animation and its paints), against a running audio thread and a host that restores states
// on a thread of its own, which the panel shows at its ticks while the editor's notifier compares
// the state with the one the host knows. Built with ThreadSanitizer, which
// ends the run with an error at the first data race it sees.

#include "BusyAudioThread.h"
#include "engine/EngineRig.h"
#include "editor/AppGUI.h"
#include "editor/StateChangeNotifier.h"
#include "presets/FactoryPresets.h"
#include "support/MessageLoop.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#if ! defined(__SANITIZE_THREAD__)
 #error "this suite only means something under -fsanitize=thread"
#endif

namespace
{
// Enough rounds that the audio thread runs many blocks through every kind of change.
constexpr int minimumPanelRounds = 1500;
constexpr int minimumBlocks = 1500;
constexpr int minimumRestoredStates = 200;

/** The state block of a processor with a few settings away from the defaults. */
juce::MemoryBlock savedState (bool tempoSync, bool effectOn, float feedback)
{
    VantoroAudioProcessor other;
    other.InBpmMode = tempoSync;
    other.EffectOn = effectOn;
    other.Feedback = feedback;
    other.Time = 0.1234f;
    other.BpmKnobSelection = 5;
    juce::MemoryBlock block;
    other.getStateInformation (block);
    return block;
}
} // namespace

TEST (EditorRaces, ThePanelAgainstProcessing)
{
    testsupport::TemporaryFolder userFiles;
    VantoroAudioProcessor processor;
    testsupport::FixedPlayHead head;
    head.position.setBpm (100.0);
    head.position.setTimeSignature (juce::AudioPlayHead::TimeSignature { 6, 8 });
    processor.setPlayHead (&head);
    processor.prepareToPlay (48000.0, 128);

    StateChangeNotifier notifier (processor);
    AppGUI panel (processor, userFiles.get());
    panel.setSize (1101, 540);
    juce::Image picture (juce::Image::ARGB, 1101, 540, true);
    const auto presets = FactoryPresets::make();

    BusyAudioThread audio (processor, 3);

    const juce::MemoryBlock states[] = { savedState (true, true, 0.3f), savedState (false, true, 0.8f), savedState (false, false, 0.5f) };
    std::atomic<bool> hostRunning { true };
    std::atomic<int> restoredStates { 0 };
    std::thread host ([&]
                      {
                          for (size_t i = 0; hostRunning.load(); ++i)
                          {
                              const auto& state = states[i % std::size (states)];
                              processor.setStateInformation (state.getData(), (int) state.getSize());
                              restoredStates.fetch_add (1);
                              std::this_thread::yield();
                          }
                      });

    for (int i = 0; i < minimumPanelRounds || audio.blocksProcessed() < minimumBlocks || restoredStates.load() < minimumRestoredStates;
         ++i)
    {
        panel.highPassKnob.setValue (20 + i % 2000, juce::sendNotificationSync);
        panel.lowPassKnob.setValue (20000 - i % 15000, juce::sendNotificationSync);
        panel.widthKnob.setValue ((i % 11) * 1.0, juce::sendNotificationSync);
        panel.feedbackKnob.setValue ((i % 10) * 1.0, juce::sendNotificationSync);
        panel.timeKnob.setValue (1 + i % 1000, juce::sendNotificationSync);
        panel.noteKnob.setValue (i % 7, juce::sendNotificationSync);
        panel.buttonClicked (&panel.pingPongButton);
        panel.buttonClicked (i % 2 == 0 ? &panel.bpmModeButton : &panel.msModeButton);
        panel.buttonClicked (i % 3 == 0 ? &panel.muteLeftButton : &panel.muteRightButton);
        if (i % 17 == 0)
            panel.buttonClicked (&panel.clearButton);
        if (i % 50 == 0)
            panel.buttonClicked (&panel.powerButton);
        if (i % 23 == 0)
        {
            panel.lowPassValueLabel.setText ("5000 hz", juce::sendNotificationSync);
            panel.applyPreset (presets[(size_t) (i / 23) % presets.size()]);
        }

        panel.frameUpdate();
        notifier.check();
        if (i % 100 == 0)
        {
            juce::Graphics g (picture);
            panel.paintEntireComponent (g, false);
        }
        testsupport::runMessageLoop (0);
    }

    hostRunning = false;
    host.join();
    // Nothing to expect here: the loop ends only after minimumBlocks blocks, and the check is
    // ThreadSanitizer's, which fails the run at the first race (halt_on_error in the test's environment).
}
