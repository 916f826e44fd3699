// Renders the whole window, as a host shows it, into the test output folder (editor-*.png), so
// it can be looked at, and checks that no value label cuts its text short.

#include "support/MessageLoop.h"
#include "support/TemporaryFolder.h"

#include "editor/PluginEditor.h"
#include "support/ComponentRendering.h"
#include "support/ImageComparison.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
struct PictureCase
{
    const char* name;
    int width, height;
    std::function<void (VantoroAudioProcessor&)> settings;
    std::function<void (AppGUI&)> use;
};

void PrintTo (const PictureCase& c, std::ostream* os) { *os << c.name; }

void nothing (AppGUI&) {}
void defaults (VantoroAudioProcessor&) {}

const PictureCase pictureCases[] = {
    { "tempoSync", 1101, 540, defaults, nothing },
    { "freeTime", 1101, 540, [] (VantoroAudioProcessor& p) { p.InBpmMode = false; }, nothing },
    { "effectOff", 1101, 540, [] (VantoroAudioProcessor& p) { p.EffectOn = false; }, nothing },
    { "eqViewPingPongMuted", 1101, 540,
      [] (VantoroAudioProcessor& p)
      {
          p.PingPong = true;
          p.LeftMuted = true;
          p.HighPass = 300.0f;
          p.LowPass = 6000.0f;
      },
      [] (AppGUI& panel) { panel.buttonClicked (&panel.eqViewButton); } },
    { "filterCurveFadingIn", 1101, 540, defaults,
      [] (AppGUI& panel)
      {
          panel.sliderDragStarted (&panel.lowPassKnob);
          for (int tick = 0; tick < 4; ++tick)
              panel.frameUpdate();
      } },
    { "themePanelOpen", 1101, 540, defaults, [] (AppGUI& panel) { panel.menuBar.openPreferencesCallback(); } },
    { "widestLabels", 1101, 540,
      [] (VantoroAudioProcessor& p)
      {
          p.InBpmMode = false;
          p.Level = 0.99f;
          p.Feedback = 0.99f;
          p.HighPass = 19999.0f;
          p.LowPass = 12345.0f;
          p.LeftLevel = 0.888f;
          p.RightLevel = 0.999f;
          p.Width = 0.555f;
          p.Time = 0.999f;
      },
      nothing },
    { "largest", 1200, 588, defaults, nothing },
    { "smallestFirstSize", 712, 349, [] (VantoroAudioProcessor& p) { p.InBpmMode = false; }, nothing },
    { "firstSizeOn900", 917, 450, defaults, nothing },
    { "smallest", 200, 98, defaults, nothing },
};

class EditorPicture : public ::testing::TestWithParam<PictureCase>
{
};

TEST_P (EditorPicture, ShowsEveryLabelWhole)
{
    const auto& c = GetParam();
    testsupport::TemporaryFolder userFiles; // a theme the user saved must not colour these pictures
    VantoroAudioProcessor processor;
    c.settings (processor);
    VantoroAudioProcessorEditor editor (processor, userFiles.get());
    editor.setSize (c.width, c.height);
    testsupport::runMessageLoop();
    editor.appGUI.frameUpdate();
    c.use (editor.appGUI);

    const auto picture = testsupport::renderComponent (editor);
    testsupport::writePng (picture, juce::String ("editor-") + c.name);

    // Smaller than any first size, the labels' fixed margins leave no room: a thumbnail of the
    // unit, still covering the whole window.
    if (c.width < 712)
    {
        EXPECT_TRUE (testsupport::everyPixelHasAlpha (picture, 255));
        return;
    }

    for (auto* child : editor.appGUI.getChildren())
    {
        auto* label = dynamic_cast<juce::Label*> (child);
        if (label == nullptr || ! label->isVisible())
            continue;

        const auto room = label->getBorderSize().subtractedFrom (label->getLocalBounds());
        // Fitted text is drawn trimmed.
        EXPECT_LE (label->getFont().getStringWidthFloat (label->getText().trim()), (float) room.getWidth())
            << "\"" << label->getText() << "\" in " << label->getBounds().toString();
    }
}

INSTANTIATE_TEST_SUITE_P (States, EditorPicture, ::testing::ValuesIn (pictureCases), [] (const auto& row) { return std::string (row.param.name); });
} // namespace
