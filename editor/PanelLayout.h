#pragma once

#include <juce_graphics/juce_graphics.h>

/** Where every child of the main panel goes at a given panel size, and the fonts that follow the
    height. Each bound is a fixed fraction of the width W and height H, truncated to whole pixels;
    most products are formed in double precision, a few (named in the source) in single precision,
    which can land one pixel apart. */
struct PanelLayout
{
    static PanelLayout forSize (int width, int height);

    juce::Rectangle<int> whole; // floor, device picture, panel face, dimming layer
    juce::Rectangle<int> displays; // both displays and both overlays
    juce::Rectangle<int> widthDisplay;

    juce::Rectangle<int> levelKnob, feedbackKnob, timeKnob, widthKnob, highPassKnob, lowPassKnob, leftLevelKnob, rightLevelKnob;

    juce::Rectangle<int> powerButton, bpmModeButton, msModeButton, clearButton, pingPongButton, muteLeftButton, muteRightButton;
    juce::Rectangle<int> delayViewButton, eqViewButton, noteSelectButton;

    juce::Rectangle<int> levelCaption, feedbackCaption, highPassCaption, lowPassCaption;
    juce::Rectangle<int> levelValueLabel, feedbackValueLabel, highPassValueLabel, lowPassValueLabel;
    juce::Rectangle<int> leftLevelValueLabel, rightLevelValueLabel, widthValueLabel, timeValueLabel;

    juce::Rectangle<int> websiteLink, themeSettings, menuBar;

    float largeFontHeight; // level and feedback labels, time label
    float smallFontHeight; // cutoff labels, side levels, width
    float linkFontHeight;
};
