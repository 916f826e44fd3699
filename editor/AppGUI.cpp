// The main panel's construction, layout and visibility. What the controls do when used is in
// AppGUIControls.cpp, the per-tick animation in AppGUIAnimation.cpp.

#include "editor/AppGUI.h"

#include "editor/BackdropImage.h"
#include "editor/PanelLayout.h"

namespace
{
const juce::Colour labelTextColour { 0xffdcdcdc };
// The cutoff knobs turn half way at 500 Hz, close to where their picture shows the middle.
constexpr double cutoffMidPoint = 500.0;

/** The address as the panel prints it: without the scheme, as on the maker's printed matter. */
juce::String websiteText() { return juce::String (VANTORO_COMPANY_WEBSITE).fromFirstOccurrenceOf ("://", false, false); }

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
    , restoredStatesShown (p.restoredStateCount())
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
    // As the setting is: the strip draws a damaged one (NaN) as the width knob shows it, at 0.
    widthDisplay.widthValue = processor.Width.load();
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
    // Closed as JUCE's PopupMenu::dismissAllActiveMenus closes a menu: its window lives on until
    // the next message-loop pass, so it lets go of the look that dies with the panel, and hides.
    if (auto* menuWindow = openNoteMenu.getComponent())
    {
        menuWindow->setLookAndFeel (nullptr);
        menuWindow->exitModalState (0);
        menuWindow->setVisible (false);
    }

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

std::array<AppGUI::KnobSetting, 9> AppGUI::knobSettings()
{
    using namespace KnobRanges;

    return { {
        { levelKnob, levelLook, level, &levelValueLabel, processor.Level.load() * 10.0 },
        { highPassKnob, highPassLook, cutoff, &highPassValueLabel, processor.HighPass.load() },
        { lowPassKnob, lowPassLook, cutoff, &lowPassValueLabel, processor.LowPass.load() },
        { leftLevelKnob, leftLevelLook, sideLevel, &leftLevelValueLabel, processor.LeftLevel.load() * 10.0 },
        { rightLevelKnob, rightLevelLook, sideLevel, &rightLevelValueLabel, processor.RightLevel.load() * 10.0 },
        { widthKnob, widthLook, width, &widthValueLabel, processor.Width.load() * 10.0 },
        { feedbackKnob, feedbackLook, feedback, &feedbackValueLabel, processor.Feedback.load() * 10.0 },
        { timeKnob, timeLook, delayTime, &timeValueLabel, processor.Time.load() * 1000.0 },
        { noteKnob, noteLook, note, nullptr, (double) processor.BpmKnobSelection.load() },
    } };
}

void AppGUI::setUpKnobs()
{
    // Each knob: the look's range first, then the slider's; the values follow, all at once.
    for (const auto& setting : knobSettings())
    {
        auto& knob = setting.knob;
        knob.setSliderStyle (juce::Slider::RotaryVerticalDrag);
        knob.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        knob.setMouseCursor (juce::MouseCursor::PointingHandCursor);
        // The cutoff pictures run 0 ... 10 over the two logarithmic halves; the others as the knob.
        setting.look.minValue = isCutoffKnob (knob) ? 0.0f : (float) setting.range.minimum;
        setting.look.maxValue = isCutoffKnob (knob) ? 10.0f : (float) setting.range.maximum;
        knob.setLookAndFeel (&setting.look);
        knob.setRange (setting.range.minimum, setting.range.maximum, setting.range.interval);
        if (isCutoffKnob (knob))
            knob.setSkewFactorFromMidPoint (cutoffMidPoint);
        knob.addListener (this);

        if (setting.label != nullptr)
            setUpValueLabel (*setting.label, knob);
    }

    showKnobSettings();
    installTypedValueActions();
}

void AppGUI::showKnobSettings()
{
    for (const auto& setting : knobSettings())
    {
        // Snapped, so a damaged setting (NaN) lands on the range's low end; not reported, so the
        // snapping never alters the setting.
        setting.knob.setValue (setting.range.snap (setting.value), juce::dontSendNotification);
        setting.look.updateImage (pictureValueOf (setting.knob));
        if (setting.label != nullptr)
            setting.label->setText (openingText (setting), juce::dontSendNotification);
    }
}

void AppGUI::setUpValueLabel (juce::Label& label, const juce::Slider& knob)
{
    // The labels beside a caption line up with it, centred-left; the others sit left.
    const auto besideCaption = &label == &levelValueLabel || isCutoffKnob (knob);

    label.setColour (juce::Label::textColourId, labelTextColour);
    label.setEditable (true, false, false);
    label.setJustificationType (besideCaption ? juce::Justification::centredLeft : juce::Justification::left);
    label.setLookAndFeel (&textBoxLook);
}

juce::String AppGUI::plainText (const juce::Slider& knob) const
{
    return juce::String (knob.getValue()) + (&knob == &timeKnob ? " ms" : "");
}

juce::String AppGUI::openingText (const KnobSetting& setting) const
{
    // The text a knob's report writes for a knob off its range's low end; the plain number for
    // one at its low end, as the unit's labels have always shown it there.
    return setting.knob.getValue() != setting.range.minimum ? reportedText (setting.knob) : plainText (setting.knob);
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

    // The Delay view is selected; the overlays stay visible at opacity 0 until a drag fades them in.
    showControlsForSettings();
    eqOverlay.setAlpha (eqOverlayAlpha);
    echoOverlay.setAlpha (echoOverlayAlpha);
}

void AppGUI::showControlsForSettings()
{
    const auto effectOn = processor.EffectOn.load();

    // Switched off, the unit shows the Delay view again, as its power switch does.
    if (! effectOn)
    {
        delayViewSelected = true;
        panelFace.delayDisplaySelected = true;
        panelFace.eqDisplaySelected = false;
    }

    showTimeControlsFor (bpmModeShown);
    timeValueLabel.setVisible (effectOn && ! bpmModeShown);

    for (auto* shownWhenOn : std::initializer_list<juce::Component*> {
             &widthDisplay, &levelCaption, &feedbackCaption, &highPassCaption, &lowPassCaption, &levelValueLabel, &feedbackValueLabel,
             &highPassValueLabel, &lowPassValueLabel, &leftLevelValueLabel, &rightLevelValueLabel, &widthValueLabel })
        shownWhenOn->setVisible (effectOn);

    echoDisplay.setVisible (effectOn && delayViewSelected);
    eqDisplay.setVisible (effectOn && ! delayViewSelected);
    eqOverlay.setVisible (true);
    echoOverlay.setVisible (true);
}

void AppGUI::showRestoredState()
{
    // What was being typed belonged to the settings the host replaced.
    for (const auto& setting : knobSettings())
        if (setting.label != nullptr)
            setting.label->hideEditor (true);

    bpmModeShown = processor.InBpmMode.load();
    widthDisplay.widthValue = processor.Width.load();
    showKnobSettings();
    knobValuesFromRestoredState.clear();
    for (const auto& setting : knobSettings())
        knobValuesFromRestoredState[&setting.knob] = setting.knob.getValue();

    echoDisplay.updateData();
    echoOverlay.updateData();
    showControlsForSettings();
    repaint();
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
