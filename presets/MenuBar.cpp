#include "presets/MenuBar.h"

MenuBar::MenuBar (VantoroAudioProcessor& p)
    : processor (p)
{
    presetsButton.setLookAndFeel (&buttonLook);
    presetsButton.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    settingsButton.setLookAndFeel (&buttonLook);

    addAndMakeVisible (background);
    addAndMakeVisible (presetsButton);
    addAndMakeVisible (settingsButton);
}

MenuBar::~MenuBar()
{
    presetsButton.setLookAndFeel (nullptr);
    settingsButton.setLookAndFeel (nullptr);
}

void MenuBar::resized()
{
    const auto W = getWidth();
    const auto H = getHeight();
    background.setBounds (0, 0, W, H);
    presetsButton.setBounds ((int) (0.05 * W), 0, (int) (0.07 * W), H);
    settingsButton.setBounds ((int) (0.135 * W), 0, (int) (0.1 * W), H);
}
