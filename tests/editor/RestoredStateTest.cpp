// A state the host restores while the window is open (a host preset, its undo, an A/B compare)
// reaches the open panel within one tick: the panel then shows what a newly opened one shows for
// that state, and stores nothing into the settings.

#include "PanelRig.h"

#include "support/ComponentRendering.h"

#include <functional>
#include <limits>

namespace
{
/** The fields of a saved host state, in the order the block stores them. */
struct SavedState
{
    float level, highPass, lowPass, feedback, time, timeBpm, leftLevel, rightLevel, width;
    bool leftMuted, rightMuted, pingPong, inBpmMode;
    int bpmKnobSelection;
    bool effectOn;
};

/** The 53-byte block: 17 little-endian fields, the cutoffs stored a second time before EffectOn. */
juce::MemoryBlock blockOf (const SavedState& s)
{
    juce::MemoryBlock block;
    juce::MemoryOutputStream out (block, false);
    for (auto value : { s.level, s.highPass, s.lowPass, s.feedback, s.time, s.timeBpm, s.leftLevel, s.rightLevel, s.width })
        out.writeFloat (value);
    for (auto flag : { s.leftMuted, s.rightMuted, s.pingPong, s.inBpmMode })
        out.writeBool (flag);
    out.writeInt (s.bpmKnobSelection);
    out.writeFloat (s.lowPass);
    out.writeFloat (s.highPass);
    out.writeBool (s.effectOn);
    out.flush();
    return block;
}

void restore (VantoroAudioProcessor& processor, const SavedState& state)
{
    const auto block = blockOf (state);
    processor.setStateInformation (block.getData(), (int) block.getSize());
}

juce::MemoryBlock stateOf (VantoroAudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

constexpr auto nan = std::numeric_limits<float>::quiet_NaN();

// Values on the knobs' own steps, as a window saves them, so that a newly opened panel, whose
// knobs store their values once at opening, keeps the settings as they are.
const SavedState freeTimeMutedLeft { 0.8f, 250.0f, 6000.0f, 0.3f, 0.125f, 0.5f, 0.7f, 0.6f, 0.4f, true, false, true, false, 5, true };
const SavedState tempoSyncSixteenths { 0.35f, 40.0f, 9000.0f, 0.7f, 0.75f, 0.25f, 1.0f, 0.45f, 0.9f, false, true, false, true, 1, true };

SavedState switchedOff (SavedState s)
{
    s.effectOn = false;
    return s;
}

struct RestoreCase
{
    const char* name;
    std::function<void (VantoroAudioProcessor&)> opened; // the settings the panel was opened with
    SavedState restored;
};

void PrintTo (const RestoreCase& c, std::ostream* os) { *os << c.name; }

void defaults (VantoroAudioProcessor&) {}
void switchedOffInFreeTime (VantoroAudioProcessor& p)
{
    p.EffectOn = false;
    p.InBpmMode = false;
}

const RestoreCase restoreCases[] = {
    { "freeTimeIntoATempoSyncPanel", defaults, freeTimeMutedLeft },
    { "switchedOff", defaults, switchedOff (freeTimeMutedLeft) },
    { "tempoSyncIntoASwitchedOffFreeTimePanel", switchedOffInFreeTime, tempoSyncSixteenths },
    { "switchedOffTempoSync", defaults, switchedOff (tempoSyncSixteenths) },
    // A damaged state shows as a new window shows it: every knob at its nearest end.
    { "damaged", defaults, { nan, std::numeric_limits<float>::infinity(), 6000.0f, -3.0f, -1.0f, 0.25f, nan, 2.0f, nan, false, false, false, false, 9, true } },
};

class RestoredState : public testsupport::PanelRig, public ::testing::WithParamInterface<RestoreCase>
{
};

/** Every child's visibility, every knob's value and picture, every label's text and the panel's
    own state, as two panels show them. */
void expectSameControls (AppGUI& shown, AppGUI& fresh)
{
    ASSERT_EQ (shown.getNumChildComponents(), fresh.getNumChildComponents());
    for (int i = 0; i < shown.getNumChildComponents(); ++i)
    {
        auto* child = shown.getChildComponent (i);
        auto* freshChild = fresh.getChildComponent (i);
        EXPECT_EQ (child->isVisible(), freshChild->isVisible()) << "child " << i << " at " << child->getBounds().toString();

        if (auto* knob = dynamic_cast<juce::Slider*> (child))
        {
            auto* freshKnob = dynamic_cast<juce::Slider*> (freshChild);
            EXPECT_EQ (knob->getValue(), freshKnob->getValue()) << "knob " << i;
            EXPECT_EQ (testsupport::shownFrame (*knob), testsupport::shownFrame (*freshKnob)) << "knob " << i;
        }
        if (auto* label = dynamic_cast<juce::Label*> (child))
        {
            EXPECT_EQ (label->getText(), dynamic_cast<juce::Label*> (freshChild)->getText()) << "label " << i;
        }
    }

    EXPECT_EQ (shown.bpmModeShown, fresh.bpmModeShown);
    EXPECT_EQ (shown.delayViewSelected, fresh.delayViewSelected);
    EXPECT_EQ (shown.panelFace.delayDisplaySelected, fresh.panelFace.delayDisplaySelected);
    EXPECT_EQ (shown.panelFace.eqDisplaySelected, fresh.panelFace.eqDisplaySelected);
}

TEST_P (RestoredState, ShowsWithinOneTickWhatANewPanelShowsAndStoresNothing)
{
    const auto& c = GetParam();
    c.opened (processor);
    auto& p = open();

    restore (processor, c.restored);
    p.frameUpdate();
    testsupport::runMessageLoop();

    VantoroAudioProcessor freshProcessor;
    restore (freshProcessor, c.restored);
    AppGUI fresh (freshProcessor, userFolder);
    fresh.setSize (p.getWidth(), p.getHeight());
    testsupport::runMessageLoop();

    expectSameControls (p, fresh);

    // The sparks drift at random: both panels draw the same ones.
    p.widthDisplay.sparks = fresh.widthDisplay.sparks;
    const auto shownPicture = testsupport::renderComponent (p);
    const auto freshPicture = testsupport::renderComponent (fresh);
    EXPECT_TRUE (testsupport::samePixels (shownPicture, freshPicture))
        << "differs in " << testsupport::differingArea (shownPicture, freshPicture).toString() << "; see "
        << testsupport::writePng (shownPicture, juce::String ("restored-") + c.name).getFullPathName();

    EXPECT_EQ (stateOf (processor), blockOf (c.restored)) << "the panel stores nothing of its own into a restored state";
}

INSTANTIATE_TEST_SUITE_P (States, RestoredState, ::testing::ValuesIn (restoreCases), [] (const auto& row) { return std::string (row.param.name); });

using RestoredStateSettings = testsupport::PanelRig;

TEST_F (RestoredStateSettings, BetweenTheKnobsStepsStayAsRestored)
{
    auto& p = open();
    // Each off its knob's step, and a note length that does not belong to the note value.
    const SavedState between { 0.4321f, 250.4f, 7777.7f, 0.337f, 0.1234f, 0.25f, 0.12345f, 0.5555f, 0.33333f,
                               false, false, false, false, 2, true };

    restore (processor, between);
    p.frameUpdate();
    testsupport::runMessageLoop();

    EXPECT_EQ (stateOf (processor), blockOf (between));
    EXPECT_EQ (p.timeKnob.getValue(), 123.0) << "the knob shows its nearest step";
    EXPECT_EQ (p.timeValueLabel.getText(), "123 ms");
    EXPECT_EQ (p.feedbackValueLabel.getText(), "3.4");
}

TEST_F (RestoredStateSettings, AKnobReportStillPendingStoresNothing)
{
    processor.InBpmMode = false;
    auto& p = open();
    // A typed time reaches the knob, which reports it at the next message-loop pass.
    testsupport::typeInto (p.timeValueLabel, "300");
    ASSERT_EQ (processor.Time.load(), 0.3f);

    const SavedState restored { 0.5f, 20.0f, 20000.0f, 0.5f, 0.1234f, 1.0f, 1.0f, 1.0f, 1.0f, false, false, false, false, 3, true };
    restore (processor, restored);
    p.frameUpdate();
    testsupport::runMessageLoop();

    EXPECT_EQ (processor.Time.load(), 0.1234f) << "not the knob's 123 ms";
    EXPECT_EQ (stateOf (processor), blockOf (restored));

    // Turned afterwards, the knob stores its value again.
    p.timeKnob.setValue (200.0, juce::sendNotificationSync);
    EXPECT_EQ (processor.Time.load(), 0.2f);
}

TEST_F (RestoredStateSettings, WaitForTheNextTick)
{
    auto& p = open();
    restore (processor, freeTimeMutedLeft);
    testsupport::runMessageLoop();
    EXPECT_EQ (p.levelKnob.getValue(), 5.0) << "nothing is shown before the tick";

    p.frameUpdate();
    EXPECT_NEAR (p.levelKnob.getValue(), 8.0, 1.0e-6);
}

TEST_F (RestoredStateSettings, KeepTheChosenViewWhileTheEffectStaysOn)
{
    auto& p = open();
    p.buttonClicked (&p.eqViewButton);

    restore (processor, freeTimeMutedLeft);
    p.frameUpdate();
    EXPECT_FALSE (p.delayViewSelected);
    EXPECT_TRUE (p.eqDisplay.isVisible());
    EXPECT_FALSE (p.echoDisplay.isVisible());
    EXPECT_TRUE (p.panelFace.eqDisplaySelected);

    // Switched off, the unit goes back to the Delay view, as its power switch takes it.
    restore (processor, switchedOff (freeTimeMutedLeft));
    p.frameUpdate();
    EXPECT_TRUE (p.delayViewSelected);
    EXPECT_FALSE (p.eqDisplay.isVisible());
    EXPECT_TRUE (p.panelFace.delayDisplaySelected);
    EXPECT_FALSE (p.panelFace.eqDisplaySelected);
}

TEST_F (RestoredStateSettings, DropWhatWasBeingTyped)
{
    auto& p = open();
    p.levelValueLabel.showEditor();
    ASSERT_NE (p.levelValueLabel.getCurrentTextEditor(), nullptr);
    p.levelValueLabel.getCurrentTextEditor()->setText ("2", false);
    p.frameUpdate();
    ASSERT_NE (p.levelValueLabel.getCurrentTextEditor(), nullptr) << "a tick alone leaves the typing alone";

    restore (processor, freeTimeMutedLeft);
    p.frameUpdate();
    testsupport::runMessageLoop();

    EXPECT_EQ (p.levelValueLabel.getCurrentTextEditor(), nullptr);
    EXPECT_EQ (p.levelValueLabel.getText(), "8.0");
    EXPECT_EQ (processor.Level.load(), 0.8f);
}
} // namespace
