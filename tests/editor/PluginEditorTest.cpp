/*
 * Checks how the editor sizes itself, ticks and picks up settings, with no window around it. A
 * first size is chosen from the primary display's user-area height, and the editor opens at that
 * size. After that, every size a host asks for goes through the constrainer's limits and fixed
 * ratio, and the panel always fills the editor. The 16 ms timer's tick clears the processor's
 * tempo flag and moves the spark animation forward. Each newly created editor reads the
 * processor's settings as they stand at that moment.
 */
#include "support/MessageLoop.h"
#include "support/TemporaryFolder.h"

#include "editor/PluginEditor.h"

#include <gtest/gtest.h>

namespace
{
// One display case: the user-area height, which may be absent or NaN, and the whole-pixel size
// expected for it.
struct FirstSizeCase
{
    const char* name;
    std::optional<float> userAreaHeight;
    int width, height;
};

// gtest calls PrintTo for parameter values, so a failure message shows the case name rather than
// raw bytes.
void PrintTo (const FirstSizeCase& c, std::ostream* os) { *os << c.name; }

class EditorFirstSize : public ::testing::TestWithParam<FirstSizeCase>
{
};

TEST_P (EditorFirstSize, IsHalfTheUserAreaOnScreensTallerThan600)
{
    // Above 600 the expected height is half the user area, and the width is that height times the
    // resize ratio, cut to an integer: 450 × 2.0397 ≈ 917.8 gives 917. A height of 600 or less, no
    // display or NaN all expect 712 × 349.
    const auto size = VantoroAudioProcessorEditor::firstSizeFor (GetParam().userAreaHeight);
    EXPECT_EQ ((int) size.width, GetParam().width);
    EXPECT_EQ ((int) size.height, GetParam().height);
}

// The name generator turns each case name into the test name, so the names must stay unique and
// valid identifiers.
INSTANTIATE_TEST_SUITE_P (UserAreas, EditorFirstSize,
                          ::testing::Values (FirstSizeCase { "fullHd", 1080.0f, 1101, 540 },
                                             FirstSizeCase { "userArea900", 900.0f, 917, 450 },
                                             FirstSizeCase { "exactly600KeepsTheDefault", 600.0f, 712, 349 },
                                             FirstSizeCase { "small", 480.0f, 712, 349 },
                                             // Larger than the resize limits allow: a first size is not clipped.
                                             FirstSizeCase { "userArea1440", 1440.0f, 1468, 720 },
                                             FirstSizeCase { "noDisplay", std::nullopt, 712, 349 },
                                             FirstSizeCase { "nonsenseHeight", std::numeric_limits<float>::quiet_NaN(), 712, 349 }),
                          [] (const auto& row) { return std::string (row.param.name); });

class EditorWindow : public ::testing::Test
{
protected:
    testsupport::TemporaryFolder userFiles;
    VantoroAudioProcessor processor;
    VantoroAudioProcessorEditor editor { processor, userFiles.get() };
};

TEST_F (EditorWindow, OpensAtTheFirstSizeForThePrimaryDisplay)
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    ASSERT_NE (display, nullptr);
    const auto expected = VantoroAudioProcessorEditor::firstSizeFor ((float) display->userArea.getHeight());

    EXPECT_EQ (editor.getWidth(), (int) expected.width);
    EXPECT_EQ (editor.getHeight(), (int) expected.height);
    EXPECT_EQ (editor.appGUI.getBounds(), editor.getLocalBounds());
    EXPECT_EQ (editor.appGUI.getParentComponent(), &editor);
}

TEST_F (EditorWindow, ResizesBetween200x98And1200x588AtAFixedRatio)
{
    auto* constrainer = editor.getConstrainer();
    ASSERT_NE (constrainer, nullptr);
    EXPECT_EQ (constrainer->getMinimumWidth(), 200);
    EXPECT_EQ (constrainer->getMinimumHeight(), 98);
    EXPECT_EQ (constrainer->getMaximumWidth(), 1200);
    EXPECT_EQ (constrainer->getMaximumHeight(), 588);
    EXPECT_DOUBLE_EQ (constrainer->getFixedAspectRatio(), 2.0396602153778076);
    EXPECT_TRUE (editor.isResizable());

    // What a host asks for is kept to the limits and the ratio, and the panel follows.
    for (const auto& [asked, expected] : { std::pair { juce::Rectangle<int> (0, 0, 2000, 1000), juce::Rectangle<int> (0, 0, 1200, 588) },
                                           std::pair { juce::Rectangle<int> (0, 0, 100, 40), juce::Rectangle<int> (0, 0, 200, 98) },
                                           std::pair { juce::Rectangle<int> (0, 0, 917, 450), juce::Rectangle<int> (0, 0, 917, 450) } })
    {
        // The size is fitted to the ratio and the limits, so it can land a pixel off: 2000 × 1000
        // is capped near 1200 × 588. That is why the checks allow a difference of 1.
        editor.setBoundsConstrained (asked);
        EXPECT_NEAR (editor.getWidth(), expected.getWidth(), 1) << asked.toString();
        EXPECT_NEAR (editor.getHeight(), expected.getHeight(), 1) << asked.toString();
        EXPECT_EQ (editor.appGUI.getBounds(), editor.getLocalBounds());
    }
}

TEST_F (EditorWindow, TicksSixtyTimesASecond)
{
    // An interval of 16 ms gives 62.5 ticks a second.
    EXPECT_TRUE (editor.isTimerRunning());
    EXPECT_EQ (editor.getTimerInterval(), 16);
}

TEST_F (EditorWindow, ATickLowersTheTempoFlagAndStepsTheAnimation)
{
    processor.HostTempoChanged = true;
    const auto progressBefore = editor.appGUI.widthDisplay.sparks[0].progress;
    editor.timerCallback();

    EXPECT_FALSE (processor.HostTempoChanged.load());
    EXPECT_GT (editor.appGUI.widthDisplay.sparks[0].progress, progressBefore);
}

TEST (EditorLifetime, EachWindowStartsFromTheCurrentSettings)
{
    VantoroAudioProcessor processor;

    for (int i = 1; i <= 5; ++i)
    {
        processor.Feedback = 0.1f * (float) i;
        // The unique_ptr destroys each editor at the end of its pass. The knob is expected to read
        // ten times Feedback (0.3 shows as 3), which proves each editor reads the value at the
        // moment it is created.
        std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
        testsupport::runMessageLoop (5);
        EXPECT_NEAR (dynamic_cast<VantoroAudioProcessorEditor&> (*editor).appGUI.feedbackKnob.getValue(), (double) i, 1.0e-9);
    }
}
} // namespace
