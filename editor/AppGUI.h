#pragma once

#include "displays/DelayDrawing.h"
#include "displays/Drawing.h"
#include "displays/EQDrawing.h"
#include "displays/WidthDrawing.h"
#include "editor/ClickFocusGuard.h"
#include "editor/DarkLayer.h"
#include "editor/EffectBaseImage.h"
#include "editor/FloorImage.h"
#include "editor/HotspotButton.h"
#include "editor/KnobImage.h"
#include "editor/KnobRanges.h"
#include "editor/KnobSlider.h"
#include "editor/MenuLookAndFeel.h"
#include "editor/TextBoxLF.h"
#include "editor/ValueLabel.h"
#include "engine/PluginProcessor.h"
#include "presets/DelayPreset.h"
#include "presets/MenuBar.h"
#include "themes/ThemeSettingsComponent.h"

#include <map>

/** The main panel: the device picture with its knobs, click areas, value labels and displays,
    the menu bar and the theme panel. It edits the processor's settings directly.

    The children are public so that the editor's tests can drive the panel the way a user does
    (through the knobs, labels and click areas) and read back what it shows. */
class AppGUI : public juce::Component, public juce::Slider::Listener, public juce::Button::Listener
{
public:
    /** userFolder holds the user's own files, the preset folder and the theme; none means the
        user's own, application data / "Velmora" / product name. Tests give a temporary one. */
    explicit AppGUI (VantoroAudioProcessor&, const juce::File& userFolder = {});
    ~AppGUI() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;

    /** One step, 60 times a second: shows a state the host restored since the last step, steps
        the overlay fades and the sparks, and repaints what moved. Everything else repaints when
        it changes, so an idle window repaints only the width strip. */
    void frameUpdate();

    /** Applies a loaded preset to the settings, the knobs and the time controls. */
    void applyPreset (const DelayPreset&);

    /** The note-division menu: one item per note value, each setting the tempo knob. */
    juce::PopupMenu createNoteMenu();

    /** Lets the menu bar's "Colors and Themes" open the theme panel over the dimmed window. */
    void setOpenPreferencesCallback();

    /** Lets the theme panel's "Cancel" close it again. */
    void setThemeCancelCallback();

    /** Lets the theme panel's "Save" recolour the displays, then close the panel. */
    void setThemeSaveCallback();

    /** Recolours the echo and filter displays and their overlays. */
    void applyTheme (const ThemeColours&);

    VantoroAudioProcessor& processor;

private:
    // The processor's count of restored states when the panel last read its settings; read before
    // any setting, so that a state restored while the panel is being built is shown at the next tick.
    std::uint32_t restoredStatesShown;

public:
    /** Held while a loaded preset is applied. */
    juce::CriticalSection panelLock;

    FloorImage floorImage;
    HotspotButton noteSelectButton { "BPM Select" };

    KnobImage levelLook, lowPassLook, highPassLook, feedbackLook, timeLook, noteLook, leftLevelLook, rightLevelLook, widthLook;
    TextBoxLF textBoxLook;

    Drawing panelFace;
    EQDrawing eqDisplay;
    DelayDrawing echoDisplay;
    EQDrawing eqOverlay; // faded in over the echo display while a cutoff knob is dragged
    DelayDrawing echoOverlay; // faded in over the filter display while a delay knob is dragged
    WidthDrawing widthDisplay;

    KnobSlider levelKnob, lowPassKnob, highPassKnob, leftLevelKnob, rightLevelKnob, feedbackKnob, timeKnob, noteKnob, widthKnob;

    HotspotButton bpmModeButton { "bpm" }, msModeButton { "ms" }, muteLeftButton { "L" }, muteRightButton { "R" },
        clearButton { "clear" }, pingPongButton { "png png" }, delayViewButton { "Delay" }, eqViewButton { "EQ" };

    ValueLabel levelValueLabel;
    juce::Label levelCaption;
    ValueLabel feedbackValueLabel;
    juce::Label feedbackCaption, highPassCaption, lowPassCaption;
    ValueLabel highPassValueLabel, lowPassValueLabel, leftLevelValueLabel, rightLevelValueLabel, widthValueLabel;

    /** The panel's own copy of InBpmMode, consulted when the effect is switched back on. */
    bool bpmModeShown = true;

    DarkLayer darkLayer;
    ThemeSettingsComponent themeSettings;
    MenuBar menuBar;
    HotspotButton powerButton { "ON / OFF" };
    ValueLabel timeValueLabel;
    juce::HyperlinkButton websiteLink;
    MenuLookAndFeel menuLook;
    EffectBaseImage effectBaseImage;

    float eqOverlayAlpha = 0.0f;
    float eqOverlayMaxAlpha = 0.9f;
    float echoOverlayAlpha = 0.0f;
    float echoOverlayMaxAlpha = 0.9f;
    float fadeSeconds = 0.15f;
    float frameRate = 60.0f;

    // True while that knob is being dragged.
    bool lowPassDragging = false, highPassDragging = false, timeDragging = false, noteDragging = false, levelDragging = false,
         feedbackDragging = false, widthDragging = false, leftLevelDragging = false, rightLevelDragging = false;

    bool delayViewSelected = true;

private:
    void setUpCaptions();
    void setUpKnobs();
    void setUpValueLabel (juce::Label&, const juce::Slider& knob);
    void installTypedValueActions();
    void addChildrenInStackingOrder();
    void applyOpeningVisibility();
    /** Shows and hides the time controls, the displays and the value labels as the settings call
        for, in the selected view. */
    void showControlsForSettings();
    /** Shows the processor's settings as a newly opened panel would, writing none of them. */
    void showRestoredState();
    /** Every knob, picture and value label as the settings give them, writing no setting. */
    void showKnobSettings();
    void describeControls();

    /** Each knob with the look that draws its picture. */
    std::array<std::pair<KnobSlider*, KnobImage*>, 9> knobsWithLooks();

    /** A knob with its look, its range, its value label (none for the note knob) and the value the
        settings give it, in knob units and not yet snapped. */
    struct KnobSetting
    {
        KnobSlider& knob;
        KnobImage& look;
        const KnobRange& range;
        ValueLabel* label;
        double value;
    };

    /** Every knob with what the settings give it, in the order the panel sets them up. */
    std::array<KnobSetting, 9> knobSettings();

    /** A value label's text as a knob's change report writes it ("45.0 %", "500 hz"). */
    juce::String reportedText (const juce::Slider& knob) const;
    /** A value label's text before its knob reported: the knob's plain number ("500 ms"). */
    juce::String plainText (const juce::Slider& knob) const;
    /** A value label's text as a newly opened panel shows it: the text a knob's report writes once
        the knob is off its range's low end, and the knob's plain number at its low end. */
    juce::String openingText (const KnobSetting&) const;

    bool isCutoffKnob (const juce::Slider&) const;
    float pictureValueOf (const juce::Slider& knob) const;
    void showTimeControlsFor (bool tempoSync);
    void showEffectControls (bool effectOn);
    void selectView (bool delayView);
    void showNoteMenu();
    void chooseNoteDivision (int position);
    void followNoteKnob();
    void settingsChanged();

    void closeThemePanel();

    bool* dragFlagOf (juce::Slider*);
    void advanceSparks();

    // The note menu while it is open: closed with the panel, which owns its look and its actions.
    juce::Component::SafePointer<juce::Component> openNoteMenu;

    // The value each knob was given from a restored state. A change report of that value, still
    // pending from before, stores nothing: the knob's snapping would alter the restored setting.
    std::map<const juce::Slider*, double> knobValuesFromRestoredState;

    // Last: it watches the panel and its children, and stops before they go.
    ClickFocusGuard clickFocusGuard { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AppGUI)
};
