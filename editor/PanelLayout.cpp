/*
 * Computes the bounds of each of the panel's children from the panel size in one pass. A small
 * helper turns fractions of the width and height into truncated pixel values, and each bound takes
 * its fractions from the literals below. Nothing is kept between calls: each size rebuilds the
 * whole layout.
 */
#include "editor/PanelLayout.h"

namespace
{
/** Fractions of the panel's width and height, multiplied in double or single precision. */
struct Scale
{
    int W, H;

    // The result truncates toward zero. With W = 1000, a fraction of 0.0725 gives 72 pixels, not
    // 72.5.
    int x (double fraction) const { return (int) (fraction * W); }
    int y (double fraction) const { return (int) (fraction * H); }
    // These multiply in float. Near a whole pixel, that can truncate one pixel away from the
    // double form.
    int xf (float fraction) const { return (int) (fraction * (float) W); }
    int yf (float fraction) const { return (int) (fraction * (float) H); }

    // Widths scale with W and heights with H, so a rect is square only when W equals H. With W =
    // 1000 and H = 490, 0.055 by 0.055 gives 55 x 26.
    juce::Rectangle<int> rect (double fx, double fy, double fw, double fh) const { return { x (fx), y (fy), x (fw), y (fh) }; }
};
} // namespace

PanelLayout PanelLayout::forSize (int W, int H)
{
    const Scale s { W, H };
    // The knobs are square: a side of 0.065 W, rounded to a float first.
    const auto k = (int) (float) (0.065 * W);
    // Only a knob's position follows both axes; its size is always the square side k.
    const auto knob = [&] (double fx, double fy) { return juce::Rectangle<int> (s.x (fx), s.y (fy), k, k); };
    const auto hotspot = [&] (double fx, double fy) { return s.rect (fx, fy, 0.055, 0.055); };

    PanelLayout layout {};
    layout.whole = { 0, 0, W, H };
    layout.displays = { s.xf (0.23f), s.yf (0.38f), s.x (0.54), s.y (0.32) };
    layout.widthDisplay = { s.xf (0.23f), s.y (0.72), s.x (0.54), s.y (0.04) };

    layout.levelKnob = knob (0.0725, 0.23);
    layout.feedbackKnob = knob (0.14, 0.23);
    layout.timeKnob = knob (0.0725, 0.46);
    layout.widthKnob = knob (0.14, 0.46);
    layout.highPassKnob = knob (0.0725, 0.69);
    layout.lowPassKnob = knob (0.14, 0.69);
    layout.leftLevelKnob = knob (0.795, 0.6);
    layout.rightLevelKnob = knob (0.863, 0.6);

    layout.powerButton = s.rect (0.82, 0.205, 0.09, 0.085);
    layout.bpmModeButton = hotspot (0.805, 0.333);
    layout.msModeButton = hotspot (0.87, 0.333);
    layout.clearButton = hotspot (0.805, 0.405);
    layout.pingPongButton = hotspot (0.87, 0.405);
    layout.muteLeftButton = hotspot (0.805, 0.48);
    layout.muteRightButton = hotspot (0.87, 0.48);
    layout.delayViewButton = s.rect (0.333, 0.812, 0.054, 0.054);
    layout.eqViewButton = s.rect (0.398, 0.812, 0.054, 0.054);
    layout.noteSelectButton = { s.x (0.66), s.y (0.263), s.xf (0.06f), s.y (0.07) };

    layout.levelCaption = s.rect (0.23, 0.233, 0.1, 0.04);
    layout.feedbackCaption = s.rect (0.23, 0.283, 0.1, 0.04);
    layout.highPassCaption = s.rect (0.23, 0.331, 0.06, 0.03);
    layout.lowPassCaption = s.rect (0.325, 0.331, 0.06, 0.03);
    layout.levelValueLabel = s.rect (0.28, 0.233, 0.07, 0.04);
    layout.feedbackValueLabel = s.rect (0.315, 0.283, 0.07, 0.04);
    layout.highPassValueLabel = s.rect (0.2535, 0.331, 0.08, 0.03);
    layout.lowPassValueLabel = s.rect (0.345, 0.331, 0.08, 0.03);
    layout.leftLevelValueLabel = { s.xf (0.62f), s.yf (0.33f), s.x (0.07), s.y (0.03) };
    layout.rightLevelValueLabel = s.rect (0.705, 0.33, 0.07, 0.03);
    layout.widthValueLabel = s.rect (0.51, 0.755, 0.07, 0.04);
    layout.timeValueLabel = { s.x (0.645), s.y (0.28), s.xf (0.08f), s.y (0.04) };

    // The link is centred: its left edge is half the width minus half its own 0.14 W width. With W
    // = 1000, that is 500 - 70 = 430.
    layout.websiteLink = { (int) (0.5 * W - 0.07 * W), s.y (0.93), s.x (0.14), s.y (0.04) };
    // The theme panel keeps its size in pixels: it is a dialog, not part of the device.
    layout.themeSettings = { 100, 100, 300, 400 };
    // The menu bar spans the full width and 8 % of the height.
    layout.menuBar = { 0, 0, W, s.y (0.08) };

    // Fonts follow the height only. For example, H = 490 gives 19.6 for large text and 14.7 for
    // small.
    layout.largeFontHeight = (float) (0.04 * H);
    layout.smallFontHeight = (float) (0.03 * H);
    layout.linkFontHeight = 0.03f * (float) H;
    return layout;
}
