// The main panel's construction, layout and visibility. What the controls do when used is in
// AppGUIControls.cpp, the per-tick animation in AppGUIAnimation.cpp.

#include "editor/AppGUI.h"

#include "editor/BackdropImage.h"
#include "editor/KnobRanges.h"
#include "editor/PanelLayout.h"

#include <cmath>

namespace
{
const juce::Colour labelTextColour { 0xffdcdcdc };
// The cutoff knobs turn half way at 500 Hz, close to where their picture shows the middle.
constexpr double cutoffMidPoint = 500.0;

/** The address as the panel prints it: without the scheme, as on the maker's printed matter. */
juce::String websiteText() { return juce::String (VANTORO_COMPANY_WEBSITE).fromFirstOccurrenceOf ("://", false, false); }

/** A setting as a value of the Width display; a NaN one shows full width (the display keeps
    every other value to its range itself). */
float widthShown (float width) { return std::isnan (width) ? 1.0f : width; }

/** The folder of the user's own files: the one given, or the user's real one. */
juce::File userFilesFolder (const juce::File& given, const juce::String& productName)
{
    return given != juce::File() ? given : PresetFolder::userFilesLocation (productName);
}

void setFontIfChanged (juce::Label& label, float height)
{
    const juce::Font font (height);
    if (label.getFont() != font)
        label.setFont (font);
}
} // namespace

AppGUI::AppGUI (VantoroAudioProcessor& p, const juce::File& userFolder)
    : processor (p)
    , panelFace (p)
    , eqDisplay (p)
    , echoDisplay (p)
    , eqOverlay (p)
    , echoOverlay (p)
    , themeSettings (ThemeFile (userFilesFolder (userFolder, p.getName()).getChildFile (ThemeFile::fileName)))
    , menuBar (p, PresetFolder::within (userFilesFolder (userFolder, p.getName())))
    , websiteLink (websiteText(), juce::URL (VANTORO_COMPANY_WEBSITE))
{
    panelFace.updateParameters();
    widthDisplay.widthValue = widthShown (processor.Width.load());
    bpmModeShown = processor.InBpmMode.load();

    noteSelectButton.onClick = [this] { showNoteMenu(); };
    noteSelectButton.setMouseCursor (juce::MouseCursor::PointingHandCursor);

    for (auto* hotspot : { &powerButton, &bpmModeButton, &msModeButton, &muteLeftButton, &muteRightButton, &clearButton,
                           &pingPongButton, &delayViewButton, &eqViewButton })
    {
        hotspot->setMouseCursor (juce::MouseCursor::PointingHandCursor);
        hotspot->addListener (this);
    }

    // On the link itself rather than on the shared default look, which other windows use too.
    websiteLink.setColour (juce::HyperlinkButton::textColourId, floorImage.palette[1]);

    setUpCaptions();
    setUpKnobs();
    describeControls();

    menuBar.productName = processor.getName();
    menuBar.loadPresetCallback = [this] (DelayPreset preset) { applyPreset (preset); };
    setOpenPreferencesCallback();
    setThemeCancelCallback();
    setThemeSaveCallback();
    applyTheme (themeSettings.getColours());

    // The floor and the device picture never change between frames: they are drawn once per size
    // into one opaque image. The displays fill their whole area, so what lies beneath one (another
    // display, or the backdrop) is not drawn. Every frame looks the same as without these.
    effectBaseImage.setCachedComponentImage (new BackdropImage (floorImage, effectBaseImage));
    for (auto* opaque : std::initializer_list<juce::Component*> { &effectBaseImage, &eqDisplay, &echoDisplay, &widthDisplay })
        opaque->setOpaque (true);

    addChildrenInStackingOrder();
    applyOpeningVisibility();
}

AppGUI::~AppGUI()
{
    if (openNoteMenu != nullptr)
        openNoteMenu->exitModalState (0);

    for (auto knobAndLook : knobsWithLooks())
        knobAndLook.first->setLookAndFeel (nullptr);

    for (auto* label : { &levelValueLabel, &feedbackValueLabel, &highPassValueLabel, &lowPassValueLabel, &leftLevelValueLabel,
                         &rightLevelValueLabel, &widthValueLabel, &timeValueLabel })
        label->setLookAndFeel (nullptr);
}

void AppGUI::paint (juce::Graphics&) {}

std::array<std::pair<KnobSlider*, KnobImage*>, 9> AppGUI::knobsWithLooks()
{
    return { { { &levelKnob, &levelLook }, { &lowPassKnob, &lowPassLook }, { &highPassKnob, &highPassLook },
               { &leftLevelKnob, &leftLevelLook }, { &rightLevelKnob, &rightLevelLook }, { &feedbackKnob, &feedbackLook },
               { &timeKnob, &timeLook }, { &noteKnob, &noteLook }, { &widthKnob, &widthLook } } };
}

void AppGUI::setUpCaptions()
{
    const std::pair<juce::Label*, const char*> captions[] = {
        { &levelCaption, "Level: " }, { &feedbackCaption, "Feedback: " }, { &lowPassCaption, "LP: " }, { &highPassCaption, "HP: " }
    };

    for (auto [caption, text] : captions)
    {
        caption->setText (text, juce::dontSendNotification);
        caption->setEditable (false, false, false);
        caption->setColour (juce::Label::textColourId, labelTextColour);
    }
}

void AppGUI::setUpKnobs()
{
    // Each knob: the look's range first, then the slider's, then its value and picture. The value
    // is set with the default asynchronous notification and the panel listens from just after,
    // so a knob whose value moved off its range's low end reports once, shortly after opening.
    const auto setUp = [this] (juce::Slider& knob, KnobImage& look, float lookMinimum, float lookMaximum, const KnobRange& range,
                               double value)
    {
        knob.setSliderStyle (juce::Slider::RotaryVerticalDrag);
        knob.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        knob.setMouseCursor (juce::MouseCursor::PointingHandCursor);
        look.minValue = lookMinimum;
        look.maxValue = lookMaximum;
        knob.setLookAndFeel (&look);
        knob.setRange (range.minimum, range.maximum, range.interval);
        if (isCutoffKnob (knob))
            knob.setSkewFactorFromMidPoint (cutoffMidPoint);
        // Snapped first, so a damaged setting (NaN) lands on the range's low end.
        knob.setValue (range.snap (value));
        look.updateImage (pictureValueOf (knob));
        knob.addListener (this);
    };

    setUp (levelKnob, levelLook, 0.0f, 10.0f, KnobRanges::level, processor.Level.load() * 10.0);
    setUpValueLabel (levelValueLabel, levelKnob, juce::Justification::centredLeft);
    setUp (highPassKnob, highPassLook, 0.0f, 10.0f, KnobRanges::cutoff, processor.HighPass.load());
    setUpValueLabel (highPassValueLabel, highPassKnob, juce::Justification::centredLeft);
    setUp (lowPassKnob, lowPassLook, 0.0f, 10.0f, KnobRanges::cutoff, processor.LowPass.load());
    setUpValueLabel (lowPassValueLabel, lowPassKnob, juce::Justification::centredLeft);
    setUp (leftLevelKnob, leftLevelLook, 0.0f, 10.0f, KnobRanges::sideLevel, processor.LeftLevel.load() * 10.0);
    setUpValueLabel (leftLevelValueLabel, leftLevelKnob, juce::Justification::left);
    setUp (rightLevelKnob, rightLevelLook, 0.0f, 10.0f, KnobRanges::sideLevel, processor.RightLevel.load() * 10.0);
    setUpValueLabel (rightLevelValueLabel, rightLevelKnob, juce::Justification::left);
    setUp (widthKnob, widthLook, 0.0f, 10.0f, KnobRanges::width, processor.Width.load() * 10.0);
    setUpValueLabel (widthValueLabel, widthKnob, juce::Justification::left);
    setUp (feedbackKnob, feedbackLook, 0.0f, 10.0f, KnobRanges::feedback, processor.Feedback.load() * 10.0);
    setUpValueLabel (feedbackValueLabel, feedbackKnob, juce::Justification::left);
    setUp (timeKnob, timeLook, 1.0f, 1000.0f, KnobRanges::delayTime, processor.Time.load() * 1000.0);
    setUpValueLabel (timeValueLabel, timeKnob, juce::Justification::left);
    timeValueLabel.setText (timeValueLabel.getText() + " ms", juce::dontSendNotification);
    setUp (noteKnob, noteLook, 0.0f, 6.0f, KnobRanges::note, processor.BpmKnobSelection.load());

    installTypedValueActions();
}

void AppGUI::setUpValueLabel (juce::Label& label, const juce::Slider& knob, juce::Justification justification)
{
    label.setText (juce::String (knob.getValue()), juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, labelTextColour);
    label.setEditable (true, false, false);
    label.setJustificationType (justification);
    label.setLookAndFeel (&textBoxLook);
}

void AppGUI::addChildrenInStackingOrder()
{
    const std::initializer_list<juce::Component*> stackingOrder {
        &floorImage, &effectBaseImage, &panelFace,
        &eqDisplay, &echoDisplay, &eqOverlay, &echoOverlay, &widthDisplay,
        &levelKnob, &lowPassKnob, &highPassKnob, &leftLevelKnob, &rightLevelKnob, &widthKnob,
        &powerButton, &websiteLink,
        &bpmModeButton, &msModeButton, &muteLeftButton, &muteRightButton, &clearButton, &pingPongButton, &eqViewButton, &delayViewButton,
        &timeKnob, &noteKnob, &feedbackKnob,
        &timeValueLabel, &levelCaption, &feedbackCaption, &highPassCaption, &lowPassCaption, &levelValueLabel, &feedbackValueLabel,
        &lowPassValueLabel, &highPassValueLabel, &leftLevelValueLabel, &rightLevelValueLabel, &widthValueLabel,
        &noteSelectButton,
        // Over every control, so that the open theme panel is neither covered nor clicked through
        // by the labels that share its corner of the window; only the menu bar stays above.
        &darkLayer, &themeSettings,
        &menuBar
    };

    for (auto* child : stackingOrder)
        addAndMakeVisible (child);
}

void AppGUI::applyOpeningVisibility()
{
    darkLayer.setVisible (false);
    themeSettings.setVisible (false);

    showTimeControlsFor (processor.InBpmMode.load());

    if (! processor.EffectOn.load())
    {
        for (auto* hidden : std::initializer_list<juce::Component*> {
                 &echoDisplay, &widthDisplay, &levelCaption, &feedbackCaption, &highPassCaption, &lowPassCaption, &levelValueLabel,
                 &feedbackValueLabel, &highPassValueLabel, &lowPassValueLabel, &leftLevelValueLabel, &rightLevelValueLabel,
                 &widthValueLabel, &timeValueLabel })
            hidden->setVisible (false);
    }

    // The Delay view is selected; the overlays stay visible at opacity 0 until a drag fades them in.
    eqDisplay.setVisible (false);
    eqOverlay.setAlpha (eqOverlayAlpha);
    echoOverlay.setAlpha (echoOverlayAlpha);
}

void AppGUI::showTimeControlsFor (bool tempoSync)
{
    noteKnob.setVisible (tempoSync);
    noteSelectButton.setVisible (tempoSync);
    timeKnob.setVisible (! tempoSync);
    timeValueLabel.setVisible (! tempoSync);
}

void AppGUI::setOpenPreferencesCallback()
{
    menuBar.openPreferencesCallback = [this]
    {
        darkLayer.setVisible (true);
        themeSettings.setVisible (true);
        // A keyboard user goes on from the panel's first button.
        if (hasKeyboardFocus (true))
            themeSettings.leftColourButton.grabKeyboardFocus();
    };
}

void AppGUI::setThemeCancelCallback()
{
    themeSettings.cancelCallback = [this] { closeThemePanel(); };
}

void AppGUI::setThemeSaveCallback()
{
    themeSettings.saveCallback = [this] (const ThemeColours& colours)
    {
        applyTheme (colours);
        closeThemePanel();
    };
}

void AppGUI::closeThemePanel()
{
    const auto hadFocus = themeSettings.hasKeyboardFocus (true);
    darkLayer.setVisible (false);
    themeSettings.setVisible (false);
    // Back to the panel, so the next Tab starts from the first knob again.
    if (hadFocus)
        grabKeyboardFocus();
}

void AppGUI::applyTheme (const ThemeColours& colours)
{
    for (auto* echoes : { &echoDisplay, &echoOverlay })
        echoes->setColours (colours.left, colours.right);
    for (auto* filter : { &eqDisplay, &eqOverlay })
        filter->setCurveColour (colours.eq);
}

void AppGUI::resized()
{
    const auto layout = PanelLayout::forSize (getWidth(), getHeight());

    for (auto* whole : std::initializer_list<juce::Component*> { &floorImage, &effectBaseImage, &panelFace, &darkLayer })
        whole->setBounds (layout.whole);
    for (auto* display : std::initializer_list<juce::Component*> { &eqDisplay, &echoDisplay, &eqOverlay, &echoOverlay })
        display->setBounds (layout.displays);
    widthDisplay.setBounds (layout.widthDisplay);

    levelKnob.setBounds (layout.levelKnob);
    feedbackKnob.setBounds (layout.feedbackKnob);
    timeKnob.setBounds (layout.timeKnob);
    noteKnob.setBounds (layout.timeKnob);
    widthKnob.setBounds (layout.widthKnob);
    highPassKnob.setBounds (layout.highPassKnob);
    lowPassKnob.setBounds (layout.lowPassKnob);
    leftLevelKnob.setBounds (layout.leftLevelKnob);
    rightLevelKnob.setBounds (layout.rightLevelKnob);

    powerButton.setBounds (layout.powerButton);
    bpmModeButton.setBounds (layout.bpmModeButton);
    msModeButton.setBounds (layout.msModeButton);
    clearButton.setBounds (layout.clearButton);
    pingPongButton.setBounds (layout.pingPongButton);
    muteLeftButton.setBounds (layout.muteLeftButton);
    muteRightButton.setBounds (layout.muteRightButton);
    delayViewButton.setBounds (layout.delayViewButton);
    eqViewButton.setBounds (layout.eqViewButton);
    noteSelectButton.setBounds (layout.noteSelectButton);

    levelCaption.setBounds (layout.levelCaption);
    feedbackCaption.setBounds (layout.feedbackCaption);
    highPassCaption.setBounds (layout.highPassCaption);
    lowPassCaption.setBounds (layout.lowPassCaption);
    levelValueLabel.setBounds (layout.levelValueLabel);
    feedbackValueLabel.setBounds (layout.feedbackValueLabel);
    highPassValueLabel.setBounds (layout.highPassValueLabel);
    lowPassValueLabel.setBounds (layout.lowPassValueLabel);
    leftLevelValueLabel.setBounds (layout.leftLevelValueLabel);
    rightLevelValueLabel.setBounds (layout.rightLevelValueLabel);
    widthValueLabel.setBounds (layout.widthValueLabel);
    timeValueLabel.setBounds (layout.timeValueLabel);

    websiteLink.setBounds (layout.websiteLink);
    themeSettings.setBounds (layout.themeSettings);
    menuBar.setBounds (layout.menuBar);

    websiteLink.setFont (juce::Font ("Arial", layout.linkFontHeight, juce::Font::plain), false, juce::Justification::centredTop);

    for (auto* label : std::initializer_list<juce::Label*> { &levelCaption, &feedbackCaption, &levelValueLabel, &feedbackValueLabel, &timeValueLabel })
        setFontIfChanged (*label, layout.largeFontHeight);
    for (auto* label : std::initializer_list<juce::Label*> { &highPassCaption, &lowPassCaption, &highPassValueLabel, &lowPassValueLabel,
                                                             &leftLevelValueLabel, &rightLevelValueLabel, &widthValueLabel })
        setFontIfChanged (*label, layout.smallFontHeight);

    repaint();
}
