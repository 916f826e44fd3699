/*
 * Checks what DelayDrawing paints for the echo display. paintEchoes records one paint, reads each
 * gradient fill back as a peak (its centre and height) and each fill in one grey as a beat line,
 * and sorts the peaks into left and right by gradient colour. Parameterised cases check the count
 * and places of peaks against time mode, tempo selection, ping-pong and out-of-range host tempo
 * and metre. Other cases check peak heights against feedback, side levels and mutes. Two more
 * tests check the draw order and outline colours, and that drawSingleCurve paints pixel for pixel
 * what a plain 403-point bell paints.
 */
#include "displays/DelayDrawing.h"
#include "support/ComponentRendering.h"
#include "support/GraphicsRecorder.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// The recording size; expected peak places are given as fractions of kWidth and scaled by it.
constexpr int kWidth = 594;
constexpr int kHeight = 172;
// A peak counts as left only when its gradient's first colour, made opaque, equals leftGreen; any
// other colour counts as right.
const juce::Colour leftGreen { 0xff0ae646 };
const juce::Colour rightCyan { 0xff70e6ec };

/** A peak as drawn: its gradient runs from the top of the bell down to the baseline at its centre. */
struct DrawnPeak
{
    float x;
    float amplitude;
};

struct DrawnEchoes
{
    std::vector<DrawnPeak> left, right;
    int beatLines = 0;
};

DrawnEchoes paintEchoes (const std::function<void (VantoroAudioProcessor&)>& setup)
{
    VantoroAudioProcessor processor;
    // Set before setup so a case can override it. In every case the expected beat-line count is
    // the bar's beat count plus one: 5 in 4/4, 7 in 6/8, 65 for a numerator capped at 64.
    processor.HostTimeSigNumerator = 4.0f;
    setup (processor);

    DelayDrawing display (processor);
    const auto recorder = testsupport::recordPaint (display, kWidth, kHeight);

    DrawnEchoes drawn;
    for (const auto& fill : recorder.fills)
    {
        // Only fills in exactly this grey count as beat lines.
        if (fill.fill.isColour() && fill.fill.colour == juce::Colour (0xff646464))
            ++drawn.beatLines;

        if (! fill.fill.isGradient())
            continue;

        const auto& gradient = *fill.fill.gradient;
        // point1 sits at the bell's top above its centre, so a peak reaching y 0 reads as
        // amplitude 1 and one on the baseline as 0.
        const DrawnPeak peak { gradient.point1.x, ((float) kHeight - gradient.point1.y) / (float) kHeight };
        (gradient.getColour (0).withAlpha (1.0f) == leftGreen ? drawn.left : drawn.right).push_back (peak);
    }
    return drawn;
}

struct EchoCountCase
{
    const char* name;
    std::function<void (VantoroAudioProcessor&)> setup;
    size_t leftPeaks, rightPeaks;
    std::vector<float> leftFractions, rightFractions; // leading peak centres as fractions of the width
    int beatLines;
};

void PrintTo (const EchoCountCase& row, std::ostream* out) { *out << row.name; }

class EchoCount : public ::testing::TestWithParam<EchoCountCase>
{
};

TEST_P (EchoCount, DrawsOnePeakPerEchoInTheBarAtItsTime)
{
    const auto& row = GetParam();
    const auto drawn = paintEchoes (row.setup);

    // Sizes are asserted first so the loops below never index past the drawn peaks. Only the
    // leading peaks listed in the case are checked for place.
    ASSERT_EQ (drawn.left.size(), row.leftPeaks);
    ASSERT_EQ (drawn.right.size(), row.rightPeaks);
    EXPECT_EQ (drawn.beatLines, row.beatLines);

    for (size_t k = 0; k < row.leftFractions.size(); ++k)
        EXPECT_NEAR (drawn.left[k].x, row.leftFractions[k] * (float) kWidth, 1.0e-3f) << "left peak " << k;
    for (size_t k = 0; k < row.rightFractions.size(); ++k)
        EXPECT_NEAR (drawn.right[k].x, row.rightFractions[k] * (float) kWidth, 1.0e-3f) << "right peak " << k;
}

void timeMode (VantoroAudioProcessor& p, float seconds)
{
    p.InBpmMode = false;
    p.Time = seconds;
}

// Selection 9 matches no selection and is expected to fall back to four echoes a bar.
void tempoMode (VantoroAudioProcessor& p, int selection)
{
    p.InBpmMode = true;
    p.BpmKnobSelection = selection;
}

// Worked rows: at 1 bpm with one beat a bar, the bar lasts 60 s, so 1 s echoes give 60 peaks 1/60
// apart. At 999 bpm the bar lasts 60/999 s, so 1 ms echoes sit 999/60000 of the width apart and 61
// fit. A 0 s delay is held to 100 peaks 0.01 apart. With ping-pong the right side repeats every
// half bar, and the left adds peaks offset by a quarter.
INSTANTIATE_TEST_SUITE_P (
    DelayDrawing,
    EchoCount,
    ::testing::Values (
        EchoCountCase { "QuarterBarIn44At120", [] (auto& p) { timeMode (p, 0.5f); }, 4, 4, { 0.0f, 0.25f, 0.5f, 0.75f }, { 0.0f, 0.25f, 0.5f, 0.75f }, 5 },
        EchoCountCase { "PingPongHalvesAndShiftsTheLeft", [] (auto& p) { timeMode (p, 0.5f); p.PingPong = true; }, 3, 2, { 0.0f, 0.25f, 0.75f }, { 0.0f, 0.5f }, 5 },
        EchoCountCase { "Sixteenths", [] (auto& p) { tempoMode (p, 1); }, 16, 16, { 0.0f, 1.0f / 16.0f, 2.0f / 16.0f }, { 0.0f, 1.0f / 16.0f }, 5 },
        EchoCountCase { "ThirdsGiveEightThirdsPerBar", [] (auto& p) { tempoMode (p, 4); }, 3, 3, { 0.0f, 0.375f, 0.75f }, { 0.0f, 0.375f, 0.75f }, 5 },
        EchoCountCase { "QuartersInSixEight", [] (auto& p) { tempoMode (p, 3); p.HostTimeSigNumerator = 6.0f; p.HostTimeSigDenominator = 8.0f; }, 3, 3, { 0.0f, 1.0f / 3.0f, 2.0f / 3.0f }, {}, 7 },
        EchoCountCase { "UnknownSelectionGivesFour", [] (auto& p) { tempoMode (p, 9); }, 4, 4, { 0.0f, 0.25f }, {}, 5 },
        EchoCountCase { "TempoZeroCountsAsOneBpm", [] (auto& p) { timeMode (p, 1.0f); p.HostBpm = 0.0f; p.HostTimeSigNumerator = 1.0f; }, 60, 60, { 0.0f, 1.0f / 60.0f }, {}, 2 },
        EchoCountCase { "Tempo2000CountsAs999", [] (auto& p) { timeMode (p, 0.001f); p.HostBpm = 2000.0f; p.HostTimeSigNumerator = 1.0f; }, 61, 61, { 0.0f, 999.0f / 60000.0f }, {}, 2 },
        EchoCountCase { "NumeratorZeroIsOneBeat", [] (auto& p) { tempoMode (p, 3); p.HostTimeSigNumerator = 0.0f; }, 1, 1, { 0.0f }, { 0.0f }, 2 },
        EchoCountCase { "NumeratorAbove64IsCapped", [] (auto& p) { tempoMode (p, 3); p.HostTimeSigNumerator = 80.0f; }, 64, 64, { 0.0f, 1.0f / 64.0f }, {}, 65 },
        EchoCountCase { "DenominatorZeroIsFour", [] (auto& p) { tempoMode (p, 3); p.HostTimeSigDenominator = 0.0f; }, 4, 4, { 0.0f, 0.25f }, {}, 5 },
        EchoCountCase { "Denominator64IsFour", [] (auto& p) { tempoMode (p, 3); p.HostTimeSigDenominator = 64.0f; }, 4, 4, { 0.0f, 0.25f }, {}, 5 },
        EchoCountCase { "ZeroDelayIsCappedAtOneHundred", [] (auto& p) { timeMode (p, 0.0f); }, 100, 100, { 0.0f, 0.01f }, {}, 5 },
        EchoCountCase { "WorstCaseIs201Peaks", [] (auto& p) { timeMode (p, 0.001f); p.PingPong = true; }, 101, 100, { 0.0f, 0.005f, 0.015f }, { 0.0f, 0.01f }, 5 }),
    [] (const auto& row) { return std::string (row.param.name); });

struct EchoLevelCase
{
    const char* name;
    bool leftMuted, rightMuted;
    std::vector<float> left, right; // the first four drawn amplitudes
};

void PrintTo (const EchoLevelCase& row, std::ostream* out) { *out << row.name; }

class EchoLevels : public ::testing::TestWithParam<EchoLevelCase>
{
};

TEST_P (EchoLevels, PeakHeightsFollowFeedbackSideLevelAndMutes)
{
    const auto& row = GetParam();
    const auto drawn = paintEchoes ([&row] (VantoroAudioProcessor& p)
                                    {
                                        // With these settings, the expected left heights halve
                                        // from the second peak on. Each right height is the left
                                        // one scaled once more by RightLevel per echo: the fourth
                                        // is 0.0625 × 0.125 = 0.0078125.
                                        timeMode (p, 0.5f);
                                        p.Level = 0.5f;
                                        p.Feedback = 0.5f;
                                        p.LeftLevel = 1.0f;
                                        p.RightLevel = 0.5f;
                                        p.LeftMuted = row.leftMuted;
                                        p.RightMuted = row.rightMuted;
                                    });

    ASSERT_EQ (drawn.left.size(), row.left.size());
    ASSERT_EQ (drawn.right.size(), row.right.size());
    for (size_t k = 0; k < row.left.size(); ++k)
        EXPECT_NEAR (drawn.left[k].amplitude, row.left[k], 1.0e-5f) << "left peak " << k;
    for (size_t k = 0; k < row.right.size(); ++k)
        EXPECT_NEAR (drawn.right[k].amplitude, row.right[k], 1.0e-5f) << "right peak " << k;
}

// Muting a side keeps its peak count and its full-height first peak, and expects every later peak
// at 0.
INSTANTIATE_TEST_SUITE_P (
    DelayDrawing,
    EchoLevels,
    ::testing::Values (
        EchoLevelCase { "NoneMuted", false, false, { 1.0f, 0.25f, 0.125f, 0.0625f }, { 1.0f, 0.125f, 0.03125f, 0.0078125f } },
        EchoLevelCase { "LeftMuted", true, false, { 1.0f, 0.0f, 0.0f, 0.0f }, { 1.0f, 0.125f, 0.03125f, 0.0078125f } },
        EchoLevelCase { "RightMuted", false, true, { 1.0f, 0.25f, 0.125f, 0.0625f }, { 1.0f, 0.0f, 0.0f, 0.0f } },
        EchoLevelCase { "BothMuted", true, true, { 1.0f, 0.0f, 0.0f, 0.0f }, { 1.0f, 0.0f, 0.0f, 0.0f } }),
    [] (const auto& row) { return std::string (row.param.name); });

TEST (DelayDrawing, RightPeaksAreDrawnOverTheLeftWithABrightenedOutline)
{
    VantoroAudioProcessor processor;
    DelayDrawing display (processor);
    const auto recorder = testsupport::recordPaint (display, kWidth, kHeight);

    std::vector<juce::Colour> peakColours;
    // Each gradient fill is taken as a peak's body and the fill right after it as its outline, so
    // the loop stops one short to keep i + 1 in range.
    for (size_t i = 0; i + 1 < recorder.fills.size(); ++i)
    {
        if (! recorder.fills[i].fill.isGradient())
            continue;

        const auto& gradient = *recorder.fills[i].fill.gradient;
        EXPECT_EQ (gradient.getColour (0).getAlpha(), 230);
        EXPECT_EQ (gradient.getColour (1).getAlpha(), 51);
        peakColours.push_back (recorder.fills[i + 1].fill.colour);
    }

    // 255 - (255 - c) / 1.2, truncated, per channel of the green and the cyan.
    const auto brightGreen = juce::Colour (0xff32ea64);
    // The same rule on the cyan's red channel gives 255 − 143 / 1.2 = 135.8, truncated to 135
    // (0x87).
    const auto brightCyan = juce::Colour (0xff87eaef);
    ASSERT_EQ (peakColours.size(), 2u * 3u); // tempo 1/4 in the default 3/4: three echoes a side
    // All three green outlines come before the three cyan ones, so every left peak is painted
    // first and the right peaks lie on top.
    for (size_t i = 0; i < peakColours.size(); ++i)
        EXPECT_EQ (peakColours[i], i < 3 ? brightGreen : brightCyan) << "peak " << i;
}

/** The bell as a plain 403-point path, to check that the display's leaner path draws the same pixels. */
juce::Image drawPlainBell (float x0, float amplitude, float sigma, juce::Colour colour)
{
    juce::Image image (juce::Image::ARGB, kWidth, kHeight, true);
    juce::Graphics g (image);
    // The bell spans one full width centred on x0, so a bell near either edge is cut by the image
    // bounds, not by the path.
    const auto W = (float) kWidth, H = (float) kHeight, left = x0 - W / 2.0f, p = amplitude * H;

    juce::Path bell;
    bell.startNewSubPath (left, H);
    // The path has 401 samples plus the two baseline corners, 403 points in all. Each height is p
    // × exp(−d²/(2σ²)), with 2σ² written as (sigma + sigma) × sigma.
    for (int i = 0; i <= 400; ++i)
    {
        const auto x = left + ((float) i / 400.0f) * W;
        const auto d = x - x0;
        bell.lineTo (x, H - std::exp (-d * d / ((sigma + sigma) * sigma)) * p);
    }
    bell.lineTo (left + W, H);
    bell.closeSubPath();

    // The gradient runs from the bell's top at x0 down to the baseline beneath it, the same points
    // paintEchoes reads back as a peak's place and height.
    g.setGradientFill (juce::ColourGradient (colour.withAlpha (0.9f), x0, H - p, colour.withAlpha (0.2f), x0, H, false));
    g.fillPath (bell);
    g.setColour (colour.brighter (0.2f));
    g.strokePath (bell, juce::PathStrokeType (1.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    return image;
}

TEST (DelayDrawing, SingleCurveDrawsTheSamePixelsAsThePlainBell)
{
    VantoroAudioProcessor processor;
    DelayDrawing display (processor);

    struct Bell
    {
        float x0, amplitude, sigma;
    };

    // The cases cover a wide bell, one centred on the left edge, narrow bells in the middle and
    // near the right edge, and amplitudes of 0 and 1e-9, where the bell is flat or nearly so.
    for (const auto bell : { Bell { 148.5f, 0.5f, 23.203125f }, Bell { 0.0f, 1.0f, 23.203125f }, Bell { 297.0f, 0.3f, 0.4640625f },
                             Bell { 591.03f, 0.004f, 0.4640625f }, Bell { 200.0f, 0.0f, 10.0f }, Bell { 200.0f, 1.0e-9f, 10.0f }, Bell { 500.94f, 1.0e-9f, 0.4640625f } })
    {
        juce::Image drawn (juce::Image::ARGB, kWidth, kHeight, true);
        {
            // The Graphics lives in its own scope so it is destroyed before the pixels are read.
            juce::Graphics g (drawn);
            display.drawSingleCurve (g, (float) kWidth, (float) kHeight, bell.x0, bell.amplitude, bell.sigma, leftGreen);
        }
        const auto expected = drawPlainBell (bell.x0, bell.amplitude, bell.sigma, leftGreen);

        // No tolerance: a single differing pixel fails the case.
        int differing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                differing += drawn.getPixelAt (x, y) != expected.getPixelAt (x, y) ? 1 : 0;

        EXPECT_EQ (differing, 0) << "bell at " << bell.x0 << ": see " << testsupport::writePng (drawn, "delay-bell-differs").getFullPathName();
    }
}
} // namespace
