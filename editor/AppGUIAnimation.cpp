// The main panel's per-tick work: a state the host restored, the drag flags, the overlay fades
// and the drifting sparks. A tick repaints only what it moved; every other change repaints
// where it happens, so an idle window redraws the width strip and nothing else.

#include "editor/AppGUI.h"

namespace
{
/** One tick of an overlay's fade: it falls by one step while no related knob is held and rises
    by one step for each one that is, within 0 ... maxAlpha. */
float stepOverlay (float alpha, float maxAlpha, float step, std::initializer_list<bool> held)
{
    const auto anyHeld = std::find (held.begin(), held.end(), true) != held.end();

    if (alpha != 0.0f && ! anyHeld)
        alpha -= step;
    if (alpha <= 0.0f)
        alpha = 0.0f;
    for (auto isHeld : held)
        if (isHeld)
            alpha += step;
    return alpha > maxAlpha ? maxAlpha : alpha;
}

constexpr float sparkRestartProgress = 1.2f;
constexpr float sparkProgressPerSpeed = 0.01f;
} // namespace

bool* AppGUI::dragFlagOf (juce::Slider* slider)
{
    const std::pair<juce::Slider*, bool*> dragFlags[] = {
        { &lowPassKnob, &lowPassDragging }, { &highPassKnob, &highPassDragging }, { &timeKnob, &timeDragging },
        { &noteKnob, &noteDragging }, { &levelKnob, &levelDragging }, { &feedbackKnob, &feedbackDragging },
        { &widthKnob, &widthDragging }, { &leftLevelKnob, &leftLevelDragging }, { &rightLevelKnob, &rightLevelDragging },
    };

    for (auto [knob, flag] : dragFlags)
        if (knob == slider)
            return flag;
    return nullptr;
}

void AppGUI::sliderDragStarted (juce::Slider* slider)
{
    if (auto* flag = dragFlagOf (slider))
        *flag = true;
}

void AppGUI::sliderDragEnded (juce::Slider* slider)
{
    if (auto* flag = dragFlagOf (slider))
        *flag = false;
}

void AppGUI::frameUpdate()
{
    if (const auto restored = processor.restoredStateCount(); restored != restoredStatesShown)
    {
        restoredStatesShown = restored;
        showRestoredState();
    }

    const auto step = 1.0f / (frameRate * fadeSeconds);

    // An overlay repaints itself when its opacity changes.
    if (delayViewSelected)
    {
        // Over the echo pattern, the filter curve shows while a cutoff knob is held.
        eqOverlayAlpha = stepOverlay (eqOverlayAlpha, eqOverlayMaxAlpha, step, { lowPassDragging, highPassDragging });
        eqOverlay.setAlpha (eqOverlayAlpha);
    }
    else
    {
        // Over the filter curve, the echo pattern shows while a knob that shapes it is held.
        echoOverlayAlpha = stepOverlay (echoOverlayAlpha, echoOverlayMaxAlpha, step,
                                        { levelDragging, feedbackDragging, timeDragging, noteDragging, leftLevelDragging, rightLevelDragging });
        echoOverlay.setAlpha (echoOverlayAlpha);
        echoOverlay.updateData();
        // Its echoes follow the knob being turned, which may have repainted before this tick.
        if (echoOverlayAlpha > 0.0f)
            echoOverlay.repaint();
    }

    if (panelFace.timeSignatureChanged)
    {
        echoDisplay.updateData();
        panelFace.timeSignatureChanged = false;
        echoDisplay.repaint();
    }

    advanceSparks();
    widthDisplay.repaint();
}

void AppGUI::advanceSparks()
{
    auto& random = widthDisplay.sparkRandom;

    for (auto& spark : widthDisplay.sparks)
    {
        spark.progress += spark.speed * sparkProgressPerSpeed;

        if (spark.progress >= sparkRestartProgress)
        {
            spark.progress = 0.0f;
            spark.row = random.nextFloat();
            spark.speed = random.nextFloat() * 1.5f + 0.5f;
            spark.fromLeft = random.nextBool();
        }
    }
}
