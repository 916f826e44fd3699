#include "ManualPictures.h"

#include "ManualWindow.h"

#include "tools/artwork/DeviceLayout.h"

#include "presets/FactoryPresets.h"
#include "presets/PresetSettings.h"

#include <optional>

namespace
{
using Area = juce::Rectangle<int>;
const auto& layout = ManualWindow::layout;

/** A part of the device picture (tools/artwork draws it from these fractions), with a few pixels
    of what surrounds it. */
Area devicePart (artwork::layout::PanelRect r, int surround = 6)
{
    const auto W = (float) ManualWindow::width, H = (float) ManualWindow::height;
    return juce::Rectangle<float> (r.x * W, r.y * H, r.w * W, r.h * H).getSmallestIntegerContainer().expanded (surround);
}

/** The screen: the values, the displays and the width strip; the selector printed under it is
    too close for more of a surround. */
const Area screen = devicePart (artwork::layout::screen, 3);

/** The screen with the buttons under it that choose its view. */
const Area screenAndViews = screen.getUnion (layout.eqViewButton.expanded (0, 8));

/** The six knobs on the left, in their frames with their captions. */
const Area leftKnobs = devicePart (artwork::layout::leftColumn);

/** Power, the six buttons under it and the Blend knobs on the right. */
const Area rightSide = devicePart (artwork::layout::rightColumn);

/** The screen with the buttons and knobs on its right. */
const Area screenAndRightSide = screen.getUnion (rightSide);

/** The theme panel's six buttons, over the dimmed window round them. */
const Area themePanelButtons = layout.themeSettings.withHeight (250).expanded (16);

const ThemeColours otherColours { juce::Colour (0xffff9a1f), juce::Colour (0xffd86bff), juce::Colour (0xfff2e85a) };

juce::Image whole (const ManualWindow::Settings& settings = {}) { return ManualWindow (settings).picture(); }

juce::Image part (Area area, const ManualWindow::Settings& settings = {}) { return ManualWindow (settings).picture (area); }

/** Two pictures side by side, with a black gap between them. */
juce::Image sideBySide (const juce::Image& left, const juce::Image& right)
{
    constexpr int gap = 12;
    juce::Image both (juce::Image::RGB, left.getWidth() + gap + right.getWidth(), juce::jmax (left.getHeight(), right.getHeight()), true);
    juce::Graphics g (both);
    g.fillAll (juce::Colours::black);
    g.drawImageAt (left, 0, 0);
    g.drawImageAt (right, left.getWidth() + gap, 0);
    return both;
}

juce::Image eqView (const ManualWindow::Settings& settings, std::optional<ThemeColours> theme = {})
{
    ManualWindow window (settings, theme);
    window.panel().buttonClicked (&window.panel().eqViewButton);
    return window.picture (screenAndViews);
}

void shapedFilters (VantoroAudioProcessor& p)
{
    p.HighPass = 300.0f;
    p.LowPass = 6000.0f;
}

void freeTime (VantoroAudioProcessor& p)
{
    p.InBpmMode = false;
    p.Time = 0.375f;
}

void pingPong (VantoroAudioProcessor& p) { p.PingPong = true; }

void pingPongLeftMuted (VantoroAudioProcessor& p)
{
    p.PingPong = true;
    p.LeftMuted = true;
}

/** The echoes with ping-pong and the filter curve, in the theme's colours. */
juce::Image otherColoursSideBySide()
{
    return sideBySide (ManualWindow (pingPong, otherColours).picture (screenAndViews), eqView (shapedFilters, otherColours));
}

juce::Image filterCurveFadingIn()
{
    ManualWindow window;
    auto& panel = window.panel();
    // Half way through the fade, as a user sees it a moment after taking the knob.
    panel.sliderDragStarted (&panel.lowPassKnob);
    panel.lowPassKnob.setValue (4000.0, juce::sendNotificationSync);
    window.tick (4);
    return window.picture (screenAndViews);
}

juce::Image themePanel()
{
    ManualWindow window;
    window.panel().menuBar.openPreferencesCallback();
    return window.picture (themePanelButtons);
}

juce::Image keyboardFocus()
{
    ManualWindow window;
    // From the window's own focus, Tab goes to Level, then Feedback.
    for (int presses = 0; presses < 2; ++presses)
        if (! window.press (juce::KeyPress::tabKey))
            return {};
    return window.picture (leftKnobs);
}

std::vector<ManualPicture> factoryPresetPictures()
{
    std::vector<ManualPicture> pictures;
    for (const auto& preset : FactoryPresets::make())
    {
        const auto loaded = [preset] (VantoroAudioProcessor& p) { applyPresetSettings (p, preset); };
        pictures.push_back ({ "preset-" + presetFileStem (preset.name), [loaded] { return part (screen, loaded); } });
    }
    return pictures;
}
} // namespace

std::vector<ManualPicture> manualPictures()
{
    std::vector<ManualPicture> pictures {
        { "window", [] { return whole(); } },
        { "knobs", [] { return part (leftKnobs); } },
        { "right-side", [] { return part (rightSide); } },
        { "tempo-sync", [] { return part (screenAndRightSide); } },
        { "free-time", [] { return part (screenAndRightSide, freeTime); } },
        { "eq-view", [] { return eqView (shapedFilters); } },
        { "filter-curve-fading-in", filterCurveFadingIn },
        { "ping-pong-mute-left", [] { return part (screenAndRightSide, pingPongLeftMuted); } },
        { "theme-panel", themePanel },
        { "other-colours", otherColoursSideBySide },
        { "keyboard-focus", keyboardFocus },
    };

    for (auto& picture : factoryPresetPictures())
        pictures.push_back (std::move (picture));
    return pictures;
}

juce::String presetFileStem (const juce::String& presetName) { return presetName.toLowerCase().replaceCharacter (' ', '-'); }
