// Renders the whole window, as a host shows it, into the test output folder (editor-*.png), so
// it can be looked at, and checks that no value label cuts its text short.

#include "support/MessageLoop.h"
#include "support/TemporaryFolder.h"

#include "editor/PluginEditor.h"
#include "support/ComponentRendering.h"
#include "support/ImageComparison.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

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

// Text and the knob rings are drawn at their own small sizes, not scaled down, which moves a
// region's average by up to about 17 levels; a missing floor or device picture moves it by 60 or
// more. The displays draw fixed-width lines and are left out.
constexpr int thumbnailTolerance = 24;

/** The window in a case's state at a size, as a host shows it. */
struct CaseWindow
{
    CaseWindow (const PictureCase& c, int width, int height)
    {
        c.settings (processor);
        editor = std::make_unique<VantoroAudioProcessorEditor> (processor, userFiles.get());
        editor->setSize (width, height);
        testsupport::runMessageLoop();
        editor->appGUI.frameUpdate();
        c.use (editor->appGUI);
        picture = testsupport::renderComponent (*editor);
    }

    testsupport::TemporaryFolder userFiles; // a theme the user saved must not colour these pictures
    VantoroAudioProcessor processor;
    std::unique_ptr<VantoroAudioProcessorEditor> editor;
    juce::Image picture;
};

/** The largest difference of any colour channel between the average colours of two images of one
    size, compared cell by cell over a grid of columns x rows; cells that touch the area left out
    are not compared. */
int largestCellDifference (const juce::Image& a, const juce::Image& b, int columns, int rows, juce::Rectangle<int> leftOut)
{
    const auto average = [] (const juce::Image& image, juce::Rectangle<int> cell)
    {
        juce::int64 sums[3] {};
        for (int y = cell.getY(); y < cell.getBottom(); ++y)
            for (int x = cell.getX(); x < cell.getRight(); ++x)
            {
                const auto pixel = image.getPixelAt (x, y);
                sums[0] += pixel.getRed();
                sums[1] += pixel.getGreen();
                sums[2] += pixel.getBlue();
            }
        const auto n = juce::jmax (1, cell.getWidth() * cell.getHeight());
        return std::array<int, 3> { (int) (sums[0] / n), (int) (sums[1] / n), (int) (sums[2] / n) };
    };

    int largest = 0;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
        {
            const auto cell = juce::Rectangle<int> (a.getWidth() * column / columns, a.getHeight() * row / rows, a.getWidth() / columns,
                                                    a.getHeight() / rows);
            if (cell.intersects (leftOut))
                continue;

            const auto ca = average (a, cell), cb = average (b, cell);
            for (size_t channel = 0; channel < 3; ++channel)
                largest = juce::jmax (largest, std::abs (ca[channel] - cb[channel]));
        }
    return largest;
}

TEST_P (EditorPicture, ShowsEveryLabelWhole)
{
    const auto& c = GetParam();
    const CaseWindow window (c, c.width, c.height);
    const auto& picture = window.picture;
    testsupport::writePng (picture, juce::String ("editor-") + c.name);

    // Smaller than any first size, the labels' fixed margins leave no room: the window is a
    // thumbnail of the unit, region by region the default-size window scaled down.
    if (c.width < 712)
    {
        const auto scaledDown = CaseWindow (c, 1101, 540).picture.rescaled (c.width, c.height, juce::Graphics::highResamplingQuality);
        const auto& panel = window.editor->appGUI;
        const auto displays = panel.eqDisplay.getBounds().getUnion (panel.widthDisplay.getBounds());
        EXPECT_LE (largestCellDifference (picture, scaledDown, 20, 10, displays), thumbnailTolerance)
            << testsupport::writePng (scaledDown, juce::String ("editor-") + c.name + "-expected").getFullPathName();
        return;
    }

    for (auto* child : window.editor->appGUI.getChildren())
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
