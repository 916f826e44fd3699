// What the panel's screen shows after a change: the echo display after each way of changing a
// setting, the time label when the unit is switched back on, the echoes fading in over the filter
// curve while the feedback knob is held, and the width strip of a damaged Width.

#include "PanelRig.h"

#include "support/ComponentRendering.h"

#include <functional>
#include <limits>

namespace
{
/** The echo display as a new one shows the processor's current settings. */
juce::Image echoesForTheSettings (VantoroAudioProcessor& processor, juce::Rectangle<int> bounds)
{
    DelayDrawing reference (processor);
    reference.setSize (bounds.getWidth(), bounds.getHeight());
    return testsupport::renderComponent (reference);
}

struct RefreshCase
{
    const char* name;
    std::function<void (AppGUI&)> change;
};

void PrintTo (const RefreshCase& c, std::ostream* os) { *os << c.name; }

DelayPreset pingPongPreset()
{
    DelayPreset preset;
    preset.level = 8.0f;
    preset.feedback = 7.0f;
    preset.time = 250.0f;
    preset.leftLevel = 10.0f;
    preset.rightLevel = 6.0f;
    preset.width = 10.0f;
    preset.highPass = 20.0f;
    preset.lowPass = 20000.0f;
    preset.pingPong = true;
    preset.inBpmMode = true;
    preset.bpmKnobSelection = 2;
    return preset;
}

// Each change is checked before the message loop runs again: a knob it moves reports at the next
// pass, and that report would refresh the display too.
const RefreshCase refreshCases[] = {
    { "aKnobTurned", [] (AppGUI& p) { p.feedbackKnob.setValue (2.0, juce::sendNotificationSync); } },
    { "aTypedValue", [] (AppGUI& p) { testsupport::typeInto (p.feedbackValueLabel, "2"); } },
    { "muteL", [] (AppGUI& p) { p.buttonClicked (&p.muteLeftButton); } },
    { "pingPong", [] (AppGUI& p) { p.buttonClicked (&p.pingPongButton); } },
    { "aPresetLoaded", [] (AppGUI& p) { p.menuBar.loadPresetCallback (pingPongPreset()); } },
    { "aNoteValueFromTheMenu",
      [] (AppGUI& p)
      {
          auto menu = p.createNoteMenu();
          juce::PopupMenu::MenuItemIterator item (menu);
          item.next(); // "1/32"
          item.getItem().action();
      } },
};

class EchoDisplayRefresh : public testsupport::PanelRig, public ::testing::WithParamInterface<RefreshCase>
{
};

TEST_P (EchoDisplayRefresh, ShowsTheEchoesOfTheNewSettingsAtOnce)
{
    auto& p = open();
    const auto before = testsupport::renderComponent (p.echoDisplay);

    GetParam().change (p);

    const auto after = testsupport::renderComponent (p.echoDisplay);
    ASSERT_FALSE (testsupport::samePixels (after, before)) << "the change shows in the echoes";
    EXPECT_TRUE (testsupport::samePixels (after, echoesForTheSettings (processor, p.echoDisplay.getBounds())))
        << testsupport::writePng (after, juce::String ("echo-refresh-") + GetParam().name).getFullPathName();
}

INSTANTIATE_TEST_SUITE_P (Changes, EchoDisplayRefresh, ::testing::ValuesIn (refreshCases), [] (const auto& row) { return std::string (row.param.name); });

using PowerOn = testsupport::PanelRig;

TEST_F (PowerOn, InFreeTimeShowsTheTimeLabelAgain)
{
    processor.InBpmMode = false;
    auto& p = open();
    ASSERT_TRUE (p.timeValueLabel.isVisible());

    p.buttonClicked (&p.powerButton);
    ASSERT_FALSE (p.timeValueLabel.isVisible());
    p.buttonClicked (&p.powerButton);

    EXPECT_TRUE (p.timeValueLabel.isVisible());
    EXPECT_TRUE (p.timeKnob.isVisible());
}

using EchoOverlayFade = testsupport::PanelRig;

TEST_F (EchoOverlayFade, TheFeedbackKnobHeldInTheEqViewFadesTheEchoesInAndOut)
{
    auto& p = open();
    p.buttonClicked (&p.eqViewButton);

    p.sliderDragStarted (&p.feedbackKnob);
    for (int tick = 0; tick < 9; ++tick)
        p.frameUpdate();
    EXPECT_EQ (p.echoOverlayAlpha, 0.9f);
    EXPECT_EQ (p.eqOverlayAlpha, 0.0f);

    p.sliderDragEnded (&p.feedbackKnob);
    for (int tick = 0; tick < 9; ++tick)
        p.frameUpdate();
    EXPECT_EQ (p.echoOverlayAlpha, 0.0f);
}

using WidthStrip = testsupport::PanelRig;

TEST_F (WidthStrip, DrawsADamagedWidthAsTheKnobShowsIt)
{
    processor.Width = std::numeric_limits<float>::quiet_NaN();
    auto& p = open();
    ASSERT_EQ (p.widthKnob.getValue(), 0.0);

    // The strip of a unit set to mono, with the same sparks.
    VantoroAudioProcessor monoProcessor;
    monoProcessor.Width = 0.0f;
    AppGUI mono (monoProcessor, userFolder);
    mono.setSize (p.getWidth(), p.getHeight());
    mono.widthDisplay.sparks = p.widthDisplay.sparks;

    EXPECT_TRUE (testsupport::samePixels (testsupport::renderComponent (p.widthDisplay), testsupport::renderComponent (mono.widthDisplay)));
}
} // namespace
