/*
 * Drives the panel's knobs, value labels and note menu through the PanelRig fixture. For each
 * change it checks three results: the value the processor's atomic setting holds, the frame the
 * knob picture shows, and the label text. Case tables hold small lambdas, built by the KNOB, LABEL
 * and SETTING macros, that pick a member out of whatever panel or processor the running test has,
 * so one row can describe a knob, its setting and its label. Each test builds the panel with
 * open() before touching its members. Tests that need the time controls set InBpmMode to false
 * before that call.
 */
#include "PanelRig.h"

#include "engine/TempoSync.h"

#include <functional>

namespace
{
using KnobOf = std::function<juce::Slider& (AppGUI&)>;
using LabelOf = std::function<juce::Label& (AppGUI&)>;
using SettingOf = std::function<float (VantoroAudioProcessor&)>;

// Returns the named slider of the panel passed in, so one table row stays usable for every new
// panel a test opens.
#define KNOB(member) [] (AppGUI& panel) -> juce::Slider& { return panel.member; }
#define LABEL(member) [] (AppGUI& panel) -> juce::Label& { return panel.member; }
// Loads the atomic member and converts it to float, so integer and float settings compare the same
// way in the tables.
#define SETTING(member) [] (VantoroAudioProcessor& processor) { return (float) processor.member.load(); }

struct KnobCase
{
    const char* name;
    KnobOf knob;
    double value;
    SettingOf setting;
    float settingValue;
    int frame;
    LabelOf label;
    const char* labelText;
};

// Lets GoogleTest print a failing row by its name rather than as the raw bytes of its
// std::function members.
void PrintTo (const KnobCase& c, std::ostream* os) { *os << c.name; }

// Frames: 301 frames over the look's range, so 30.1 per unit on 0 ... 10; the cutoff knobs show
// 20 Hz, 500 Hz and 20 kHz at 0, 5 and 10.
const KnobCase knobCases[] = {
    { "level", KNOB (levelKnob), 7.5, SETTING (Level), 0.75f, 225, LABEL (levelValueLabel), "7.5" },
    { "highPassAt500", KNOB (highPassKnob), 500.0, SETTING (HighPass), 500.0f, 150, LABEL (highPassValueLabel), "500 hz" },
    { "highPassAtTheTop", KNOB (highPassKnob), 20000.0, SETTING (HighPass), 20000.0f, 300, LABEL (highPassValueLabel), "20000 hz" },
    { "lowPassAtTheBottom", KNOB (lowPassKnob), 20.0, SETTING (LowPass), 20.0f, 0, LABEL (lowPassValueLabel), "20 hz" },
    { "lowPassAt2k", KNOB (lowPassKnob), 2000.0, SETTING (LowPass), 2000.0f, 207, LABEL (lowPassValueLabel), "2000 hz" },
    { "leftLevel", KNOB (leftLevelKnob), 3.7, SETTING (LeftLevel), 0.37f, 111, LABEL (leftLevelValueLabel), "37.0 %" },
    { "rightLevel", KNOB (rightLevelKnob), 2.5, SETTING (RightLevel), 0.25f, 75, LABEL (rightLevelValueLabel), "25.0 %" },
    { "width", KNOB (widthKnob), 4.0, SETTING (Width), 0.4f, 120, LABEL (widthValueLabel), "40.0 %" },
    { "feedback", KNOB (feedbackKnob), 3.3, SETTING (Feedback), 0.33f, 99, LABEL (feedbackValueLabel), "3.3" },
    { "timeAt500", KNOB (timeKnob), 500.0, SETTING (Time), 0.5f, 150, LABEL (timeValueLabel), "500 ms" },
    { "timeAtTheTop", KNOB (timeKnob), 1000.0, SETTING (Time), 1.0f, 300, LABEL (timeValueLabel), "1000 ms" },
};

class KnobChange : public testsupport::PanelRig, public ::testing::WithParamInterface<KnobCase>
{
};

TEST_P (KnobChange, WritesTheSettingTurnsThePictureAndRewritesTheLabel)
{
    const auto& c = GetParam();
    auto& p = open();
    auto& knob = c.knob (p);
    // A synchronous notification runs the knob's listeners before setValue returns, so the three
    // expectations see the change without running a message loop.
    knob.setValue (c.value, juce::sendNotificationSync);

    EXPECT_FLOAT_EQ (c.setting (processor), c.settingValue);
    EXPECT_EQ (testsupport::shownFrame (knob), c.frame);
    EXPECT_EQ (c.label (p).getText(), c.labelText);
}

// Uses each row's name as the test name, so names in the table must be unique and valid
// identifiers.
INSTANTIATE_TEST_SUITE_P (Knobs, KnobChange, ::testing::ValuesIn (knobCases), [] (const auto& row) { return std::string (row.param.name); });

using KnobSideEffects = testsupport::PanelRig;

TEST_F (KnobSideEffects, TheWidthKnobMovesTheWidthStrip)
{
    auto& p = open();
    p.widthKnob.setValue (2.5, juce::sendNotificationSync);
    // The strip takes the knob's 0 ... 10 value as a fraction, so 2.5 gives 0.25.
    EXPECT_FLOAT_EQ (p.widthDisplay.widthValue, 0.25f);
}

TEST_F (KnobSideEffects, TheNoteKnobPicksTheNoteLengthForItsPosition)
{
    auto& p = open();

    // 301 frames over 0 ... 6; the top position would be frame 301 and shows the last one.
    const int frames[] = { 0, 50, 100, 150, 200, 250, 300 };
    // 1/32, 1/16, 1/8, 1/4, 1/3, 1/2 and 1/1 in quarter notes.
    const float quarterNotes[] = { 0.125f, 0.25f, 0.5f, 1.0f, 4.0f / 3.0f, 2.0f, 4.0f };

    // Walks every entry of the division table, whose size must match the seven frames and note
    // lengths above. Each step of 301 / 6 ≈ 50.2 frames is rounded down, which gives multiples of
    // 50.
    for (int position = 0; position < (int) noteDivisionTable.size(); ++position)
    {
        p.noteKnob.setValue (position, juce::sendNotificationSync);
        EXPECT_EQ (processor.BpmKnobSelection.load(), position);
        EXPECT_EQ (processor.TimeBPM.load(), quarterNotes[position]);
        EXPECT_EQ (testsupport::shownFrame (p.noteKnob), frames[position]) << position;
    }

    p.noteKnob.setValue (4, juce::sendNotificationSync);
    // Choosing 1/3 again pins the exact float that 4/3 rounds to, 1.3333334f.
    EXPECT_EQ (processor.TimeBPM.load(), 1.3333334f);
}

TEST_F (KnobSideEffects, ACutoffKnobChangesTheEchoesFromTheNextBlock)
{
    // A 1 kHz tone through echoes only: with the low-pass at 20 Hz the echo all but vanishes.
    processor.InBpmMode = false;
    // 10 ms of delay is 480 samples at 48 kHz, and zero feedback leaves a single echo of the tone.
    processor.Time = 0.01f;
    processor.Feedback = 0.0f;
    processor.prepareToPlay (48000.0, 2048);
    auto& p = open();

    const auto echoEnergy = [this]
    {
        juce::AudioBuffer<float> buffer (2, 2048);
        juce::MidiBuffer midi;
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            for (int c = 0; c < 2; ++c)
                buffer.setSample (c, i, std::sin ((float) i * 0.1309f));
        juce::AudioBuffer<float> dry (buffer);
        processor.processBlock (buffer, midi);
        // Subtracting the unprocessed copy from channel 0 leaves only what the processor added to
        // the tone.
        buffer.addFrom (0, 0, dry, 0, 0, dry.getNumSamples(), -1.0f);
        // Measures samples 1024 to 2047, well past the 480-sample delay, so the echo fills the
        // whole window.
        return buffer.getRMSLevel (0, 1024, 1024);
    };

    // The local name open hides the fixture's open() for the rest of the test; the panel was
    // already opened above.
    const auto open = echoEnergy();
    p.lowPassKnob.setValue (20.0, juce::sendNotificationSync);
    echoEnergy(); // the line still holds echoes filtered before the change
    // With the low-pass at 20 Hz, the 1 kHz echo must fall below 5 % of its unfiltered level.
    EXPECT_LT (echoEnergy(), open * 0.05f);
}

struct TypedCase
{
    const char* name;
    LabelOf label;
    const char* typed;
    SettingOf setting;
    float settingValue;
    KnobOf knob;
    double knobValue;
};

void PrintTo (const TypedCase& c, std::ostream* os) { *os << c.name; }

// Text with no number gives the bottom of the range, and only a leading number is read. Spaces are
// trimmed and values outside the range clamp. 1e999 overflows to infinity and clamps to the top.
// Percent labels map 150 to a setting of 1.0 and a knob value of 10.
const TypedCase typedCases[] = {
    { "textWithoutANumberGivesTheLowestLevel", LABEL (levelValueLabel), "abc", SETTING (Level), 0.0f, KNOB (levelKnob), 0.0 },
    { "textWithoutANumberGivesTheShortestTime", LABEL (timeValueLabel), "abc", SETTING (Time), 0.001f, KNOB (timeKnob), 1.0 },
    { "textWithoutANumberGivesTheLowestCutoff", LABEL (lowPassValueLabel), "abc", SETTING (LowPass), 20.0f, KNOB (lowPassKnob), 20.0 },
    { "aLeadingNumberIsRead", LABEL (highPassValueLabel), "250 hz", SETTING (HighPass), 250.0f, KNOB (highPassKnob), 250.0 },
    { "belowTheRange", LABEL (highPassValueLabel), "-5", SETTING (HighPass), 20.0f, KNOB (highPassKnob), 20.0 },
    { "aboveTheRange", LABEL (highPassValueLabel), "99999", SETTING (HighPass), 20000.0f, KNOB (highPassKnob), 20000.0 },
    { "percentAboveTheRange", LABEL (leftLevelValueLabel), "150", SETTING (LeftLevel), 1.0f, KNOB (leftLevelKnob), 10.0 },
    { "percentWithADecimal", LABEL (leftLevelValueLabel), "33.3", SETTING (LeftLevel), 0.333f, KNOB (leftLevelKnob), 3.33 },
    { "rightLevelInPercent", LABEL (rightLevelValueLabel), "12", SETTING (RightLevel), 0.12f, KNOB (rightLevelKnob), 1.2 },
    { "widthInPercent", LABEL (widthValueLabel), "80", SETTING (Width), 0.8f, KNOB (widthKnob), 8.0 },
    { "feedbackInTenths", LABEL (feedbackValueLabel), "7.2", SETTING (Feedback), 0.72f, KNOB (feedbackKnob), 7.2 },
    { "timeInMilliseconds", LABEL (timeValueLabel), " 250 ", SETTING (Time), 0.25f, KNOB (timeKnob), 250.0 },
    { "aHugeNumber", LABEL (timeValueLabel), "1e999", SETTING (Time), 1.0f, KNOB (timeKnob), 1000.0 },
};

class TypedValue : public testsupport::PanelRig, public ::testing::WithParamInterface<TypedCase>
{
};

TEST_P (TypedValue, IsKeptToTheLabelsRangeAndSetsTheKnob)
{
    const auto& c = GetParam();
    processor.InBpmMode = false; // the time label shows
    auto& p = open();
    testsupport::typeInto (c.label (p), c.typed);

    // The label sets both the setting and the knob directly, before any message is handled.
    EXPECT_NEAR (c.setting (processor), c.settingValue, 1.0e-6f);
    EXPECT_NEAR (c.knob (p).getValue(), c.knobValue, 1.0e-6);

    // Then the knob's report writes its own snapped value and its own text.
    testsupport::runMessageLoop();
    // The knob's later report must not move the setting off the typed value by more than 1e-6.
    EXPECT_NEAR (c.setting (processor), c.settingValue, 1.0e-6f);
}

INSTANTIATE_TEST_SUITE_P (Labels, TypedValue, ::testing::ValuesIn (typedCases), [] (const auto& row) { return std::string (row.param.name); });

using TypedText = testsupport::PanelRig;

TEST_F (TypedText, ANewValueIsRewrittenInTheKnobsFormat)
{
    auto& p = open();
    testsupport::typeInto (p.highPassValueLabel, "250 hz and more");
    testsupport::runMessageLoop();
    // Only the leading number survives, and it is rewritten in the knob's own format; 250 Hz sits
    // at frame 118 on the cutoff knob's uneven scale.
    EXPECT_EQ (p.highPassValueLabel.getText(), "250 hz");
    EXPECT_EQ (testsupport::shownFrame (p.highPassKnob), 118);
}

TEST_F (TypedText, TheValueAlreadyShownStaysAsTyped)
{
    auto& p = open();
    ASSERT_EQ (p.levelValueLabel.getText(), "5.0");
    testsupport::typeInto (p.levelValueLabel, "5");
    testsupport::runMessageLoop();
    // A typed number equal to the shown value leaves the text as typed, so "5" does not become
    // "5.0".
    EXPECT_EQ (p.levelValueLabel.getText(), "5");

    ASSERT_EQ (p.rightLevelValueLabel.getText(), "100.0 %");
    testsupport::typeInto (p.rightLevelValueLabel, " 100 ");
    testsupport::runMessageLoop();
    // The spaces are trimmed and the unit is added, but the typed number keeps its form: "100 %"
    // rather than "100.0 %".
    EXPECT_EQ (p.rightLevelValueLabel.getText(), "100 %");
}

using NoteMenu = testsupport::PanelRig;

TEST_F (NoteMenu, ListsTheSevenNoteValuesAndSetsTheKnob)
{
    auto& p = open();
    auto menu = p.createNoteMenu();

    juce::StringArray texts;
    // Holds the 1/8 item's action so it can be run after the whole menu has been walked.
    std::function<void()> eighth;
    for (juce::PopupMenu::MenuItemIterator item (menu); item.next();)
    {
        const auto& i = item.getItem();
        texts.add (i.text);
        EXPECT_FALSE (i.isTicked);
        EXPECT_TRUE (i.isEnabled);
        if (i.text == "1/8")
            eighth = i.action;
    }

    EXPECT_EQ (texts, juce::StringArray ({ "1/32", "1/16", "1/8", "1/4", "1/3", "1/2", "1/1" }));
    // Stops the test before calling an empty std::function, which would throw.
    ASSERT_TRUE (eighth != nullptr);

    // Running the action as a menu choice must set the selection index, the note length in quarter
    // notes, the knob position and its frame.
    eighth();
    EXPECT_EQ (processor.BpmKnobSelection.load(), 2);
    EXPECT_EQ (processor.TimeBPM.load(), 0.5f);
    EXPECT_EQ (p.noteKnob.getValue(), 2.0);
    EXPECT_EQ (testsupport::shownFrame (p.noteKnob), 100);
}

TEST_F (NoteMenu, OpensFromTheBpmSelectHotspot)
{
    auto& p = open();
    showOnDesktop();
    p.noteSelectButton.triggerClick();
    testsupport::runMessageLoop (100);

    // dismissAllActiveMenus returns true only when it closed an open menu, which shows the click
    // opened one.
    EXPECT_TRUE (juce::PopupMenu::dismissAllActiveMenus()) << "the note menu opened";
    // Lets the dismissal finish before the fixture tears the panel down.
    testsupport::runMessageLoop();
}

#undef KNOB
#undef LABEL
#undef SETTING
} // namespace
