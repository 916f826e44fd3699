// The panel without a mouse: Tab through the controls in reading order, arrow keys on a knob,
// Space or Return on a click area, and a focus ring that only a keyboard user ever sees.

#include "EditorRig.h"
#include "PanelRig.h"

#include "support/ComponentRendering.h"

#include <functional>

namespace
{
/** The control that holds the focus: a label being typed into stands for its text editor. */
juce::Component* focusedControl()
{
    // A label being typed into holds the focus through its child TextEditor; mapping it back lets
    // the tables list the label itself.
    auto* c = juce::Component::getCurrentlyFocusedComponent();
    if (auto* editor = dynamic_cast<juce::TextEditor*> (c))
        if (auto* label = dynamic_cast<juce::Label*> (editor->getParentComponent()))
            return label;
    return c;
}

std::string namesOf (const std::vector<juce::Component*>& controls)
{
    std::string names;
    for (auto* c : controls)
        names += (c == nullptr ? juce::String ("(none)") : c->getTitle().isNotEmpty() ? c->getTitle() : c->getName()).toStdString() + ", ";
    return names;
}

class TabOrder : public testsupport::EditorRig
{
protected:
    /** The controls Tab visits from the opened window's focus, once round. */
    std::vector<juce::Component*> tabRound()
    {
        std::vector<juce::Component*> visited;
        // Twenty-eight controls make a full round in tempo sync; 40 presses leave room, and a
        // round that never returns to the panel shows up as 40 entries.
        for (int presses = 0; presses < 40; ++presses)
        {
            press (juce::KeyPress::tabKey);
            // The focus going back to the panel marks the end of one round; the panel itself is
            // not recorded.
            if (focusedControl() == &editor->appGUI)
                break;
            visited.push_back (focusedControl());
        }
        return visited;
    }
};

TEST_F (TabOrder, GoesThroughTheKnobsAndClickAreasInReadingOrderThenTheValuesAndTheMenuBar)
{
    auto& p = open();
    // Every round must start from the panel, or the first Tab would land somewhere other than the
    // level knob.
    ASSERT_EQ (focused(), &p) << "the opened window gives the focus to the panel, not to a control";

    const std::vector<juce::Component*> expected {
        &p.levelKnob, &p.feedbackKnob, &p.noteKnob, &p.widthKnob, &p.highPassKnob, &p.lowPassKnob,
        &p.noteSelectButton, &p.delayViewButton, &p.eqViewButton,
        &p.powerButton, &p.bpmModeButton, &p.msModeButton, &p.clearButton, &p.pingPongButton, &p.muteLeftButton, &p.muteRightButton,
        &p.leftLevelKnob, &p.rightLevelKnob,
        &p.levelValueLabel, &p.feedbackValueLabel, &p.highPassValueLabel, &p.lowPassValueLabel, &p.leftLevelValueLabel,
        &p.rightLevelValueLabel, &p.widthValueLabel,
        &p.menuBar.presetsButton, &p.menuBar.settingsButton, &p.websiteLink
    };

    const auto visited = tabRound();
    EXPECT_EQ (visited, expected) << namesOf (visited);
    testsupport::writePng (testsupport::renderComponent (*editor), "keyboard-tab-round-end");
}

TEST_F (TabOrder, SkipsWhatTheTimeModeHides)
{
    processor.InBpmMode = false;
    auto& p = open();

    const std::vector<juce::Component*> expected {
        &p.levelKnob, &p.feedbackKnob, &p.timeKnob, &p.widthKnob, &p.highPassKnob, &p.lowPassKnob,
        &p.delayViewButton, &p.eqViewButton,
        &p.powerButton, &p.bpmModeButton, &p.msModeButton, &p.clearButton, &p.pingPongButton, &p.muteLeftButton, &p.muteRightButton,
        &p.leftLevelKnob, &p.rightLevelKnob,
        &p.levelValueLabel, &p.feedbackValueLabel, &p.timeValueLabel, &p.highPassValueLabel, &p.lowPassValueLabel,
        &p.leftLevelValueLabel, &p.rightLevelValueLabel, &p.widthValueLabel,
        &p.menuBar.presetsButton, &p.menuBar.settingsButton, &p.websiteLink
    };

    const auto visited = tabRound();
    EXPECT_EQ (visited, expected) << namesOf (visited);
}

TEST_F (TabOrder, SkipsTheValuesWhileTheEffectIsOff)
{
    processor.EffectOn = false;
    auto& p = open();

    // The note value's click area opens with the window in tempo sync, whether or not the effect is on.
    const std::vector<juce::Component*> expected {
        &p.levelKnob, &p.feedbackKnob, &p.noteKnob, &p.widthKnob, &p.highPassKnob, &p.lowPassKnob,
        &p.noteSelectButton, &p.delayViewButton, &p.eqViewButton,
        &p.powerButton, &p.bpmModeButton, &p.msModeButton, &p.clearButton, &p.pingPongButton, &p.muteLeftButton, &p.muteRightButton,
        &p.leftLevelKnob, &p.rightLevelKnob,
        &p.menuBar.presetsButton, &p.menuBar.settingsButton, &p.websiteLink
    };

    const auto visited = tabRound();
    EXPECT_EQ (visited, expected) << namesOf (visited);
}

TEST_F (TabOrder, StaysInTheOpenThemePanelAndComesBackWhenItCloses)
{
    auto& panel = open();
    // Opens the theme panel directly, then lets the message loop run so it can take the focus,
    // which starts on its left colour button.
    panel.menuBar.openPreferencesCallback();
    testsupport::runMessageLoop();
    auto& theme = panel.themeSettings;
    EXPECT_EQ (focused(), &theme.leftColourButton);

    // Twelve presses are enough to wrap round the theme panel's controls, which shows that Tab
    // cycles inside it rather than leaving.
    for (int presses = 0; presses < 12; ++presses)
    {
        press (juce::KeyPress::tabKey);
        EXPECT_TRUE (theme.isParentOf (focused())) << "press " << presses << " left the panel for " << namesOf ({ focused() });
    }

    ASSERT_TRUE (tabTo (theme.cancelButton));
    // Return presses the focused cancel button, closing the panel; the next Tab must then start
    // again at the first knob.
    press (juce::KeyPress::returnKey);
    EXPECT_FALSE (theme.isVisible());
    press (juce::KeyPress::tabKey);
    EXPECT_EQ (focused(), &panel.levelKnob);
}

TEST_F (TabOrder, ShiftTabGoesBack)
{
    auto& p = open();
    // Going back from the left mute must pass the ping pong and clear areas, the reverse of the
    // forward order.
    ASSERT_TRUE (tabTo (p.muteLeftButton));

    press (juce::KeyPress::tabKey, juce::ModifierKeys::shiftModifier);
    EXPECT_EQ (focused(), &p.pingPongButton);
    press (juce::KeyPress::tabKey, juce::ModifierKeys::shiftModifier);
    EXPECT_EQ (focused(), &p.clearButton);
}

TEST_F (TabOrder, LeavingAValueLabelKeepsWhatWasTypedThere)
{
    auto& p = open();
    ASSERT_TRUE (tabTo (p.feedbackValueLabel));
    auto* typing = p.feedbackValueLabel.getCurrentTextEditor();
    ASSERT_NE (typing, nullptr) << "Tab opens the label for typing";

    // Writes the editor's text directly, without firing a change; only leaving the label with Tab
    // commits it.
    typing->setText ("7.5", false);
    press (juce::KeyPress::tabKey);
    // The knob shows 0 to 10 while the setting holds a tenth of it: 7.5 on the knob is 0.75.
    EXPECT_FLOAT_EQ (processor.Feedback.load(), 0.75f);
    EXPECT_EQ (p.feedbackKnob.getValue(), 7.5);
}

//==============================================================================
// Short names for the keys, so the tables below read as the keys pressed.
const int up = juce::KeyPress::upKey, down = juce::KeyPress::downKey, left = juce::KeyPress::leftKey,
          right = juce::KeyPress::rightKey, space = juce::KeyPress::spaceKey, enter = juce::KeyPress::returnKey;

using KnobOf = std::function<KnobSlider& (AppGUI&)>;
using SettingOf = std::function<float (VantoroAudioProcessor&)>;
using LabelOf = std::function<juce::Label* (AppGUI&)>;

// The macros build the accessor lambdas, so each table row names its knob, setting and label by
// member name alone.
#define KNOB(member) [] (AppGUI& panel) -> KnobSlider& { return panel.member; }
#define SETTING(member) [] (VantoroAudioProcessor& processor) { return (float) processor.member.load(); }
#define LABEL(member) [] (AppGUI& panel) -> juce::Label* { return &panel.member; }
#define NO_LABEL [] (AppGUI&) -> juce::Label* { return nullptr; }

// One arrow-key case: the knob's start value, the key and Shift, then the knob value, setting,
// label text and frame expected after a single press.
struct ArrowCase
{
    const char* name;
    // Sets the time mode before opening, so the note knob or the time knob is the one shown.
    bool tempoSync;
    KnobOf knob;
    double from;
    int key;
    bool shift;
    double to;
    SettingOf setting;
    float settingValue;
    LabelOf label;
    const char* labelText;
    // The frame follows 30.1 per unit with the fraction dropped: 5.1 gives 153.51, expected 153;
    // 9.99 gives 300.7, expected 300.
    int frame;
};

void PrintTo (const ArrowCase& c, std::ostream* os) { *os << c.name; }


// A step is a hundredth of the knob's travel, a fine step (Shift) a thousandth; a stepped knob
// moves at least one of its own steps, and no knob leaves its range. Frames: 30.1 per unit on
// 0 ... 10, 301 over the time knob's 999 ms and over the note knob's 6 positions.
const ArrowCase arrowCases[] = {
    { "levelUp", false, KNOB (levelKnob), 5.0, up, false, 5.1, SETTING (Level), 0.51f, LABEL (levelValueLabel), "5.1", 153 },
    { "levelFineUp", false, KNOB (levelKnob), 5.0, up, true, 5.01, SETTING (Level), 0.501f, LABEL (levelValueLabel), "5.0", 150 },
    { "levelDown", false, KNOB (levelKnob), 5.0, down, false, 4.9, SETTING (Level), 0.49f, LABEL (levelValueLabel), "4.9", 147 },
    { "feedbackRight", false, KNOB (feedbackKnob), 5.0, right, false, 5.1, SETTING (Feedback), 0.51f, LABEL (feedbackValueLabel), "5.1", 153 },
    { "feedbackFineIsItsOwnStep", false, KNOB (feedbackKnob), 5.0, up, true, 5.1, SETTING (Feedback), 0.51f, LABEL (feedbackValueLabel), "5.1", 153 },
    { "timeUp", false, KNOB (timeKnob), 500.0, up, false, 510.0, SETTING (Time), 0.51f, LABEL (timeValueLabel), "510 ms", 153 },
    { "timeFineLeft", false, KNOB (timeKnob), 500.0, left, true, 499.0, SETTING (Time), 0.499f, LABEL (timeValueLabel), "499 ms", 150 },
    { "noteUp", true, KNOB (noteKnob), 3.0, up, false, 4.0, SETTING (BpmKnobSelection), 4.0f, NO_LABEL, "", 200 },
    { "noteFineDown", true, KNOB (noteKnob), 3.0, down, true, 2.0, SETTING (BpmKnobSelection), 2.0f, NO_LABEL, "", 100 },
    { "highPassUpFromTheBottom", false, KNOB (highPassKnob), 20.0, up, false, 21.0, SETTING (HighPass), 21.0f, LABEL (highPassValueLabel), "21 hz", 2 },
    { "lowPassStaysAtTheTop", false, KNOB (lowPassKnob), 20000.0, up, false, 20000.0, SETTING (LowPass), 20000.0f, LABEL (lowPassValueLabel), "20000 hz", 300 },
    { "widthDown", false, KNOB (widthKnob), 10.0, down, false, 9.9, SETTING (Width), 0.99f, LABEL (widthValueLabel), "99.0 %", 297 },
    { "widthFineDown", false, KNOB (widthKnob), 10.0, down, true, 9.99, SETTING (Width), 0.999f, LABEL (widthValueLabel), "99.9 %", 300 },
    { "leftLevelLeft", false, KNOB (leftLevelKnob), 10.0, left, false, 9.9, SETTING (LeftLevel), 0.99f, LABEL (leftLevelValueLabel), "99.0 %", 297 },
    { "rightLevelFineUp", false, KNOB (rightLevelKnob), 5.0, up, true, 5.01, SETTING (RightLevel), 0.501f, LABEL (rightLevelValueLabel), "50.1 %", 150 },
};

class ArrowKey : public testsupport::EditorRig, public ::testing::WithParamInterface<ArrowCase>
{
};

TEST_P (ArrowKey, TurnsTheFocusedKnobOneStepAsADragWould)
{
    const auto& c = GetParam();
    // Must be set before open(), which builds the panel in that time mode.
    processor.InBpmMode = c.tempoSync;
    auto& p = open();
    auto& knob = c.knob (p);
    // Sent synchronously, so the setting and label match the start value before the key press.
    knob.setValue (c.from, juce::sendNotificationSync);
    // The focus is taken directly, since the test is about the key press, not how Tab reaches the
    // knob.
    knob.grabKeyboardFocus();

    // Goes in through the window, as a user's key does, rather than calling the knob's handler.
    press (c.key, c.shift ? juce::ModifierKeys::shiftModifier : juce::ModifierKeys());

    // The side levels step by 0.01 as a float, a little under a hundredth.
    EXPECT_NEAR (knob.getValue(), c.to, 1.0e-6);
    EXPECT_NEAR (c.setting (processor), c.settingValue, 1.0e-6f);
    // The note knob has no value label in these cases, so only the knob, setting and frame are
    // checked.
    if (auto* label = c.label (p))
    {
        EXPECT_EQ (label->getText(), c.labelText);
    }
    EXPECT_EQ (testsupport::shownFrame (knob), c.frame);
}

INSTANTIATE_TEST_SUITE_P (Knobs, ArrowKey, ::testing::ValuesIn (arrowCases), [] (const auto& row) { return std::string (row.param.name); });

using KnobKeys = testsupport::EditorRig;

TEST_F (KnobKeys, LeaveKeysWithCtrlOrAltToTheHost)
{
    auto& p = open();
    p.levelKnob.grabKeyboardFocus();

    // keyPressed returning false leaves the key unused, so a host can act on it.
    for (auto modifier : { juce::ModifierKeys::ctrlModifier, juce::ModifierKeys::altModifier })
        EXPECT_FALSE (p.levelKnob.keyPressed (juce::KeyPress (juce::KeyPress::upKey, modifier, 0)));
    // Still at the level the panel opened with: neither modified press moved it.
    EXPECT_EQ (p.levelKnob.getValue(), 5.0);
}

//==============================================================================
struct PressCase
{
    const char* name;
    std::function<juce::Button& (AppGUI&)> hotspot;
    int key;
    std::function<bool (AppGUI&, VantoroAudioProcessor&)> state;
};

void PrintTo (const PressCase& c, std::ostream* os) { *os << c.name; }

#define HOTSPOT(member) [] (AppGUI& panel) -> juce::Button& { return panel.member; }

// Each state reads true only after one press: PingPong and the mutes start off, and the panel
// opens in tempo sync, powered, with the delay view selected.
const PressCase pressCases[] = {
    { "pingPongWithSpace", HOTSPOT (pingPongButton), space, [] (AppGUI&, VantoroAudioProcessor& v) { return v.PingPong.load(); } },
    { "muteLeftWithReturn", HOTSPOT (muteLeftButton), enter, [] (AppGUI&, VantoroAudioProcessor& v) { return v.LeftMuted.load(); } },
    { "muteRightWithSpace", HOTSPOT (muteRightButton), space, [] (AppGUI&, VantoroAudioProcessor& v) { return v.RightMuted.load(); } },
    { "msWithSpace", HOTSPOT (msModeButton), space, [] (AppGUI&, VantoroAudioProcessor& v) { return ! v.InBpmMode.load(); } },
    { "powerWithReturn", HOTSPOT (powerButton), enter, [] (AppGUI&, VantoroAudioProcessor& v) { return ! v.EffectOn.load(); } },
    { "eqViewWithSpace", HOTSPOT (eqViewButton), space, [] (AppGUI& p, VantoroAudioProcessor&) { return ! p.delayViewSelected; } },
};

class HotspotKey : public testsupport::EditorRig, public ::testing::WithParamInterface<PressCase>
{
};

TEST_P (HotspotKey, PressesTheFocusedClickArea)
{
    const auto& c = GetParam();
    auto& p = open();
    // Reached with Tab, as a keyboard user would, so the press goes to a control that has the
    // focus.
    ASSERT_TRUE (tabTo (c.hotspot (p)));
    // Checks the state is false before the press, so a true state afterwards comes from the key.
    ASSERT_FALSE (c.state (p, processor));

    press (c.key);
    EXPECT_TRUE (c.state (p, processor));
}

INSTANTIATE_TEST_SUITE_P (ClickAreas, HotspotKey, ::testing::ValuesIn (pressCases), [] (const auto& row) { return std::string (row.param.name); });

TEST_F (KnobKeys, ReturnOnTheNoteValueOpensTheNoteMenu)
{
    auto& p = open();
    ASSERT_TRUE (tabTo (p.noteSelectButton));
    press (juce::KeyPress::returnKey);
    // Waits 100 ms of message loop so the menu is showing before it is checked.
    testsupport::runMessageLoop (100);

    // Dismissing returns true only if a menu was open; it also closes the menu so it cannot linger
    // into later tests.
    EXPECT_TRUE (juce::PopupMenu::dismissAllActiveMenus()) << "the note menu opened";
    testsupport::runMessageLoop();
}

//==============================================================================
using FocusRing = testsupport::EditorRig;

TEST_F (FocusRing, AMouseUserSeesNoneWhereverTheyClick)
{
    // The settled focus keeps a late focus message from arriving between clicks and moving the
    // focus.
    auto& p = openWithSettledFocus();
    // With the animation stopped, any pixel difference can only come from a click.
    holdAnimation();
    const auto untouched = testsupport::renderComponent (*editor);
    auto time = now();

    for (auto* control : std::initializer_list<juce::Component*> { &p.levelKnob, &p.clearButton, &p.leftLevelKnob, &p.delayViewButton })
    {
        // Clicks start a second apart, so no two of them count as a double click.
        time = click (*control, time + 1000);
        testsupport::runMessageLoop();
        // The click must leave no control with the focus, which also leaves nothing for a focus
        // ring to surround.
        ASSERT_EQ (focused(), nullptr) << "a click leaves the keys with the host: " << control->getTitle();

        const auto afterClick = testsupport::renderComponent (*editor);
        // Every click, whatever it changes, must leave the picture identical to the unclicked one.
        EXPECT_TRUE (testsupport::differingArea (untouched, afterClick).isEmpty())
            << control->getTitle() << ": " << testsupport::writePng (afterClick, "keyboard-after-click").getFullPathName();
    }
}

TEST_F (FocusRing, AKeyboardUserSeesItRoundTheFocusedControlOnly)
{
    auto& p = open();
    // The animation is held, so the only change between pictures is the ring drawn for the focus.
    holdAnimation();
    const auto untouched = testsupport::renderComponent (*editor);

    for (auto* control : std::initializer_list<juce::Component*> { &p.levelKnob, &p.feedbackKnob, &p.noteSelectButton, &p.powerButton })
    {
        ASSERT_TRUE (tabTo (*control));
        const auto focusedPicture = testsupport::renderComponent (*editor);
        // The smallest rectangle covering every pixel that differs from the unfocused picture.
        const auto changed = testsupport::differingArea (untouched, focusedPicture);

        // Only letters of the title go into the file name, so spaces and symbols never appear in
        // it.
        const auto picture = testsupport::writePng (focusedPicture, "keyboard-focus-" + control->getTitle().retainCharacters ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"));
        EXPECT_FALSE (changed.isEmpty()) << control->getTitle();
        // The ring must be visible and lie wholly inside the focused control's bounds, so nothing
        // else on the panel changes.
        EXPECT_TRUE (control->getBounds().contains (changed))
            << control->getTitle() << " at " << control->getBounds().toString() << ", changed " << changed.toString() << ": "
            << picture.getFullPathName();
    }
}

#undef KNOB
#undef SETTING
#undef LABEL
#undef NO_LABEL
#undef HOTSPOT
} // namespace
