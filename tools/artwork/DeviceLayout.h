#pragma once

#include <juce_graphics/juce_graphics.h>

/** Where the device picture's features sit, derived from the main panel's layout so that the
    picture, the click areas, the knobs and the printed face line up at every window size. */
namespace artwork::layout
{
constexpr int pictureWidth = 1582;
constexpr int pictureHeight = 704;

// The editor keeps the aspect ratio below and fits the picture into the box (0.05 W, 0.06 H,
// 0.9 W, 0.9 H); at that ratio the picture spans the box's width and is centred vertically,
// so it covers panel x 0.05 ... 0.95 and panel y 0.1015 ... 0.9184.
constexpr float editorAspect = 2.0396602f;
constexpr float panelLeft = 0.05f;
constexpr float panelSpanX = 0.9f;
constexpr float panelTop = 0.1015f;
constexpr float panelSpanY = 0.8169f;

/** A rectangle in fractions of the panel's width (x, w) and height (y, h). */
struct PanelRect
{
    float x, y, w, h;
};

inline float toPictureX (float fractionOfWidth) { return (fractionOfWidth - panelLeft) / panelSpanX * (float) pictureWidth; }
inline float toPictureY (float fractionOfHeight) { return (fractionOfHeight - panelTop) / panelSpanY * (float) pictureHeight; }

inline juce::Rectangle<float> toPicture (PanelRect r)
{
    const auto left = toPictureX (r.x), top = toPictureY (r.y);
    return { left, top, toPictureX (r.x + r.w) - left, toPictureY (r.y + r.h) - top };
}

// Knobs are 0.065 W square; their height in panel-height units follows from the aspect ratio.
constexpr float knobSize = 0.065f;
inline PanelRect knobAt (float x, float y) { return { x, y, knobSize, knobSize * editorAspect }; }

inline const PanelRect knobs[] = {
    knobAt (0.0725f, 0.23f), knobAt (0.14f, 0.23f), // level, feedback
    knobAt (0.0725f, 0.46f), knobAt (0.14f, 0.46f), // time or note, width
    knobAt (0.0725f, 0.69f), knobAt (0.14f, 0.69f), // high-pass, low-pass
    knobAt (0.795f, 0.6f), knobAt (0.863f, 0.6f), // left and right echo level
};

// The wide slot under the on/off click area, where "Power" is printed.
constexpr PanelRect powerSlot { 0.82f, 0.205f, 0.09f, 0.085f };

// The slots under the bpm/ms, clear/ping-pong and mute L/R click areas.
constexpr float buttonSlotSize = 0.055f;
constexpr PanelRect buttonSlots[] = {
    { 0.805f, 0.333f, buttonSlotSize, buttonSlotSize }, { 0.87f, 0.333f, buttonSlotSize, buttonSlotSize },
    { 0.805f, 0.405f, buttonSlotSize, buttonSlotSize }, { 0.87f, 0.405f, buttonSlotSize, buttonSlotSize },
    { 0.805f, 0.48f, buttonSlotSize, buttonSlotSize },  { 0.87f, 0.48f, buttonSlotSize, buttonSlotSize },
};

// The slots under the Delay and EQ view click areas, inside the printed selector bracket.
constexpr PanelRect viewSlots[] = {
    { 0.333f, 0.812f, 0.054f, 0.054f },
    { 0.398f, 0.812f, 0.054f, 0.054f },
};

// The screen holds the status texts (from 0.23 W, 0.23 H), the displays (0.23 W, 0.38 H,
// 0.54 W, 0.32 H), the width strip below them and the value labels up to 0.775 W and
// 0.795 H; it stops short of the selector bracket printed from 0.806 H.
constexpr float screenMarginX = 0.006f;
constexpr PanelRect screen { 0.23f - screenMarginX, 0.215f, 0.54f + 2.0f * screenMarginX, 0.585f };

// Recessed control columns behind the printed knob frames: the left one holds "Mix", "Delay"
// and "EQ" (frames from 0.0675 W to 0.2105 W, titles from 0.1825 H, captions to 0.85 H), the
// right one the power slot, the six buttons and "Blend" (to 0.932 W).
constexpr PanelRect leftColumn { 0.059f, 0.172f, 0.158f, 0.703f };
constexpr PanelRect rightColumn { 0.7875f, 0.19f, 0.1525f, 0.685f };
} // namespace artwork::layout
