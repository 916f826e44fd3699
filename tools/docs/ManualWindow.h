#pragma once

#include "support/TemporaryFolder.h"

#include "editor/PanelLayout.h"
#include "editor/PluginEditor.h"
#include "themes/ThemeColours.h"

#include <functional>
#include <memory>
#include <optional>

/** A new Vantoro window as the manual shows it: at the size it first opens on a 1920 x 1080
    screen, in a host playing 120 bpm in 4/4, with presets and a theme of its own rather than the
    user's, and with its animation held and the width strip's sparks at fixed places, so that
    every rendering of it gives the same picture. */
class ManualWindow
{
public:
    using Settings = std::function<void (VantoroAudioProcessor&)>;

    /** Opens the window on the settings, in the theme's colours if one is given. */
    explicit ManualWindow (const Settings& = {}, std::optional<ThemeColours> theme = {});
    ~ManualWindow();

    AppGUI& panel() { return editor->appGUI; }

    /** Steps the window's animation, as its timer would. */
    void tick (int times = 1);

    /** Presses a key in the window as the keyboard does; the first press puts the window on the
        screen with the keyboard focus, as a host shows it. False if it never got the focus. */
    bool press (int keyCode);

    /** The whole window, or one area of it, as opaque pixels. */
    juce::Image picture() const;
    juce::Image picture (juce::Rectangle<int> area) const;

    static constexpr int width = 1101, height = 540;
    static inline const PanelLayout layout = PanelLayout::forSize (width, height);

private:
    void placeSparks();

    testsupport::TemporaryFolder userFiles;
    VantoroAudioProcessor processor;
    std::unique_ptr<VantoroAudioProcessorEditor> editor;
};
