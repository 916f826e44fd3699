/*
 * Draws the echo display as one bar with a bell-shaped peak for each echo. updateData copies the
 * processor's settings into members, limits them to drawing ranges, and precomputes each side's
 * echo heights. paint reads only those copies: echoesPerBar turns them into a count of echoes,
 * drawGrid lays down the bar, and drawSingleCurve draws each peak. Because paint never reads the
 * processor, updateData must run after any setting changes or the display keeps showing the old
 * values.
 */
#include "displays/DelayDrawing.h"
#include "displays/DisplayStyle.h"
#include "displays/DrawingLimits.h"

#include <cmath>

namespace
{
const juce::Colour edgeColour { 0xfffefefe };
const juce::Colour centreLineColour { 0xff282828 };
const juce::Colour quarterLineColour { 0xff1c1c1c };
const juce::Colour beatLineColour { 0xff646464 };

// Bounds for the echo count: paint draws at most 100 peaks per side, 101 on the left in ping-pong.
// That stays well inside the 1000 precomputed levels.
constexpr float kMinEchoesPerBar = 1.0f;
constexpr float kMaxEchoesPerBar = 100.0f;
// Each bell is sampled at 401 points spanning one full panel width. Two more baseline points close
// its outline, giving the 403-point array in drawSingleCurve.
constexpr int kCurveSteps = 400;
} // namespace

DelayDrawing::DelayDrawing (VantoroAudioProcessor& p)
    : processor (p)
{
    // Computed once here so the levels are filled before the first paint.
    updateData();
}

void DelayDrawing::resized() {}

bool DelayDrawing::keyPressed (const juce::KeyPress&)
{
    // Keys pass on to the editor.
    return false;
}

void DelayDrawing::buttonClicked (juce::Button*) {}

void DelayDrawing::setColours (juce::Colour left, juce::Colour right)
{
    leftColour = left;
    rightColour = right;
    repaint();
}

void DelayDrawing::updateData()
{
    level = DrawingLimits::fraction (processor.Level.load());
    feedback = DrawingLimits::fraction (processor.Feedback.load());
    leftMuted = processor.LeftMuted.load();
    rightMuted = processor.RightMuted.load();
    leftLevel = DrawingLimits::fraction (processor.LeftLevel.load());
    rightLevel = DrawingLimits::fraction (processor.RightLevel.load());
    pingPong = processor.PingPong.load();
    inBpmMode = processor.InBpmMode.load();
    // Any selection outside the note table draws four echoes a bar, so no value needs limiting.
    bpmKnobSelection = (float) processor.BpmKnobSelection.load();
    time = DrawingLimits::delaySeconds (processor.Time.load());
    hostBpm = DrawingLimits::tempo (processor.HostBpm.load());

    // Limited before truncating, so a host's odd value (NaN, huge) still lands on a whole beat count.
    beatsPerBar = (int) DrawingLimits::beatsPerBar (processor.HostTimeSigNumerator.load());
    beatUnit = (int) DrawingLimits::beatUnit (processor.HostTimeSigDenominator.load());

    // Index 0 is the peak at the bar's start. It always has full height, even when the side is
    // muted. Each later echo multiplies the one before by feedback and that side's level, so
    // feedback 0.5 and level 0.8 give 1, 0.4, 0.16, and so on. A muted side gets 0 from index 1
    // onward.
    leftEchoLevels[0] = 1.0f;
    rightEchoLevels[0] = 1.0f;

    for (size_t k = 1; k < kMaxEchoes; ++k)
    {
        leftEchoLevels[k] = leftMuted ? 0.0f : leftEchoLevels[k - 1] * feedback * leftLevel;
        rightEchoLevels[k] = rightMuted ? 0.0f : rightEchoLevels[k - 1] * feedback * rightLevel;
    }
}

// Scales a per-bar count by the beats in the bar and by q = 4 / beatUnit. In 4/4, selection 1
// gives 4 × 4 × 1 = 16. In 6/8, selection 3 gives 6 × 0.5 = 3. beatUnit is never 0 because
// updateData limits it. Any selection outside 0 … 6 returns a flat 4.
float DelayDrawing::echoesPerBarInTempoMode() const
{
    const auto b = (float) beatsPerBar;
    const auto q = 4.0f / (float) beatUnit;

    if (bpmKnobSelection == 0.0f) return 8.0f * b * q;
    if (bpmKnobSelection == 1.0f) return 4.0f * b * q;
    if (bpmKnobSelection == 2.0f) return 2.0f * b * q;
    if (bpmKnobSelection == 3.0f) return b * q;
    if (bpmKnobSelection == 4.0f) return (2.0f * b / 3.0f) * q;
    if (bpmKnobSelection == 5.0f) return 0.5f * b * q;
    if (bpmKnobSelection == 6.0f) return 0.25f * b * q;
    return 4.0f;
}

// In ms mode the count is the bar length divided by the delay time. At 120 bpm a beat is 500 ms,
// so a 4/4 bar is 2000 ms, and 0.25 s gives 8 echoes. Ping-pong halves the count before it is
// clamped to 1 … 100. A 1 ms time gives 2000, halved to 1000, then capped at 100.
float DelayDrawing::echoesPerBar() const
{
    auto n = 0.0f;
    if (inBpmMode)
    {
        n = echoesPerBarInTempoMode();
    }
    else
    {
        // hostBpm is at least 1 and time at least 0.001 after updateData, so neither division here
        // can reach zero.
        const auto beatsPerSecond = hostBpm / 60.0f;
        const auto msPerBeat = 1.0f / beatsPerSecond * 1000.0f;
        n = msPerBeat * (float) beatsPerBar / (1000.0f * time);
    }

    if (pingPong)
        n /= 2.0f;

    return std::fmin (std::fmax (n, kMinEchoesPerBar), kMaxEchoesPerBar);
}

// Beat lines go at beatsPerBar + 1 positions, both bar edges included. The edges are then redrawn
// in edgeColour so they sit over the beat lines. beatsPerBar is at least 1, so the spacing is
// always finite.
void DelayDrawing::drawGrid (juce::Graphics& g) const
{
    const auto W = (float) getWidth();
    const auto H = (float) getHeight();

    g.fillAll (DisplayStyle::background);

    g.setColour (edgeColour);
    g.drawLine (0.0f, H, W, H);

    g.setColour (centreLineColour);
    g.drawLine (0.0f, 0.0f, W, 0.0f, 2.0f);
    g.drawLine (0.0f, H / 2.0f, W, H / 2.0f, 1.0f);

    g.setColour (quarterLineColour);
    g.drawLine (0.0f, H / 4.0f, W, H / 4.0f, 1.0f);
    g.drawLine (0.0f, 3.0f * H / 4.0f, W, 3.0f * H / 4.0f, 1.0f);

    g.setColour (beatLineColour);
    const auto beatSpacing = W / (float) beatsPerBar;
    auto x = 0.0f;
    for (int beat = 0; beat <= beatsPerBar; ++beat)
    {
        g.drawLine (x, 0.0f, x, H, 2.0f);
        x += beatSpacing;
    }

    g.setColour (edgeColour);
    g.drawLine (0.0f, 0.0f, 0.0f, H, 2.0f);
    g.drawLine (W, 0.0f, W, H, 2.0f);
}

void DelayDrawing::paint (juce::Graphics& g)
{
    const auto W = (float) getWidth();
    const auto H = (float) getHeight();
    const auto n = echoesPerBar();

    drawGrid (g);

    // Distance between echoes: with W 594 and 8 echoes, each step is 74.25 px. In ping-pong each
    // side's peaks are half as wide apart.
    const auto spacing = W / n;
    const auto peakSpacing = pingPong ? spacing / 2.0f : spacing;
    const auto b = (double) beatsPerBar;
    // Bells narrow as beats per bar grow. In 4/4 without ping-pong, 74.25 / (16 / 2.5) gives a
    // width of about 11.6.
    const auto curveWidth = (float) (peakSpacing / (b * b / 2.5));

    // In ping-pong the left side answers half a step early and gets one more peak to fill the bar.
    const auto leftPeaks = pingPong ? n + 1.0f : n;
    const auto leftShift = pingPong ? spacing / 2.0f : 0.0f;

    // The first peak of each side sits at x = 0. It uses the unscaled level at index 0, so it is
    // not multiplied by level.
    drawSingleCurve (g, W, H, 0.0f, leftEchoLevels[0], curveWidth, leftColour);
    // The float bound means a count such as 7.5 draws peaks 1 … 7. A peak is placed at k × W / n,
    // and the left side is shifted half a step early in ping-pong.
    for (size_t k = 1; (float) k < leftPeaks; ++k)
        drawSingleCurve (g, W, H, (float) k * W / n - leftShift, leftEchoLevels[k] * level, curveWidth, leftColour);

    drawSingleCurve (g, W, H, 0.0f, rightEchoLevels[0], curveWidth, rightColour);
    for (size_t k = 1; (float) k < n; ++k)
        drawSingleCurve (g, W, H, (float) k * W / n, rightEchoLevels[k] * level, curveWidth, rightColour);
}

void DelayDrawing::drawSingleCurve (juce::Graphics& g, float panelWidth, float panelHeight, float centreX, float amplitude, float curveWidth, juce::Colour colour)
{
    const auto left = centreX - panelWidth / 2.0f;
    const auto peakHeight = amplitude * panelHeight;
    const auto spread = (curveWidth + curveWidth) * curveWidth;

    std::array<juce::Point<float>, kCurveSteps + 3> points;
    points.front() = { left, panelHeight };
    for (int i = 0; i <= kCurveSteps; ++i)
    {
        const auto x = left + ((float) i / (float) kCurveSteps) * panelWidth;
        const auto d = x - centreX;
        points[(size_t) i + 1] = { x, panelHeight - std::exp (-d * d / spread) * peakHeight };
    }
    points.back() = { left + panelWidth, panelHeight };

    // A narrow bell lies flat on the baseline for most of its points. A point between two at its own
    // height changes neither the outline nor its stroke, so it is left out: the worst case of 201
    // peaks then rasterises a few edges each instead of four hundred. The bell's first and last
    // points stay, as they shape the stroke's turn at each end.
    juce::Path peak;
    peak.startNewSubPath (points.front());
    // Walks only the inner points. The baseline start and end are added outside the loop.
    for (size_t i = 1; i + 1 < points.size(); ++i)
        if (i == 1 || i + 2 == points.size() || points[i].y != points[i - 1].y || points[i].y != points[i + 1].y)
            peak.lineTo (points[i]);
    peak.lineTo (points.back());
    peak.closeSubPath();

    // The fill fades from 0.9 alpha at the peak's top to 0.2 at the baseline. The outline is then
    // stroked in a brighter shade of the same colour.
    g.setGradientFill (juce::ColourGradient (colour.withAlpha (0.9f), centreX, panelHeight - peakHeight,
                                             colour.withAlpha (0.2f), centreX, panelHeight, false));
    g.fillPath (peak);

    g.setColour (colour.brighter (0.2f));
    g.strokePath (peak, DisplayStyle::stroke (1.5f));
}
