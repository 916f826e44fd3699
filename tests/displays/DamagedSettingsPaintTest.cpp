// Every display, the panel face and a knob painted over settings that a damaged state block, a
// damaged preset file or an odd host can hand them. Each paint must finish, still draw what the
// display is there to show, and draw it exactly as the nearest settings inside the drawing ranges.

#include "displays/DelayDrawing.h"
#include "displays/Drawing.h"
#include "displays/EQDrawing.h"
#include "displays/WidthDrawing.h"
#include "editor/KnobImage.h"
#include "editor/KnobRanges.h"
#include "support/ComponentRendering.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <limits>

namespace
{
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

const juce::Rectangle<int> faceBounds { 0, 0, 712, 349 };
const juce::Rectangle<int> displayBounds { 0, 0, 594, 172 };
const juce::Rectangle<int> widthStripBounds { 0, 0, 594, 21 };

using Settings = std::function<void (VantoroAudioProcessor&)>;

void everyFloatSetting (VantoroAudioProcessor& p, float v)
{
    for (auto* setting : { &p.Level, &p.HighPass, &p.LowPass, &p.Feedback, &p.Time, &p.TimeBPM, &p.LeftLevel, &p.RightLevel,
                           &p.Width, &p.HostBpm, &p.HostTimeSigNumerator, &p.HostTimeSigDenominator })
        setting->store (v);
}

/** Every shown setting at one end of the range its knob (or, for the host's values, a host) can set. */
void rangeEnds (VantoroAudioProcessor& p, bool top)
{
    const auto end = [top] (const KnobRange& range) { return (float) (top ? range.maximum : range.minimum); };
    p.Level = end (KnobRanges::level) / 10.0f;
    p.Feedback = end (KnobRanges::feedback) / 10.0f;
    p.LeftLevel = p.RightLevel = end (KnobRanges::sideLevel) / 10.0f;
    p.Width = end (KnobRanges::width) / 10.0f;
    p.HighPass = p.LowPass = end (KnobRanges::cutoff);
    p.Time = end (KnobRanges::delayTime) / 1000.0f;
    p.HostBpm = top ? 999.0f : 1.0f;
    p.HostTimeSigNumerator = top ? 64.0f : 1.0f;
    p.HostTimeSigDenominator = 4.0f;
}

/** What a host restores from a state block cut after its first 44 bytes: the second copies of
    the cutoffs, and so both cutoffs, read as 0 Hz. */
void shortStateBlock (VantoroAudioProcessor& p)
{
    juce::MemoryBlock state;
    VantoroAudioProcessor().getStateInformation (state);
    p.setStateInformation (state.getData(), 44);
}

struct DamageCase
{
    const char* name;
    Settings damage;
    Settings drawnAs; // in-range settings that draw the same pixels; empty when none does
};

void PrintTo (const DamageCase& row, std::ostream* out) { *out << row.name; }

// Painted in each time mode, with and without ping-pong, with the effect on so that the panel
// face shows its status block.
struct Mode
{
    bool inBpmMode, pingPong;
};

void applyMode (VantoroAudioProcessor& p, Mode mode)
{
    p.InBpmMode = mode.inBpmMode;
    p.PingPong = mode.pingPong;
    p.EffectOn = true;
}

/** The pictures of one processor's settings: the panel face and every display. */
struct Pictures
{
    juce::Image face, eq, echoes, width;
};

Pictures paintAll (VantoroAudioProcessor& processor)
{
    Drawing face (processor);
    face.updateParameters();
    face.setBounds (faceBounds);
    EQDrawing eq (processor);
    eq.setBounds (displayBounds);
    DelayDrawing echoes (processor);
    echoes.updateData();
    echoes.setBounds (displayBounds);

    // The panel keeps the strip's value equal to Width; the sparks are placed, not random.
    WidthDrawing width;
    width.widthValue = processor.Width.load();
    width.setBounds (widthStripBounds);
    for (int i = 0; i < width.sparks.size(); ++i)
        width.sparks.getReference (i) = { (float) i / 15.0f, (float) i / 15.0f, 1.0f, i % 2 == 0 };

    return { testsupport::renderComponent (face), testsupport::renderComponent (eq), testsupport::renderComponent (echoes),
             testsupport::renderComponent (width) };
}

int countPixels (const juce::Image& image, juce::Rectangle<int> area, const std::function<bool (juce::Colour)>& matches)
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    area = area.getIntersection (image.getBounds());
    int count = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += matches (pixels.getPixelColour (x, y)) ? 1 : 0;
    return count;
}

int countDifferingPixels (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return a.getWidth() * a.getHeight();

    const juce::Image::BitmapData pa (a, juce::Image::BitmapData::readOnly), pb (b, juce::Image::BitmapData::readOnly);
    int count = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            count += std::memcmp (pa.getPixelPointer (x, y), pb.getPixelPointer (x, y), (size_t) pa.pixelStride) != 0 ? 1 : 0;
    return count;
}

/** Checks that each picture still shows what its display is for, where it normally draws it. */
void expectNothingBlank (const Pictures& drawn, const juce::String& label)
{
    // The filter curve, its glow and the cutoff dots are the only purple above the bottom strip.
    const auto purple = [] (juce::Colour c) { return (int) c.getBlue() > (int) c.getGreen() + 24; };
    const auto plotArea = displayBounds.withHeight ((int) (0.89f * (float) displayBounds.getHeight()));
    EXPECT_GE (countPixels (drawn.eq, plotArea, purple), 20) << testsupport::writePng (drawn.eq, label + "-eq").getFullPathName();

    // The echoes are the only green or cyan; the first peak of each side always stands at full height.
    const auto peak = [] (juce::Colour c) { return (int) c.getGreen() > (int) c.getRed() + 64; };
    EXPECT_GE (countPixels (drawn.echoes, displayBounds, peak), displayBounds.getHeight() / 2)
        << testsupport::writePng (drawn.echoes, label + "-echoes").getFullPathName();

    // The two bars, 16 % of the strip's width each, in their exact colour.
    const auto bar = [] (juce::Colour c) { return c == juce::Colour (0xff54d4ee); };
    EXPECT_GE (countPixels (drawn.width, widthStripBounds, bar), widthStripBounds.getHeight() * 80)
        << testsupport::writePng (drawn.width, label + "-width").getFullPathName();

    // The status block's tempo line: time signature and tempo, at (0.44 W, 0.23 H) in a 0.04 H font.
    const auto W = (float) faceBounds.getWidth(), H = (float) faceBounds.getHeight();
    const auto tempoLine = juce::Rectangle<float> (0.44f * W, 0.23f * H, 0.19f * W, 0.05f * H).toNearestInt();
    const auto printed = [] (juce::Colour c) { return c.getAlpha() > 0; };
    EXPECT_GE (countPixels (drawn.face, tempoLine, printed), 20) << testsupport::writePng (drawn.face, label + "-face").getFullPathName();
}

void expectSamePictures (const Pictures& drawn, const Pictures& expected, const juce::String& label)
{
    struct Comparison
    {
        const char* name;
        const juce::Image& drawn;
        const juce::Image& expected;
    };
    const Comparison comparisons[] = {
        { "face", drawn.face, expected.face },
        { "eq", drawn.eq, expected.eq },
        { "echoes", drawn.echoes, expected.echoes },
        { "width", drawn.width, expected.width },
    };

    for (const auto& c : comparisons)
        EXPECT_EQ (countDifferingPixels (c.drawn, c.expected), 0)
            << c.name << " differs from the in-range settings: see "
            << testsupport::writePng (c.drawn, label + "-" + c.name).getFullPathName() << " and "
            << testsupport::writePng (c.expected, label + "-" + c.name + "-expected").getFullPathName();
}

class DamagedSettings : public ::testing::TestWithParam<DamageCase>
{
};

TEST_P (DamagedSettings, EveryDisplayDrawsAsTheNearestSettingsInRange)
{
    const auto& row = GetParam();

    for (const auto mode : { Mode { false, false }, Mode { false, true }, Mode { true, false }, Mode { true, true } })
    {
        const auto label = juce::String ("damaged-") + row.name + (mode.inBpmMode ? "-tempo" : "-time") + (mode.pingPong ? "-pingpong" : "");
        SCOPED_TRACE (label);

        VantoroAudioProcessor damaged;
        row.damage (damaged);
        applyMode (damaged, mode);
        const auto drawn = paintAll (damaged);

        expectNothingBlank (drawn, label);

        if (row.drawnAs)
        {
            VantoroAudioProcessor inRange;
            row.drawnAs (inRange);
            applyMode (inRange, mode);
            expectSamePictures (drawn, paintAll (inRange), label);
        }
    }
}

INSTANTIATE_TEST_SUITE_P (
    Displays,
    DamagedSettings,
    ::testing::Values (
        DamageCase { "NaN", [] (auto& p) { everyFloatSetting (p, nan); }, [] (auto& p) { rangeEnds (p, false); } },
        DamageCase { "PlusInfinity", [] (auto& p) { everyFloatSetting (p, inf); }, [] (auto& p) { rangeEnds (p, true); } },
        DamageCase { "MinusInfinity", [] (auto& p) { everyFloatSetting (p, -inf); }, [] (auto& p) { rangeEnds (p, false); } },
        DamageCase { "Plus1e30", [] (auto& p) { everyFloatSetting (p, 1.0e30f); }, [] (auto& p) { rangeEnds (p, true); } },
        DamageCase { "Minus1e30", [] (auto& p) { everyFloatSetting (p, -1.0e30f); }, [] (auto& p) { rangeEnds (p, false); } },
        DamageCase { "MinusFive", [] (auto& p) { everyFloatSetting (p, -5.0f); }, [] (auto& p) { rangeEnds (p, false); } },
        DamageCase { "CutoffsAt0HzFromAShortStateBlock", shortStateBlock, [] (auto& p) { p.HighPass = p.LowPass = 20.0f; } },
        DamageCase { "CutoffsAt1GHz", [] (auto& p) { p.HighPass = p.LowPass = 1.0e9f; }, [] (auto& p) { p.HighPass = p.LowPass = 20000.0f; } },
        DamageCase { "SelectionMinusOne", [] (auto& p) { p.BpmKnobSelection = -1; }, {} },
        DamageCase { "SelectionNine", [] (auto& p) { p.BpmKnobSelection = 9; }, {} },
        DamageCase { "SelectionIntMin", [] (auto& p) { p.BpmKnobSelection = INT_MIN; }, {} },
        DamageCase { "TempoZero", [] (auto& p) { p.HostBpm = 0.0f; }, [] (auto& p) { p.HostBpm = 1.0f; } },
        DamageCase { "TimeSignatureZeroOverZero", [] (auto& p) { p.HostTimeSigNumerator = p.HostTimeSigDenominator = 0.0f; },
                     [] (auto& p) { p.HostTimeSigNumerator = 1.0f; p.HostTimeSigDenominator = 4.0f; } }),
    [] (const auto& row) { return std::string (row.param.name); });

struct KnobCase
{
    const char* name;
    float minValue, maxValue, value;
    int frame; // the frame the knob must show
};

void PrintTo (const KnobCase& row, std::ostream* out) { *out << row.name; }

class DamagedKnobValue : public ::testing::TestWithParam<KnobCase>
{
};

TEST_P (DamagedKnobValue, ShowsTheNearestEndFrame)
{
    const auto& row = GetParam();
    KnobImage look;
    look.minValue = row.minValue;
    look.maxValue = row.maxValue;
    look.updateImage (row.value);

    KnobImage expected;
    expected.updateImage (row.frame == 0 ? 0.0f : 1.0f);

    const auto render = [] (KnobImage& knobLook)
    {
        juce::Slider slider (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
        slider.setLookAndFeel (&knobLook);
        slider.setSize (71, 71);
        auto image = testsupport::renderComponent (slider);
        slider.setLookAndFeel (nullptr);
        return image;
    };
    const auto drawn = render (look);

    // The ring alone leaves the middle clear; a frame fills it with the knob's face.
    EXPECT_EQ (drawn.getPixelAt (35, 35).getAlpha(), 255) << testsupport::writePng (drawn, juce::String ("knob-") + row.name).getFullPathName();
    EXPECT_EQ (countDifferingPixels (drawn, render (expected)), 0) << "expected frame " << row.frame << ": see "
                                                                   << testsupport::writePng (drawn, juce::String ("knob-") + row.name).getFullPathName();
}

INSTANTIATE_TEST_SUITE_P (
    Displays,
    DamagedKnobValue,
    ::testing::Values (
        KnobCase { "NaN", 0.0f, 10.0f, nan, 0 },
        KnobCase { "PlusInfinity", 0.0f, 10.0f, inf, 300 },
        KnobCase { "MinusInfinity", 0.0f, 10.0f, -inf, 0 },
        KnobCase { "Plus1e30", 0.0f, 10.0f, 1.0e30f, 300 },
        KnobCase { "Minus1e30", 0.0f, 10.0f, -1.0e30f, 0 },
        KnobCase { "MinusFive", 0.0f, 10.0f, -5.0f, 0 },
        KnobCase { "CutoffAt0Hz", 20.0f, 20000.0f, 0.0f, 0 },
        KnobCase { "CutoffAt1GHz", 20.0f, 20000.0f, 1.0e9f, 300 },
        KnobCase { "SelectionMinusOne", 0.0f, 6.0f, -1.0f, 0 },
        KnobCase { "SelectionNine", 0.0f, 6.0f, 9.0f, 300 },
        KnobCase { "SelectionIntMin", 0.0f, 6.0f, (float) INT_MIN, 0 },
        KnobCase { "NaNRange", nan, nan, 5.0f, 0 },
        KnobCase { "ZeroWidthRangeAtItsValue", 5.0f, 5.0f, 5.0f, 0 },
        KnobCase { "ZeroWidthRangeAbove", 5.0f, 5.0f, 7.0f, 300 },
        KnobCase { "ZeroWidthRangeBelow", 5.0f, 5.0f, 3.0f, 0 }),
    [] (const auto& row) { return std::string (row.param.name); });
} // namespace
