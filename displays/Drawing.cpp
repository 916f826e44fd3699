/*
 * Paints the printed panel face: titles, captions, framed boxes, a bracket and the words that
 * light up with the effect's state. Every position and font size is a fraction of the component's
 * width or height, so the face scales with the editor. Each paint first calls updateParameters,
 * which copies the settings from the processor. That copy also compares the host's time signature
 * with the previous one and raises timeSignatureChanged for the owner to clear. State words are
 * lit only while the effect is on, and the status block is drawn only then.
 */
#include "displays/Drawing.h"
#include "displays/DisplayStyle.h"
#include "displays/DrawingLimits.h"

#include "engine/TempoSync.h"

#include <cmath>

namespace
{
const juce::Colour printColour { 0xff787878 };
const juce::Colour frameColour { 0xff505050 };
const juce::Colour bracketColour { 0xff5a5a5a };
const juce::Colour statusColour { 0xffdcdcdc };

constexpr float kCornerRadius = 6.0f;
} // namespace

// Seeding the signature from the processor means the first updateParameters finds it unchanged and
// does not raise the flag.
Drawing::Drawing (VantoroAudioProcessor& p)
    : processor (p)
    , hostTimeSigNumerator (p.HostTimeSigNumerator.load())
    , hostTimeSigDenominator (p.HostTimeSigDenominator.load())
{
}

bool Drawing::keyPressed (const juce::KeyPress&)
{
    // Keys pass on to the editor.
    return false;
}

void Drawing::buttonClicked (juce::Button*) {}

void Drawing::updateParameters()
{
    leftMuted = processor.LeftMuted.load();
    rightMuted = processor.RightMuted.load();
    inBpmMode = processor.InBpmMode.load();
    effectOn = processor.EffectOn.load();
    bpmKnobSelection = processor.BpmKnobSelection.load();
    pingPong = processor.PingPong.load();
    hostBpm = processor.HostBpm.load();

    // The old signature is saved before the new one is loaded so the two can be compared. The flag
    // is only ever raised here, so a change stays reported until the owner clears it.
    previousTimeSigNumerator = hostTimeSigNumerator;
    previousTimeSigDenominator = hostTimeSigDenominator;
    hostTimeSigNumerator = processor.HostTimeSigNumerator.load();
    hostTimeSigDenominator = processor.HostTimeSigDenominator.load();

    if (hostTimeSigNumerator != previousTimeSigNumerator || hostTimeSigDenominator != previousTimeSigDenominator)
        timeSignatureChanged = true;
}

void Drawing::paint (juce::Graphics& g)
{
    // Copying the settings at the start of paint means every repaint shows the current state. It
    // also means a signature change can be noticed during a paint.
    updateParameters();

    const auto H = (float) getHeight();
    // Text box height for the labels: 54 px at a height of 540. Fonts scale the same way, so 0.04
    // × 540 gives 21.6 px.
    const auto rowHeight = (int) (0.1f * H);

    g.setFont (juce::Font (0.04f * H));
    g.setColour (printColour);
    drawWord (g, "Mix", 0.124f, 0.1825f, rowHeight);
    drawWord (g, "Delay", 0.119f, 0.4125f, rowHeight);
    drawWord (g, "EQ", 0.1265f, 0.65f, rowHeight);
    drawWord (g, "Blend", 0.84f, 0.555f, rowHeight);

    drawFrames (g);

    g.setFont (juce::Font (0.029f * H));
    g.setColour (printColour);
    drawWord (g, "Feedback", 0.147f, 0.36f, rowHeight);
    drawWord (g, "Level", 0.088f, 0.36f, rowHeight);
    drawWord (g, "Timing", 0.085f, 0.59f, rowHeight);
    drawWord (g, "Width", 0.155f, 0.59f, rowHeight);
    drawWord (g, "Highpass", 0.08f, 0.82f, rowHeight);
    drawWord (g, "Lowpass", 0.15f, 0.82f, rowHeight);
    drawWord (g, "Left", 0.815f, 0.73f, rowHeight);
    drawWord (g, "Right", 0.882f, 0.73f, rowHeight);

    g.setFont (juce::Font (0.03f * H));
    drawWord (g, "display", 0.27f, 0.82f, rowHeight);

    drawBracket (g);
    drawStateWords (g);

    // "Power" is always drawn in the off colour, whatever the state.
    g.setColour (offColour);
    g.setFont (juce::Font (0.05f * H));
    drawWord (g, "Power", 0.835f, 0.215f, rowHeight);

    if (effectOn)
        drawStatus (g);
}

// left and top are fractions of the component's size: 0.124 of 1101 puts "Mix" at x 136. The box
// runs the full component width from there, so only text at the component's right edge is cut off.
void Drawing::drawWord (juce::Graphics& g, const juce::String& text, float left, float top, int height) const
{
    const auto W = (float) getWidth();
    const auto H = (float) getHeight();
    g.drawText (text, (int) (left * W), (int) (top * H), getWidth(), height, juce::Justification::topLeft, true);
}

void Drawing::drawFrames (juce::Graphics& g)
{
    const auto W = (float) getWidth();
    const auto H = (float) getHeight();
    // Each box's position and size are fractions of the panel. The gap is a fraction of the width:
    // at 1101 the box is about 157 px wide with a 50 px gap for its title.
    drawRoundedBoxWithTopGap (g, 0.0675f * W, 0.21f * H, 0.143f * W, 0.19f * H, 0.045f * W, frameColour);
    drawRoundedBoxWithTopGap (g, 0.0675f * W, 0.44f * H, 0.143f * W, 0.19f * H, 0.05f * W, frameColour);
    drawRoundedBoxWithTopGap (g, 0.0675f * W, 0.675f * H, 0.143f * W, 0.19f * H, 0.045f * W, frameColour);
    drawRoundedBoxWithTopGap (g, 0.79f * W, 0.58f * H, 0.142f * W, 0.19f * H, 0.045f * W, frameColour);
}

void Drawing::drawBracket (juce::Graphics& g) const
{
    const auto W = (float) getWidth();
    const auto H = (float) getHeight();
    // A short lead line at 0.835 of the height joins a rectangle that frames the "delay" and "eq"
    // words drawn inside it.
    const auto left = 0.324f * W, right = 0.455f * W, top = 0.806f * H, bottom = 0.87f * H;

    g.setColour (bracketColour);
    g.drawLine (0.315f * W, 0.835f * H, left, 0.835f * H);
    g.drawLine (left, top, left, bottom);
    g.drawLine (left, top, right, top);
    g.drawLine (right, top, right, bottom);
    g.drawLine (left, bottom, right, bottom);
}

// When the effect is off every state word is grey, even if its setting is active.
juce::Colour Drawing::stateColour (bool active) const
{
    return active && effectOn ? onColour : offColour;
}

void Drawing::drawStateWords (juce::Graphics& g) const
{
    const auto H = (float) getHeight();
    const auto rowHeight = (int) (0.1f * H);

    g.setFont (juce::Font (0.03f * H));
    g.setColour (stateColour (delayDisplaySelected));
    drawWord (g, "delay", 0.341f, 0.822f, rowHeight);
    g.setColour (stateColour (eqDisplaySelected));
    drawWord (g, "eq", 0.415f, 0.822f, rowHeight);

    g.setColour (stateColour (inBpmMode));
    drawWord (g, "bpm", 0.815f, 0.34f, rowHeight);
    g.setColour (stateColour (! inBpmMode));
    drawWord (g, "ms", 0.885f, 0.34f, rowHeight);
    g.setColour (offColour);
    drawWord (g, "clear", 0.815f, 0.4125f, rowHeight);

    g.setFont (juce::Font (0.022f * H));
    g.setColour (stateColour (pingPong));
    drawWord (g, "ping pong", 0.873f, 0.415f, rowHeight);
    g.setColour (stateColour (leftMuted));
    drawWord (g, "mute L", 0.814f, 0.488f, rowHeight);
    g.setColour (stateColour (rightMuted));
    drawWord (g, "mute R", 0.88f, 0.488f, rowHeight);
}

void Drawing::drawStatus (juce::Graphics& g) const
{
    const auto H = (float) getHeight();
    // Unlike paint's labels, the status words get a box the full component height tall.
    const auto fullHeight = getHeight();

    g.setColour (statusColour);
    g.setFont (juce::Font (0.03f * H));
    drawWord (g, "L:", 0.61f, 0.33f, fullHeight);
    drawWord (g, "R:", 0.695f, 0.33f, fullHeight);
    drawWord (g, "Width:", 0.465f, 0.76f, fullHeight);

    g.setFont (juce::Font (0.033f * H));
    if (pingPong)
        drawWord (g, "ping pong", 0.465f, 0.28f, fullHeight);

    g.setFont (juce::Font (0.04f * H));
    if (inBpmMode)
    {
        // The note table is indexed only when isNoteDivisionIndex accepts the selection. Otherwise
        // an empty division is drawn.
        const auto division = isNoteDivisionIndex (bpmKnobSelection) ? juce::String (noteDivisionTable[(size_t) bpmKnobSelection].label)
                                                                      : juce::String();
        drawWord (g, "Mode: bpm", 0.64f, 0.23f, fullHeight);
        drawWord (g, division, 0.67f, 0.279f, fullHeight);
    }
    else
    {
        drawWord (g, "Mode: ms", 0.64f, 0.23f, fullHeight);
    }

    // The host's values within the ranges the echo display limits them to, so both show the same bar.
    const auto numerator = DrawingLimits::beatsPerBar (hostTimeSigNumerator);
    const auto denominator = DrawingLimits::beatUnit (hostTimeSigDenominator);
    const auto tempoLine = juce::String ((double) numerator) + "/" + juce::String ((double) denominator)
                         + "    " + juce::String ((juce::int64) std::llround (DrawingLimits::tempo (hostBpm))) + " bpm";
    drawWord (g, tempoLine, 0.44f, 0.23f, fullHeight);
}

// The path starts just right of the top-left corner and runs down, across the bottom, up the right
// side and back along the top to the gap's right end. A second subpath covers the top from the
// gap's left end back to the start. Each corner is a quadratic curve with its control point at the
// box's corner and a radius of 6. The path is left open, so the stroke ends square on each side of
// the gap.
void Drawing::drawRoundedBoxWithTopGap (juce::Graphics& g, float x, float y, float width, float height, float gapWidth, juce::Colour colour)
{
    const auto r = kCornerRadius;
    const auto centre = x + width / 2.0f;

    juce::Path frame;
    frame.startNewSubPath (x + r, y);
    frame.quadraticTo (x, y, x, y + r);
    frame.lineTo (x, y + height - r);
    frame.quadraticTo (x, y + height, x + r, y + height);
    frame.lineTo (x + width - r, y + height);
    frame.quadraticTo (x + width, y + height, x + width, y + height - r);
    frame.lineTo (x + width, y + r);
    frame.quadraticTo (x + width, y, x + width - r, y);
    frame.lineTo (centre + gapWidth / 2.0f, y);
    frame.startNewSubPath (centre - gapWidth / 2.0f, y);
    frame.lineTo (x + r, y);

    g.setColour (colour);
    g.strokePath (frame, DisplayStyle::stroke (1.0f));
}
