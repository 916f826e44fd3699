// What the main panel's controls do: knob changes, typed values, the click areas, the
// note-division menu and loaded presets. Settings are written straight into the processor;
// the audio thread follows the stored cutoffs and takes clear requests at its next block.

#include "editor/AppGUI.h"

#include "editor/FrequencyPicture.h"
#include "editor/IfAlive.h"
#include "editor/KnobRanges.h"
#include "editor/TypedValue.h"
#include "engine/TempoSync.h"
#include "presets/PresetSettings.h"

#include <cmath>

namespace
{
/** The note table's entry a tempo knob value points at, or -1 when it points at none. */
int notePosition (double knobValue)
{
    return knobValue >= 0.0 && knobValue < (double) noteDivisionTable.size() ? (int) knobValue : -1;
}
} // namespace

bool AppGUI::isCutoffKnob (const juce::Slider& knob) const { return &knob == &highPassKnob || &knob == &lowPassKnob; }

float AppGUI::pictureValueOf (const juce::Slider& knob) const
{
    const auto value = knob.getValue();

    if (isCutoffKnob (knob))
        return frequencyPicturePosition ((float) value);
    if (&knob == &timeKnob)
        return (float) std::round (value);
    return (float) value;
}

void AppGUI::settingsChanged()
{
    echoDisplay.updateData();
    repaint();
}

juce::String AppGUI::reportedText (const juce::Slider& knob) const
{
    const auto v = knob.getValue();

    if (&knob == &levelKnob)
        return juce::String (v, 1);
    if (isCutoffKnob (knob))
        return juce::String (v) + " hz";
    if (&knob == &leftLevelKnob || &knob == &rightLevelKnob || &knob == &widthKnob)
        return juce::String (v * 10.0, 1) + " %";
    if (&knob == &timeKnob)
        return juce::String ((float) v) + " ms";
    return juce::String (v);
}

void AppGUI::sliderValueChanged (juce::Slider* slider)
{
    // A report still pending from before a restored state was shown: the knob shows the restored
    // value, and the setting must stay exactly as restored.
    if (const auto restored = knobValuesFromRestoredState.find (slider); restored != knobValuesFromRestoredState.end())
    {
        const auto unmoved = restored->second == slider->getValue();
        knobValuesFromRestoredState.erase (restored);
        if (unmoved)
            return;
    }

    const auto v = slider->getValue();

    if (slider == &levelKnob)
    {
        processor.Level = (float) (v / 10.0);
        levelLook.updateImage (pictureValueOf (levelKnob));
        levelValueLabel.setText (reportedText (levelKnob), juce::dontSendNotification);
    }
    else if (slider == &highPassKnob)
    {
        processor.HighPass = (float) v;
        highPassLook.updateImage (pictureValueOf (highPassKnob));
        highPassValueLabel.setText (reportedText (highPassKnob), juce::dontSendNotification);
    }
    else if (slider == &lowPassKnob)
    {
        processor.LowPass = (float) v;
        lowPassLook.updateImage (pictureValueOf (lowPassKnob));
        lowPassValueLabel.setText (reportedText (lowPassKnob), juce::dontSendNotification);
    }
    else if (slider == &leftLevelKnob)
    {
        processor.LeftLevel = (float) (v / 10.0);
        leftLevelLook.updateImage (pictureValueOf (leftLevelKnob));
        leftLevelValueLabel.setText (reportedText (leftLevelKnob), juce::dontSendNotification);
    }
    else if (slider == &rightLevelKnob)
    {
        processor.RightLevel = (float) (v / 10.0);
        rightLevelLook.updateImage (pictureValueOf (rightLevelKnob));
        rightLevelValueLabel.setText (reportedText (rightLevelKnob), juce::dontSendNotification);
    }
    else if (slider == &widthKnob)
    {
        processor.Width = (float) (v / 10.0);
        widthDisplay.widthValue = (float) (v / 10.0);
        widthLook.updateImage (pictureValueOf (widthKnob));
        widthValueLabel.setText (reportedText (widthKnob), juce::dontSendNotification);
    }
    else if (slider == &feedbackKnob)
    {
        processor.Feedback = (float) (v / 10.0);
        feedbackLook.updateImage (pictureValueOf (feedbackKnob));
        feedbackValueLabel.setText (reportedText (feedbackKnob), juce::dontSendNotification);
    }
    else if (slider == &timeKnob)
    {
        processor.Time = (float) (v / 1000.0);
        timeLook.updateImage (pictureValueOf (timeKnob));
        timeValueLabel.setText (reportedText (timeKnob), juce::dontSendNotification);
    }
    else if (slider == &noteKnob)
    {
        followNoteKnob();
    }

    settingsChanged();
}

void AppGUI::followNoteKnob()
{
    if (const auto position = notePosition (noteKnob.getValue()); position >= 0)
    {
        processor.BpmKnobSelection = position;
        processor.TimeBPM = noteDivisionTable[(size_t) position].quarterNotes;
    }

    noteLook.updateImage (pictureValueOf (noteKnob));
}

void AppGUI::installTypedValueActions()
{
    // What a number typed into each label means: its range, and what it is divided by to give the
    // knob's value and the setting's. The side levels and the width are typed in percent.
    struct TypedValueRule
    {
        ValueLabel& label;
        KnobSlider& knob;
        KnobImage& look;
        std::atomic<float>& setting;
        float lowest, highest, perKnobUnit, perSettingUnit;
    };

    const TypedValueRule rules[] = {
        { levelValueLabel, levelKnob, levelLook, processor.Level, 0.0f, 10.0f, 1.0f, 10.0f },
        { feedbackValueLabel, feedbackKnob, feedbackLook, processor.Feedback, 0.0f, 10.0f, 1.0f, 10.0f },
        { highPassValueLabel, highPassKnob, highPassLook, processor.HighPass, 20.0f, 20000.0f, 1.0f, 1.0f },
        { lowPassValueLabel, lowPassKnob, lowPassLook, processor.LowPass, 20.0f, 20000.0f, 1.0f, 1.0f },
        { leftLevelValueLabel, leftLevelKnob, leftLevelLook, processor.LeftLevel, 0.0f, 100.0f, 10.0f, 100.0f },
        { rightLevelValueLabel, rightLevelKnob, rightLevelLook, processor.RightLevel, 0.0f, 100.0f, 10.0f, 100.0f },
        { widthValueLabel, widthKnob, widthLook, processor.Width, 0.0f, 100.0f, 10.0f, 100.0f },
        { timeValueLabel, timeKnob, timeLook, processor.Time, 1.0f, 1000.0f, 1.0f, 1000.0f },
    };

    // Each label takes the number typed into it, kept to its range; the knob's change
    // notification then rewrites the label in the knob's own format.
    for (const auto& rule : rules)
    {
        rule.label.onTextChange = [this, rule]
        {
            const auto x = typedValue (rule.label.getText(), rule.lowest, rule.highest);
            const auto knobValue = x / rule.perKnobUnit;
            rule.setting = x / rule.perSettingUnit;
            rule.knob.setValue (knobValue);
            rule.look.updateImage (isCutoffKnob (rule.knob) ? frequencyPicturePosition (knobValue) : knobValue);
            // The right level's label alone shows the typed text with its unit at once.
            if (&rule.label == &rightLevelValueLabel)
                rule.label.setText (rule.label.getText().trim() + " %", juce::dontSendNotification);
            settingsChanged();
        };
    }
}

void AppGUI::buttonClicked (juce::Button* button)
{
    if (button == &powerButton)
    {
        processor.EffectOn = ! processor.EffectOn.load();
        // Either way the echoes start from silence: the audio thread empties the lines at its next block.
        processor.requestDelayLineClear();
        echoDisplay.updateData();
        panelFace.delayDisplaySelected = true;
        panelFace.eqDisplaySelected = false;
        showEffectControls (processor.EffectOn.load());
    }
    else if (button == &bpmModeButton || button == &msModeButton)
    {
        bpmModeShown = button == &bpmModeButton;
        processor.InBpmMode = bpmModeShown;
        showTimeControlsFor (bpmModeShown);
        settingsChanged();
    }
    else if (button == &muteLeftButton)
    {
        processor.LeftMuted = ! processor.LeftMuted.load();
        settingsChanged();
    }
    else if (button == &muteRightButton)
    {
        processor.RightMuted = ! processor.RightMuted.load();
        settingsChanged();
    }
    else if (button == &clearButton)
    {
        processor.requestDelayLineClear();
        settingsChanged();
    }
    else if (button == &pingPongButton)
    {
        processor.PingPong = ! processor.PingPong.load();
        settingsChanged();
    }
    else if (button == &delayViewButton || button == &eqViewButton)
    {
        selectView (button == &delayViewButton);
    }
}

void AppGUI::selectView (bool delayView)
{
    delayViewSelected = delayView;
    eqDisplay.setVisible (! delayView);
    echoDisplay.setVisible (delayView);
    panelFace.delayDisplaySelected = delayView;
    panelFace.eqDisplaySelected = ! delayView;
    echoDisplay.updateData();
    // The panel face lights the chosen view's word.
    repaint();
}

void AppGUI::showEffectControls (bool effectOn)
{
    for (auto* display : std::initializer_list<juce::Component*> { &echoDisplay, &echoOverlay, &eqDisplay, &eqOverlay, &widthDisplay })
        display->setVisible (effectOn);

    delayViewSelected = true;

    for (auto* control : std::initializer_list<juce::Component*> {
             &levelValueLabel, &levelCaption, &feedbackValueLabel, &feedbackCaption, &highPassCaption, &lowPassCaption, &noteSelectButton,
             &highPassValueLabel, &lowPassValueLabel, &rightLevelValueLabel, &leftLevelValueLabel, &widthValueLabel })
        control->setVisible (effectOn);

    // Switched on, the time label follows the time mode; switched off, it goes with the others.
    timeValueLabel.setVisible (effectOn && ! bpmModeShown);
    repaint();
}

juce::PopupMenu AppGUI::createNoteMenu()
{
    juce::PopupMenu menu;
    menu.setLookAndFeel (&menuLook);

    for (int position = 0; position < (int) noteDivisionTable.size(); ++position)
    {
        // The menu can outlive the panel (the window may close while it is open).
        menu.addItem (noteDivisionTable[(size_t) position].label,
                      ifAlive (*this, [position] (AppGUI& panel) { panel.chooseNoteDivision (position); }));
    }

    return menu;
}

void AppGUI::showNoteMenu()
{
    auto& modals = *juce::ModalComponentManager::getInstance();
    const auto modalsBefore = modals.getNumModalComponents();
    createNoteMenu().showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&noteSelectButton));

    // The menu's window is modal from the moment it opens.
    if (modals.getNumModalComponents() > modalsBefore)
        openNoteMenu = modals.getModalComponent (0);
}

void AppGUI::chooseNoteDivision (int position)
{
    processor.BpmKnobSelection = position;
    processor.TimeBPM = noteDivisionTable[(size_t) position].quarterNotes;
    noteKnob.setValue (position);
    noteLook.updateImage ((float) position);
    // Also when the knob stands there already and reports nothing: the panel face shows the note value.
    settingsChanged();
}

void AppGUI::applyPreset (const DelayPreset& preset)
{
    const juce::ScopedLock lock (panelLock);
    using namespace KnobRanges;

    // The settings, exactly as every other way of loading a preset writes them.
    applyPresetSettings (processor, preset);
    bpmModeShown = preset.inBpmMode;

    // The knobs report their changes later, as if turned, and rewrite their labels then. Each value
    // is snapped here as the knob would snap it, so a damaged one (NaN) lands on the low end.
    if (! preset.inBpmMode)
        timeKnob.setValue (delayTime.snap (preset.time));
    levelKnob.setValue (level.snap (preset.level));
    highPassKnob.setValue (cutoff.snap (preset.highPass));
    lowPassKnob.setValue (cutoff.snap (preset.lowPass));
    feedbackKnob.setValue (feedback.snap (preset.feedback));
    leftLevelKnob.setValue (sideLevel.snap (preset.leftLevel));
    rightLevelKnob.setValue (sideLevel.snap (preset.rightLevel));
    if (preset.inBpmMode)
        noteKnob.setValue (note.snap (preset.bpmKnobSelection));
    widthKnob.setValue (width.snap (preset.width));

    for (auto [knob, look] : knobsWithLooks())
        look->updateImage (pictureValueOf (*knob));

    // The switches have no knob to report them.
    settingsChanged();
    showTimeControlsFor (preset.inBpmMode);
}
