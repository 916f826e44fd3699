#pragma once

#include "editor/AppGUI.h"
#include "editor/HostKeyboard.h"
#include "editor/StateChangeNotifier.h"
#include "engine/PluginProcessor.h"

#include <optional>

/** The plug-in window: sized to the screen, resizable at a fixed aspect ratio, filled by the
    main panel, whose animation it drives 60 times a second. */
class VantoroAudioProcessorEditor : public juce::AudioProcessorEditor
    , public juce::Slider::Listener
    , public juce::Button::Listener
    , public juce::Timer
{
public:
    /** userFolder: the folder of the user's presets and theme, as AppGUI takes it; none means
        the user's own. */
    explicit VantoroAudioProcessorEditor (VantoroAudioProcessor&, const juce::File& userFolder = {});
    ~VantoroAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;
    void sliderValueChanged (juce::Slider*) override;

    /** Repaints after a host tempo change, steps the panel's animation, tells the host when the
        settings changed, and keeps the keyboard with the host where nothing here uses it. */
    void timerCallback() override;

    struct Size
    {
        float width, height;
    };

    /** The window's first size, for a primary display whose user area (the screen without the
        system's bars) is this many pixels high: half that height, at the window's aspect ratio,
        once that is more than 300 pixels; otherwise, or without a display, 712.8 x 349.47. */
    static Size firstSizeFor (std::optional<float> userAreaHeight);
    static constexpr Size fallbackSize { 712.8f, 349.47f };

    static constexpr double MainAspectRatio = 2.0396602153778076;
    static constexpr std::int32_t FrameRateHz = 60;

private:
    VantoroAudioProcessor& processor;
    // Before the panel, so that it goes after it: its last check sees every change the panel made.
    StateChangeNotifier stateChangeNotifier { processor };

public:
    AppGUI appGUI;
    float MainWidth = fallbackSize.width;
    float MainHeight = fallbackSize.height;

    static constexpr int tooltipDelayMs = 600;

    /** Shows what a knob or click area does, and a knob's value, when the mouse rests on it.
        A child of the window, always on top of the panel, as a plug-in's tooltips must be. */
    juce::TooltipWindow tooltipWindow { this, tooltipDelayMs };

private:
    // Last: it watches the window and everything in it.
    HostKeyboard hostKeyboard;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VantoroAudioProcessorEditor)
};
