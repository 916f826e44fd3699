// What a screen reader finds on the panel: every knob, click area, value label and menu-bar
// button named, with its value in its unit and, for a switch, whether it is on.

#include "EditorRig.h"

#include <functional>

namespace
{
using ControlOf = std::function<juce::Component& (AppGUI&)>;

// Returns a reference from the panel passed in, so each case can reach its control once the
// fixture has opened the panel.
#define CONTROL(member) [] (AppGUI& panel) -> juce::Component& { return panel.member; }

struct NameCase
{
    const char* name;
    ControlOf control;
    juce::AccessibilityRole role;
    const char* title;
    // A null pointer expects getValueInterface() to return null too.
    const char* value; // nullptr: the control has no value
};

// Makes gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo (const NameCase& c, std::ostream* os) { *os << c.name; }

using Role = juce::AccessibilityRole;

// With the settings of the fixture below: free time, ping-pong and mute L on.
const NameCase nameCases[] = {
    { "levelKnob", CONTROL (levelKnob), Role::slider, "Level", "50 %" },
    { "feedbackKnob", CONTROL (feedbackKnob), Role::slider, "Feedback", "45 %" },
    { "timeKnob", CONTROL (timeKnob), Role::slider, "Time", "250 ms" },
    { "noteKnob", CONTROL (noteKnob), Role::slider, "Note value", "1/4" },
    { "widthKnob", CONTROL (widthKnob), Role::slider, "Width", "60 %" },
    { "highPassKnob", CONTROL (highPassKnob), Role::slider, "High-pass", "20 Hz" },
    { "lowPassKnob", CONTROL (lowPassKnob), Role::slider, "Low-pass", "8000 Hz" },
    { "leftLevelKnob", CONTROL (leftLevelKnob), Role::slider, "Left level", "37.5 %" },
    { "rightLevelKnob", CONTROL (rightLevelKnob), Role::slider, "Right level", "100 %" },

    { "powerButton", CONTROL (powerButton), Role::toggleButton, "Power", "On" },
    { "bpmModeButton", CONTROL (bpmModeButton), Role::radioButton, "bpm", "Off" },
    { "msModeButton", CONTROL (msModeButton), Role::radioButton, "ms", "On" },
    { "clearButton", CONTROL (clearButton), Role::button, "Clear", nullptr },
    { "pingPongButton", CONTROL (pingPongButton), Role::toggleButton, "Ping-pong", "On" },
    { "muteLeftButton", CONTROL (muteLeftButton), Role::toggleButton, "mute L", "On" },
    { "muteRightButton", CONTROL (muteRightButton), Role::toggleButton, "mute R", "Off" },
    { "delayViewButton", CONTROL (delayViewButton), Role::radioButton, "Delay view", "On" },
    { "eqViewButton", CONTROL (eqViewButton), Role::radioButton, "EQ view", "Off" },
    { "noteSelectButton", CONTROL (noteSelectButton), Role::button, "Note value menu", "1/4" },

    // The labels read as they show, with the unit they are typed in where they show none.
    { "levelValueLabel", CONTROL (levelValueLabel), Role::editableText, "Level value", "5.0 of 10" },
    { "feedbackValueLabel", CONTROL (feedbackValueLabel), Role::editableText, "Feedback value", "4.5 of 10" },
    { "timeValueLabel", CONTROL (timeValueLabel), Role::editableText, "Time value", "250 ms" },
    { "highPassValueLabel", CONTROL (highPassValueLabel), Role::editableText, "High-pass value", "20 Hz" },
    { "lowPassValueLabel", CONTROL (lowPassValueLabel), Role::editableText, "Low-pass value", "8000 hz" },
    { "leftLevelValueLabel", CONTROL (leftLevelValueLabel), Role::editableText, "Left level value", "37.5 %" },
    { "rightLevelValueLabel", CONTROL (rightLevelValueLabel), Role::editableText, "Right level value", "100.0 %" },
    { "widthValueLabel", CONTROL (widthValueLabel), Role::editableText, "Width value", "60.0 %" },

    { "presetsButton", CONTROL (menuBar.presetsButton), Role::button, "Presets", nullptr },
    { "preferencesButton", CONTROL (menuBar.settingsButton), Role::button, "Preferences", nullptr },
};

// Sets the processor before open(), because the panel reads the settings as it opens. Processor
// values are stored as fractions and seconds: Feedback 0.45 shows as 45 % and "4.5 of 10", and
// Time 0.25 shows as 250 ms.
class ControlNames : public testsupport::EditorRig, public ::testing::WithParamInterface<NameCase>
{
protected:
    void SetUp() override
    {
        processor.InBpmMode = false;
        processor.Feedback = 0.45f;
        processor.Time = 0.25f;
        processor.LowPass = 8000.0f;
        processor.LeftLevel = 0.375f;
        processor.Width = 0.6f;
        processor.PingPong = true;
        processor.LeftMuted = true;
    }
};

// Two kinds of value show up here. Knobs read their value through KnobValueText. Value labels read
// their own text, so the low-pass label's "8000 hz" stays lowercase, and a label that shows no
// unit gets "of 10" added.
TEST_P (ControlNames, TellAScreenReaderWhatTheControlIsAndHolds)
{
    const auto& c = GetParam();
    auto& p = open();
    auto* handler = c.control (p).getAccessibilityHandler();
    ASSERT_NE (handler, nullptr);

    EXPECT_EQ (handler->getRole(), c.role);
    EXPECT_EQ (handler->getTitle(), c.title);

    // A plain button such as Clear has no value interface at all, so the test stops after checking
    // that it is null.
    auto* value = handler->getValueInterface();
    if (c.value == nullptr)
    {
        EXPECT_EQ (value, nullptr);
        return;
    }

    ASSERT_NE (value, nullptr);
    EXPECT_EQ (value->getCurrentValueAsString(), c.value);

    // A switch's state says the same as its value.
    const auto state = handler->getCurrentState();
    // Only toggle and radio buttons are checkable, and they are checked exactly when their value
    // reads "On".
    if (c.role == Role::toggleButton || c.role == Role::radioButton)
    {
        EXPECT_TRUE (state.isCheckable());
        EXPECT_EQ (state.isChecked(), juce::String (c.value) == "On");
    }
    else
    {
        EXPECT_FALSE (state.isCheckable());
    }
}

INSTANTIATE_TEST_SUITE_P (Panel, ControlNames, ::testing::ValuesIn (nameCases), [] (const auto& row) { return std::string (row.param.name); });

using ControlStates = testsupport::EditorRig;

// This fixture sets nothing first, so the default processor starts in bpm mode with ping-pong off
// and the power on. Radio pairs switch together: choosing one unchecks the other.
TEST_F (ControlStates, FollowWhatTheClickAreasSwitch)
{
    auto& p = open();
    const auto checked = [] (juce::Component& c) { return c.getAccessibilityHandler()->getCurrentState().isChecked(); };

    ASSERT_FALSE (checked (p.pingPongButton));
    p.buttonClicked (&p.pingPongButton);
    EXPECT_TRUE (checked (p.pingPongButton));

    p.buttonClicked (&p.eqViewButton);
    EXPECT_TRUE (checked (p.eqViewButton));
    EXPECT_FALSE (checked (p.delayViewButton));

    ASSERT_TRUE (checked (p.bpmModeButton));
    p.buttonClicked (&p.msModeButton);
    EXPECT_TRUE (checked (p.msModeButton));
    EXPECT_FALSE (checked (p.bpmModeButton));

    p.buttonClicked (&p.powerButton);
    EXPECT_FALSE (checked (p.powerButton));
}

TEST_F (ControlStates, AKnobsValueFollowsTheKnobAndSetsIt)
{
    auto& p = open();
    auto* value = p.feedbackKnob.getAccessibilityHandler()->getValueInterface();

    // The synchronous notification runs the slider's listeners before setValue returns, so the
    // value text reads 72 % at once.
    p.feedbackKnob.setValue (7.2, juce::sendNotificationSync);
    EXPECT_EQ (value->getCurrentValueAsString(), "72 %");

    // A screen reader setting the value moves the knob as a drag does: setting, label and all.
    value->setValue (3.0);
    EXPECT_FLOAT_EQ (processor.Feedback.load(), 0.3f);
    EXPECT_EQ (p.feedbackValueLabel.getText(), "3");
    value->setValueAsString ("80 %");
    EXPECT_FLOAT_EQ (processor.Feedback.load(), 0.8f);
}

// The range is 1 to 1000 ms. A hundredth of that travel is 9.99 ms, which rounds to a whole 10 ms.
TEST_F (ControlStates, AScreenReadersStepIsTheArrowKeysStep)
{
    auto& p = open();
    auto* value = p.timeKnob.getAccessibilityHandler()->getValueInterface();
    const auto range = value->getRange();

    ASSERT_TRUE (range.isValid());
    EXPECT_EQ (range.getMinimumValue(), 1.0);
    EXPECT_EQ (range.getMaximumValue(), 1000.0);
    // From 500 ms, a hundredth of the knob's travel in whole milliseconds, as Up takes it.
    EXPECT_EQ (range.getInterval(), 10.0);
}

TEST_F (ControlStates, EveryKnobAndClickAreaSaysWhatItDoes)
{
    auto& p = open();
    for (auto* control : std::initializer_list<juce::Component*> {
             &p.levelKnob, &p.feedbackKnob, &p.timeKnob, &p.noteKnob, &p.widthKnob, &p.highPassKnob, &p.lowPassKnob, &p.leftLevelKnob,
             &p.rightLevelKnob, &p.powerButton, &p.bpmModeButton, &p.msModeButton, &p.clearButton, &p.pingPongButton,
             &p.muteLeftButton, &p.muteRightButton, &p.delayViewButton, &p.eqViewButton, &p.noteSelectButton })
    {
        // Streams the title so that a failure names the control without a description.
        EXPECT_TRUE (control->getAccessibilityHandler()->getDescription().isNotEmpty()) << control->getTitle();
    }
}

#undef CONTROL
} // namespace
