// The tooltips: what a knob or click area does, and a knob's value, shown by the window's own
// tooltip window when the mouse rests on the control.

#include "EditorRig.h"
#include "PanelRig.h"

#include "support/ComponentRendering.h"

#include <functional>

namespace
{
using TipOf = std::function<juce::String (AppGUI&)>;

// Builds a lambda that reads the tooltip of the named panel member; the macro is undefined at the
// end of the namespace.
#define TIP(member) [] (AppGUI& panel) { return panel.member.getTooltip(); }

struct TipCase
{
    const char* name;
    TipOf tip;
    const char* text;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo (const TipCase& c, std::ostream* os) { *os << c.name; }

// With a new processor's settings: feedback, level and the side levels at their defaults.
const TipCase tipCases[] = {
    { "clear", TIP (clearButton), "Clear: empty the echoes" },
    { "pingPong", TIP (pingPongButton), "Ping-pong: bounce the echoes between left and right" },
    { "muteLeft", TIP (muteLeftButton), "mute L: silence the left echoes" },
    { "muteRight", TIP (muteRightButton), "mute R: silence the right echoes" },
    { "power", TIP (powerButton), "Power: switch the effect on or off" },
    { "bpm", TIP (bpmModeButton), "bpm: time the echoes to the host tempo" },
    { "ms", TIP (msModeButton), "ms: time the echoes in milliseconds" },
    { "delayView", TIP (delayViewButton), "Delay view: show the echoes on the screen" },
    { "eqView", TIP (eqViewButton), "EQ view: show the filter curve on the screen" },
    { "noteSelect", TIP (noteSelectButton), "Note value menu: pick the note value from a list" },
    { "level", TIP (levelKnob), "Level: how loud the echoes are (50 %)" },
    { "feedback", TIP (feedbackKnob), "Feedback: how much of each echo comes back (50 %)" },
    { "time", TIP (timeKnob), "Time: the time between echoes (500 ms)" },
    { "note", TIP (noteKnob), "Note value: the time between echoes as a note at the host tempo (1/4)" },
    { "width", TIP (widthKnob), "Width: how wide the echoes spread between left and right (100 %)" },
    { "highPass", TIP (highPassKnob), "High-pass: cut the echoes' lows below this frequency (20 Hz)" },
    { "lowPass", TIP (lowPassKnob), "Low-pass: cut the echoes' highs above this frequency (20000 Hz)" },
    { "leftLevel", TIP (leftLevelKnob), "Left level: how loud the left echoes are (100 %)" },
    { "rightLevel", TIP (rightLevelKnob), "Right level: how loud the right echoes are (100 %)" },
};

// Combines the panel rig with value parameters, so each case opens a fresh panel.
class Tooltip : public testsupport::PanelRig, public ::testing::WithParamInterface<TipCase>
{
};

TEST_P (Tooltip, SaysWhatTheControlDoes)
{
    auto& p = open();
    EXPECT_EQ (GetParam().tip (p), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P (Panel, Tooltip, ::testing::ValuesIn (tipCases), [] (const auto& row) { return std::string (row.param.name); });

using KnobTooltip = testsupport::PanelRig;

TEST_F (KnobTooltip, FollowsTheKnobsValue)
{
    auto& p = open();
    // A value set with a synchronous notification must update the tooltip at once. Feedback 4.5 on
    // the knob shows as 45 %, ten percent per knob unit, as the default 50 % implies.
    p.lowPassKnob.setValue (8000.0, juce::sendNotificationSync);
    EXPECT_EQ (p.lowPassKnob.getTooltip(), "Low-pass: cut the echoes' highs above this frequency (8000 Hz)");
    p.feedbackKnob.setValue (4.5, juce::sendNotificationSync);
    EXPECT_EQ (p.feedbackKnob.getTooltip(), "Feedback: how much of each echo comes back (45 %)");
}

using TooltipWindow = testsupport::EditorRig;

TEST_F (TooltipWindow, TheWindowShowsTheTipOfTheControlTheMouseRestsOn)
{
    auto& p = open();
    // The tooltip window is a child of the editor, so it is drawn within it and the test can
    // compare its order with the panel's.
    auto& tips = editor->tooltipWindow;
    ASSERT_EQ (tips.getParentComponent(), editor.get());
    EXPECT_EQ (tips.getTipFor (p.pingPongButton), "Ping-pong: bounce the echoes between left and right");
    EXPECT_FALSE (tips.isVisible());

    // The desktop follows the real pointer too: both go to the knob. Not to its middle, where other
    // tests click: JUCE shows no tip where the mouse was last pressed.
    const auto middle = p.feedbackKnob.getLocalBounds().getCentre().translated (7, 3);
    // Moves both the desktop pointer and a synthetic mouse to the same point. The loop then runs
    // past the editor's tooltip delay with 500 ms to spare, so the tooltip window sees the mouse
    // resting.
    juce::Desktop::setMousePosition (p.feedbackKnob.localPointToGlobal (middle));
    mouse (p.feedbackKnob, middle.toFloat(), {}, now());
    testsupport::runMessageLoop (VantoroAudioProcessorEditor::tooltipDelayMs + 500);

    ASSERT_TRUE (tips.isVisible());
    // A higher child index means the component is painted later, so on top of the panel.
    EXPECT_GT (editor->getIndexOfChildComponent (&tips), editor->getIndexOfChildComponent (&p)) << "drawn over the panel";
    // Saves a rendering of the editor with the tip shown; nothing is asserted on the picture.
    testsupport::writePng (testsupport::renderComponent (*editor), "tooltip-feedback");

    // A move with the left button held counts as a press, which hides the tip. The final move with
    // no buttons releases it, so the mouse is left up for later tests.
    mouse (p.feedbackKnob, middle.toFloat(), juce::ModifierKeys::leftButtonModifier, now());
    testsupport::runMessageLoop (300);
    EXPECT_FALSE (tips.isVisible()) << "a click puts the tip away";
    mouse (p.feedbackKnob, middle.toFloat(), {}, now());
}

#undef TIP
} // namespace
