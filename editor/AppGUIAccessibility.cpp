// How the main panel reads to keyboard, screen-reader and tooltip users: each control's name,
// what it does, its value or state, the knobs' defaults, and the order Tab takes through them.

#include "editor/AppGUI.h"

#include "editor/KnobDefaults.h"
#include "engine/TempoSync.h"

void AppGUI::describeControls()
{
    using Unit = KnobValueText::Unit;
    levelKnob.describe ("Level", "how loud the echoes are", Unit::percent, KnobDefaults::level);
    feedbackKnob.describe ("Feedback", "how much of each echo comes back", Unit::percent, KnobDefaults::feedback);
    timeKnob.describe ("Time", "the time between echoes", Unit::milliseconds, KnobDefaults::delayTime);
    noteKnob.describe ("Note value", "the time between echoes as a note at the host tempo", Unit::noteValue, KnobDefaults::note);
    widthKnob.describe ("Width", "how wide the echoes spread between left and right", Unit::percent, KnobDefaults::width);
    highPassKnob.describe ("High-pass", "cut the echoes' lows below this frequency", Unit::hertz, KnobDefaults::highPass);
    lowPassKnob.describe ("Low-pass", "cut the echoes' highs above this frequency", Unit::hertz, KnobDefaults::lowPass);
    leftLevelKnob.describe ("Left level", "how loud the left echoes are", Unit::percent, KnobDefaults::sideLevel);
    rightLevelKnob.describe ("Right level", "how loud the right echoes are", Unit::percent, KnobDefaults::sideLevel);

    using Kind = HotspotButton::Kind;
    auto& settings = processor;
    powerButton.describe ("Power", "switch the effect on or off", Kind::toggle, [&settings] { return settings.EffectOn.load(); });
    bpmModeButton.describe ("bpm", "time the echoes to the host tempo", Kind::choice, [&settings] { return settings.InBpmMode.load(); });
    msModeButton.describe ("ms", "time the echoes in milliseconds", Kind::choice, [&settings] { return ! settings.InBpmMode.load(); });
    clearButton.describe ("Clear", "empty the echoes", Kind::action);
    pingPongButton.describe ("Ping-pong", "bounce the echoes between left and right", Kind::toggle, [&settings] { return settings.PingPong.load(); });
    muteLeftButton.describe ("mute L", "silence the left echoes", Kind::toggle, [&settings] { return settings.LeftMuted.load(); });
    muteRightButton.describe ("mute R", "silence the right echoes", Kind::toggle, [&settings] { return settings.RightMuted.load(); });
    delayViewButton.describe ("Delay view", "show the echoes on the screen", Kind::choice, [this] { return delayViewSelected; });
    eqViewButton.describe ("EQ view", "show the filter curve on the screen", Kind::choice, [this] { return ! delayViewSelected; });
    noteSelectButton.describe ("Note value menu", "pick the note value from a list", Kind::action);
    noteSelectButton.setValueText ([&settings]
                                   {
                                       const auto position = settings.BpmKnobSelection.load();
                                       return isNoteDivisionIndex (position) ? juce::String (noteDivisionTable[(size_t) position].label) : juce::String();
                                   });

    // The labels are typed in the units they show: level and feedback in tenths, the rest as marked.
    levelValueLabel.describe ("Level value", "type the level, 0 to 10", "of 10");
    feedbackValueLabel.describe ("Feedback value", "type the feedback, 0 to 10", "of 10");
    timeValueLabel.describe ("Time value", "type the time in ms, 1 to 1000", "ms");
    highPassValueLabel.describe ("High-pass value", "type the cutoff in Hz, 20 to 20000", "Hz");
    lowPassValueLabel.describe ("Low-pass value", "type the cutoff in Hz, 20 to 20000", "Hz");
    leftLevelValueLabel.describe ("Left level value", "type the left level in percent, 0 to 100", "%");
    rightLevelValueLabel.describe ("Right level value", "type the right level in percent, 0 to 100", "%");
    widthValueLabel.describe ("Width value", "type the width in percent, 0 to 100", "%");

    // Reading order: the left column's knobs row by row, the screen's buttons, the right column;
    // then the values on the screen, the menu bar and the web link. Hidden controls are skipped.
    const std::initializer_list<juce::Component*> tabOrder {
        &levelKnob, &feedbackKnob, &timeKnob, &noteKnob, &widthKnob, &highPassKnob, &lowPassKnob,
        &noteSelectButton, &delayViewButton, &eqViewButton,
        &powerButton, &bpmModeButton, &msModeButton, &clearButton, &pingPongButton, &muteLeftButton, &muteRightButton,
        &leftLevelKnob, &rightLevelKnob,
        &levelValueLabel, &feedbackValueLabel, &timeValueLabel, &highPassValueLabel, &lowPassValueLabel,
        &leftLevelValueLabel, &rightLevelValueLabel, &widthValueLabel,
        &menuBar, &websiteLink
    };

    int position = 0;
    for (auto* control : tabOrder)
        control->setExplicitFocusOrder (++position);

    // The panel itself takes the focus when the window gets it or a click lands beside the
    // controls: the first Tab then goes to the first knob, and no knob turns with keys a user
    // pressed without choosing it.
    setWantsKeyboardFocus (true);
}
