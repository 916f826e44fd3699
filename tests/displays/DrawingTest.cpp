/*
 * Paints the panel face into a recorder at 712 x 349 and checks the recorded text and outlines.
 * Two fixed checks place the title and the first frame. Parameterised suites set processor and
 * face fields and then paint, checking which words light white or stay grey, which status text
 * appears in the status colour, and whether a paint raises timeSignatureChanged once the host
 * signature moves. colourOf and the recorder's text search tie each expectation to a single drawn
 * string.
 */
#include "displays/Drawing.h"
#include "support/ComponentRendering.h"
#include "support/GraphicsRecorder.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// The face's test size. Font sizes are fractions of this height, so a word at 0.03 is looked up at
// 0.03 x 349 = 10.47 pixels.
constexpr int kWidth = 712;
constexpr int kHeight = 349;
// Lit words are drawn white and unlit ones grey. The status block uses its own lighter grey.
const juce::Colour white { 0xffffffff };
const juce::Colour grey { 0xff969696 };
const juce::Colour status { 0xffdcdcdc };

testsupport::GraphicsRecorder paintFace (Drawing& face)
{
    return testsupport::recordPaint (face, kWidth, kHeight);
}

/** The colour of the one text drawn in this font size, failing when there is not exactly one. */
juce::Colour colourOf (const testsupport::GraphicsRecorder& recorder, const char* text, float fontHeight)
{
    // Only texts at the given font height count, so a word that also appears at another size
    // elsewhere on the face is not mixed in.
    std::vector<juce::Colour> colours;
    for (const auto& found : recorder.findText (text))
        if (std::abs (found.fontHeight - fontHeight) < 1.0e-3f)
            colours.push_back (found.fill.colour);

    EXPECT_EQ (colours.size(), 1u) << text;
    // When the count is wrong, the expectation above has already failed. A default colour is
    // returned so the caller's comparison fails too, instead of reading from an empty vector.
    return colours.empty() ? juce::Colour() : colours.front();
}

TEST (Drawing, TitleAndFirstFrameSitWhereTheFractionsPutThem)
{
    VantoroAudioProcessor processor;
    Drawing face (processor);
    const auto recorder = paintFace (face);

    const auto mix = recorder.findText ("Mix");
    ASSERT_EQ (mix.size(), 1u);
    // The title's baseline starts at x 88. Its top, the baseline minus the ascent of a 0.04 x 349
    // = 13.96 pixel font, sits at y 63.
    EXPECT_EQ (mix[0].baseline.x, 88.0f);
    EXPECT_NEAR (mix[0].baseline.y - juce::Font (0.04f * kHeight).getAscent(), 63.0f, 1.0e-3f);

    // The first frame: 48.06, 73.29, 101.816 x 66.31, stroked 1 pixel thick, gap 32.04 wide round x 98.968.
    const auto frame = std::find_if (recorder.fills.begin(), recorder.fills.end(),
                                     [] (const auto& fill) { return fill.fill.colour == juce::Colour (0xff505050); });
    // The frame is the first fill in the frame grey. The 1-pixel stroke adds half a pixel on every
    // side, so the bounds start at 47.56, 72.79 and measure 102.816 x 67.31.
    ASSERT_NE (frame, recorder.fills.end());
    const auto bounds = frame->outline.getBounds();
    EXPECT_NEAR (bounds.getX(), 48.06f - 0.5f, 1.0e-3f);
    EXPECT_NEAR (bounds.getY(), 73.29f - 0.5f, 1.0e-3f);
    EXPECT_NEAR (bounds.getWidth(), 101.816f + 1.0f, 1.0e-3f);
    EXPECT_NEAR (bounds.getHeight(), 66.31f + 1.0f, 1.0e-3f);

    const auto topEdge = 73.29f;
    // Along the top edge the gap runs 16.02 either side of 98.968, from 82.948 to 114.988. Probing
    // 0.1 pixel inside and outside each end pins both ends of the gap.
    EXPECT_TRUE (frame->outline.contains (60.0f, topEdge));
    EXPECT_TRUE (frame->outline.contains (98.968f - 16.02f - 0.1f, topEdge));
    EXPECT_FALSE (frame->outline.contains (98.968f - 16.02f + 0.1f, topEdge));
    EXPECT_FALSE (frame->outline.contains (98.968f, topEdge));
    EXPECT_FALSE (frame->outline.contains (98.968f + 16.02f - 0.1f, topEdge));
    EXPECT_TRUE (frame->outline.contains (98.968f + 16.02f + 0.1f, topEdge));
    EXPECT_FALSE (frame->outline.contains (98.968f, 100.0f)) << "the inside is not filled";
}

// One state of the face. setup may change processor fields and the face's display selection, and
// lit lists the words expected white; every other word must be grey.
struct WordsCase
{
    const char* name;
    std::function<void (VantoroAudioProcessor&, Drawing&)> setup;
    std::vector<const char*> lit;
};

// Lets gtest name a failing row by its name instead of dumping its bytes.
void PrintTo (const WordsCase& row, std::ostream* out) { *out << row.name; }

class StateWords : public ::testing::TestWithParam<WordsCase>
{
};

TEST_P (StateWords, LightOnlyWhileActiveAndTheEffectIsOn)
{
    const auto& row = GetParam();
    VantoroAudioProcessor processor;
    Drawing face (processor);
    row.setup (processor, face);
    const auto recorder = paintFace (face);

    struct Word
    {
        const char* text;
        float fontFraction;
    };

    // Each word is matched at its own font size, its fraction times 349, because colourOf needs
    // exactly one text at that size.
    for (const auto word : { Word { "delay", 0.03f }, Word { "eq", 0.03f }, Word { "bpm", 0.03f }, Word { "ms", 0.03f }, Word { "clear", 0.03f },
                             Word { "ping pong", 0.022f }, Word { "mute L", 0.022f }, Word { "mute R", 0.022f }, Word { "Power", 0.05f } })
    {
        // Compared as juce::String, since comparing the const char* pointers would test addresses,
        // not text.
        const auto isLit = std::find_if (row.lit.begin(), row.lit.end(), [&] (auto* lit) { return juce::String (lit) == word.text; }) != row.lit.end();
        EXPECT_EQ (colourOf (recorder, word.text, word.fontFraction * kHeight), isLit ? white : grey) << word.text;
    }

    // The rendered image must hold a pure white pixel exactly when some word is lit, so nothing
    // but lit words may be drawn in full white. The PNG path is printed on failure.
    const auto image = testsupport::renderComponent (face);
    const auto anyWhite = [&image]
    {
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (image.getPixelAt (x, y) == juce::Colour (0xffffffff))
                    return true;
        return false;
    }();
    EXPECT_EQ (anyWhite, ! row.lit.empty()) << testsupport::writePng (image, juce::String ("face-") + row.name).getFullPathName();
}

// Defaults lights delay and bpm. EverythingActive switches to ms and the eq display and turns
// every toggle on. EffectOff turns the toggles on but must light nothing, Power included. The last
// lambda names each test after its row.
INSTANTIATE_TEST_SUITE_P (
    Drawing,
    StateWords,
    ::testing::Values (
        WordsCase { "Defaults", [] (auto&, auto&) {}, { "delay", "bpm" } },
        WordsCase { "EverythingActive", [] (auto& p, auto& face)
                    {
                        p.InBpmMode = false;
                        p.PingPong = true;
                        p.LeftMuted = true;
                        p.RightMuted = true;
                        face.delayDisplaySelected = false;
                        face.eqDisplaySelected = true;
                    },
                    { "eq", "ms", "ping pong", "mute L", "mute R" } },
        WordsCase { "EffectOff", [] (auto& p, auto&)
                    {
                        p.EffectOn = false;
                        p.PingPong = true;
                        p.LeftMuted = true;
                        p.RightMuted = true;
                    },
                    {} }),
    [] (const auto& row) { return std::string (row.param.name); });

// Each shown text must appear at least once in the status colour. Absent texts must never appear
// in that colour, though they may be drawn elsewhere in another one.
struct StatusCase
{
    const char* name;
    std::function<void (VantoroAudioProcessor&)> setup;
    std::vector<const char*> shown; // in the status colour
    std::vector<const char*> absent;
};

void PrintTo (const StatusCase& row, std::ostream* out) { *out << row.name; }

class StatusBlock : public ::testing::TestWithParam<StatusCase>
{
};

TEST_P (StatusBlock, ShowsModeDivisionAndHostTempo)
{
    const auto& row = GetParam();
    VantoroAudioProcessor processor;
    row.setup (processor);
    Drawing face (processor);
    const auto recorder = paintFace (face);

    for (const auto* text : row.shown)
    {
        const auto found = recorder.findText (text);
        EXPECT_TRUE (std::any_of (found.begin(), found.end(), [] (const auto& t) { return t.fill.colour == status; })) << text;
    }

    for (const auto* text : row.absent)
    {
        const auto found = recorder.findText (text);
        EXPECT_TRUE (std::none_of (found.begin(), found.end(), [] (const auto& t) { return t.fill.colour == status; })) << text;
    }
}

// Sets the host tempo and time signature that the status block reports.
void hostAt (VantoroAudioProcessor& p, float bpm, float numerator, float denominator)
{
    p.HostBpm = bpm;
    p.HostTimeSigNumerator = numerator;
    p.HostTimeSigDenominator = denominator;
}

// The host line joins the signature and the rounded tempo with four spaces: 4/4 at 120 reads "4/4
// 120 bpm". Tempos round half away from zero, so 118.5 shows 119 and 119.49 shows 119. Division
// selection 1 shows 1/16, and selection 9 shows no division.
INSTANTIATE_TEST_SUITE_P (
    Drawing,
    StatusBlock,
    ::testing::Values (
        StatusCase { "TempoModeSixteenths", [] (auto& p) { p.BpmKnobSelection = 1; hostAt (p, 120.0f, 4.0f, 4.0f); },
                     { "Mode: bpm", "1/16", "4/4    120 bpm", "L:", "R:", "Width:" }, { "Mode: ms", "ping pong" } },
        StatusCase { "UnknownDivisionIsBlank", [] (auto& p) { p.BpmKnobSelection = 9; },
                     { "Mode: bpm" }, { "1/32", "1/16", "1/8", "1/4", "1/3", "1/2", "1/1" } },
        StatusCase { "TimeModeWithPingPong", [] (auto& p) { p.InBpmMode = false; p.PingPong = true; },
                     { "Mode: ms", "ping pong" }, { "Mode: bpm", "1/4" } },
        StatusCase { "HalfRoundsAwayFromZero", [] (auto& p) { hostAt (p, 118.5f, 6.0f, 8.0f); }, { "6/8    119 bpm" }, { "118 bpm" } },
        StatusCase { "JustUnderHalfRoundsDown", [] (auto& p) { hostAt (p, 119.49f, 4.0f, 4.0f); }, { "4/4    119 bpm" }, { "120 bpm" } },
        StatusCase { "EffectOffHidesTheBlock", [] (auto& p) { p.EffectOn = false; p.PingPong = true; },
                     {}, { "Mode: bpm", "1/4", "3/4", "L:", "R:", "Width:", "ping pong" } }),
    [] (const auto& row) { return std::string (row.param.name); });

// The host signature to set after the first copy, and whether the next paint should raise the
// flag.
struct SignatureCase
{
    const char* name;
    float numerator, denominator;
    bool raised;
};

void PrintTo (const SignatureCase& row, std::ostream* out) { *out << row.name; }

class TimeSignatureChange : public ::testing::TestWithParam<SignatureCase>
{
};

TEST_P (TimeSignatureChange, IsReportedOnlyOnARealChangeAndNeverCleared)
{
    const auto& row = GetParam();
    VantoroAudioProcessor processor;
    Drawing face (processor);
    // updateParameters takes the first copy of the host signature, so the later paint compares
    // against the new processor's own signature.
    face.updateParameters();
    ASSERT_FALSE (face.timeSignatureChanged) << "the first copy is not a change";

    hostAt (processor, 120.0f, row.numerator, row.denominator);
    paintFace (face);
    // The paint itself compares the signatures and raises the flag. The Same case keeps 3/4, so
    // nothing is raised.
    EXPECT_EQ (face.timeSignatureChanged, row.raised);

    // The face never clears the flag itself: raised stays raised and unraised stays unraised.
    paintFace (face);
    EXPECT_EQ (face.timeSignatureChanged, row.raised) << "a second paint with the same signature changes nothing";
}

// A new processor reports 3/4.
INSTANTIATE_TEST_SUITE_P (
    Drawing,
    TimeSignatureChange,
    ::testing::Values (
        SignatureCase { "Same", 3.0f, 4.0f, false },
        SignatureCase { "NumeratorOnly", 4.0f, 4.0f, true },
        SignatureCase { "DenominatorOnly", 3.0f, 8.0f, true }),
    [] (const auto& row) { return std::string (row.param.name); });
} // namespace
