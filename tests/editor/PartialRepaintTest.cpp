// The window repaints only what changed: the width strip's sparks on every tick, an overlay while
// it fades, and the whole window after a change. What the window then shows must be exactly what
// a repaint of the whole window would show, frame after frame.

#include "PanelRig.h"

#include "support/ComponentRendering.h"
#include "support/ImageComparison.h"
#include "support/MessageLoop.h"
#include "support/RepaintRecorder.h"
#include "support/TemporaryFolder.h"

#include "editor/PluginEditor.h"
#include "presets/FactoryPresets.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
/** The editor as a host's window holds it: ticks are given by the test, and every repaint it asks
    for is recorded and painted into the picture the window shows, as a window paints it. */
class WindowRig : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor.stopTimer();
        window.setCachedComponentImage (recorder);
        window.setSize (width, height);
        window.setVisible (true);
        window.addAndMakeVisible (editor);
        editor.setSize (width, height);
        testsupport::runMessageLoop();

        shown = testsupport::renderComponent (editor);
        recorder->asked.clear();
    }

    AppGUI& panel() { return editor.appGUI; }

    /** Lets the message loop deliver what is pending and paints what that asked for, as a window
        may paint before the next tick; then ticks once and paints again. (What the host changes,
        its tempo or a restored state, is shown from the tick on.) */
    void tick (const juce::String& when)
    {
        testsupport::runMessageLoop (0);
        paintWhatWasAsked();
        editor.timerCallback();
        paintWhatWasAsked();
        expectAsIfWhollyRepainted (when);
    }

    void paintWhatWasAsked()
    {
        juce::Graphics g (shown);
        if (g.reduceClipRegion (recorder->asked))
            editor.paintEntireComponent (g, false);
        recorder->asked.clear();
    }

    /** The window's picture against a repaint of the whole window, with a picture to look at
        when they differ. */
    void expectAsIfWhollyRepainted (const juce::String& when)
    {
        const auto whole = testsupport::renderComponent (editor);
        if (! testsupport::sameBytes (shown, whole))
            ADD_FAILURE() << when << ": differs in " << testsupport::differingArea (shown, whole).toString() << "; see "
                          << testsupport::writePng (shown, "partial-repaint-shown").getFullPathName() << " and "
                          << testsupport::writePng (whole, "partial-repaint-whole").getFullPathName();
        // Later frames are compared from a whole picture, so one fault is reported once.
        shown = whole;
    }

    juce::Rectangle<int> boundsInWindow (juce::Component& child) { return editor.getLocalArea (&child, child.getLocalBounds()); }

    static constexpr int width = 1101, height = 540;
    testsupport::TemporaryFolder userFiles;
    VantoroAudioProcessor processor;
    VantoroAudioProcessorEditor editor { processor, userFiles.get() };
    juce::Component window;
    testsupport::RepaintRecorder* recorder = new testsupport::RepaintRecorder (window); // owned by the window
    juce::Image shown;
};

/** One thing a user or the host does between ticks, and how many ticks follow it. */
struct Step
{
    const char* what;
    std::function<void (AppGUI&, VantoroAudioProcessor&)> act;
    int ticks;
};

void nothing (AppGUI&, VantoroAudioProcessor&) {}

juce::MemoryBlock freeTimeState()
{
    VantoroAudioProcessor other;
    other.InBpmMode = false;
    other.Time = 0.2f;
    other.PingPong = true;
    other.Width = 0.3f;
    juce::MemoryBlock block;
    other.getStateInformation (block);
    return block;
}

/** A preset of the values the knobs stand at, the switches as the processor has them. */
DelayPreset presetOfTheKnobs (AppGUI& p)
{
    DelayPreset preset;
    preset.level = (float) p.levelKnob.getValue();
    preset.highPass = (float) p.highPassKnob.getValue();
    preset.lowPass = (float) p.lowPassKnob.getValue();
    preset.feedback = (float) p.feedbackKnob.getValue();
    preset.time = (float) p.timeKnob.getValue();
    preset.leftLevel = (float) p.leftLevelKnob.getValue();
    preset.rightLevel = (float) p.rightLevelKnob.getValue();
    preset.width = (float) p.widthKnob.getValue();
    preset.leftMuted = p.processor.LeftMuted.load();
    preset.rightMuted = p.processor.RightMuted.load();
    preset.pingPong = p.processor.PingPong.load();
    preset.inBpmMode = p.processor.InBpmMode.load();
    preset.bpmKnobSelection = (int) p.noteKnob.getValue();
    return preset;
}

const Step steps[] = {
    { "idle, sparks drifting and restarting", nothing, 12 },
    { "a knob turned", [] (AppGUI& p, VantoroAudioProcessor&) { p.levelKnob.setValue (7.0); }, 2 },
    { "a cutoff knob held: the filter curve fades in", [] (AppGUI& p, VantoroAudioProcessor&) { p.sliderDragStarted (&p.lowPassKnob); }, 4 },
    { "the held cutoff knob turned", [] (AppGUI& p, VantoroAudioProcessor&) { p.lowPassKnob.setValue (3000.0); }, 8 },
    { "the cutoff knob let go: the filter curve fades out", [] (AppGUI& p, VantoroAudioProcessor&) { p.sliderDragEnded (&p.lowPassKnob); }, 11 },
    { "the eq view", [] (AppGUI& p, VantoroAudioProcessor&) { p.buttonClicked (&p.eqViewButton); }, 2 },
    { "the feedback knob held: the echoes fade in", [] (AppGUI& p, VantoroAudioProcessor&) { p.sliderDragStarted (&p.feedbackKnob); }, 10 },
    // Fully faded in, the echoes change while their opacity stays.
    { "the held feedback knob turned", [] (AppGUI& p, VantoroAudioProcessor&) { p.feedbackKnob.setValue (8.0); }, 2 },
    { "the feedback knob let go: the echoes fade out", [] (AppGUI& p, VantoroAudioProcessor&) { p.sliderDragEnded (&p.feedbackKnob); }, 11 },
    { "the delay view", [] (AppGUI& p, VantoroAudioProcessor&) { p.buttonClicked (&p.delayViewButton); }, 2 },
    { "a new host tempo",
      [] (AppGUI&, VantoroAudioProcessor& processor)
      {
          processor.HostBpm = 93.0f;
          processor.HostTempoChanged = true;
      },
      2 },
    { "a new time signature",
      [] (AppGUI&, VantoroAudioProcessor& processor)
      {
          processor.HostTimeSigNumerator = 5.0f;
          processor.HostTempoChanged = true;
      },
      3 },
    { "a typed value", [] (AppGUI& p, VantoroAudioProcessor&) { testsupport::typeInto (p.widthValueLabel, "30"); }, 2 },
    { "ping-pong", [] (AppGUI& p, VantoroAudioProcessor&) { p.buttonClicked (&p.pingPongButton); }, 2 },
    { "mute L", [] (AppGUI& p, VantoroAudioProcessor&) { p.buttonClicked (&p.muteLeftButton); }, 2 },
    { "a note value from the menu",
      [] (AppGUI& p, VantoroAudioProcessor&)
      {
          auto menu = p.createNoteMenu();
          juce::PopupMenu::MenuItemIterator item (menu);
          item.next();
          item.next();
          item.getItem().action();
      },
      2 },
    { "a preset", [] (AppGUI& p, VantoroAudioProcessor&) { p.menuBar.loadPresetCallback (FactoryPresets::make()[2]); }, 2 },
    { "a preset that changes only switches",
      [] (AppGUI& p, VantoroAudioProcessor&)
      {
          auto preset = presetOfTheKnobs (p);
          preset.rightMuted = true;
          preset.pingPong = ! p.processor.PingPong.load();
          p.menuBar.loadPresetCallback (preset);
      },
      2 },
    { "free time", [] (AppGUI& p, VantoroAudioProcessor&) { p.buttonClicked (&p.msModeButton); }, 2 },
    { "a restored state",
      [] (AppGUI&, VantoroAudioProcessor& processor)
      {
          const auto block = freeTimeState();
          processor.setStateInformation (block.getData(), (int) block.getSize());
      },
      2 },
    { "the theme panel", [] (AppGUI& p, VantoroAudioProcessor&) { p.menuBar.openPreferencesCallback(); }, 2 },
    { "the theme panel cancelled", [] (AppGUI& p, VantoroAudioProcessor&) { p.themeSettings.cancelCallback(); }, 2 },
    { "switched off", [] (AppGUI& p, VantoroAudioProcessor&) { p.buttonClicked (&p.powerButton); }, 3 },
    { "switched on", [] (AppGUI& p, VantoroAudioProcessor&) { p.buttonClicked (&p.powerButton); }, 3 },
};

using PartialRepaint = WindowRig;

TEST_F (PartialRepaint, EveryFrameLooksAsIfTheWholeWindowWereRepainted)
{
    // Some sparks near the end of their path, so that they restart during the first ticks.
    for (int i = 0; i < 5; ++i)
        panel().widthDisplay.sparks.getReference (i).progress = 1.15f;

    for (const auto& step : steps)
    {
        step.act (panel(), processor);
        for (int t = 1; t <= step.ticks; ++t)
            tick (juce::String (step.what) + ", tick " + juce::String (t));
    }
}

TEST_F (PartialRepaint, AnIdleTickRepaintsOnlyTheWidthStrip)
{
    tick ("opened");
    editor.timerCallback();
    EXPECT_EQ (recorder->asked.getBounds(), boundsInWindow (panel().widthDisplay));
}

TEST_F (PartialRepaint, AnIdleTickOfAWindowSwitchedOffRepaintsNothing)
{
    panel().buttonClicked (&panel().powerButton);
    tick ("switched off");
    editor.timerCallback();
    EXPECT_TRUE (recorder->asked.isEmpty()) << recorder->asked.getBounds().toString();
}

TEST_F (PartialRepaint, ANewHostTempoRepaintsTheWholeWindowAtTheNextTick)
{
    tick ("opened");
    processor.HostBpm = 140.0f;
    processor.HostTempoChanged = true;
    editor.timerCallback();

    EXPECT_TRUE (recorder->asked.containsRectangle (editor.getLocalBounds())) << recorder->asked.getBounds().toString();
    EXPECT_FALSE (processor.HostTempoChanged.load());
}
} // namespace
