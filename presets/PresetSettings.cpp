/*
 * Copies a preset into the processor's settings, snapping each value to its knob's range and step
 * and then dividing knob units back to the processor's scale. This is the inverse of
 * PresetFile::storeSettings: Level is stored times 10 and divided by 10 here, Time times 1000 and
 * divided by 1000, and the cutoffs are left unscaled.
 */
#include "presets/PresetSettings.h"

#include "editor/KnobRanges.h"
#include "engine/TempoSync.h"

void applyPresetSettings (VantoroAudioProcessor& processor, const DelayPreset& preset)
{
    using namespace KnobRanges;

    processor.Level = (float) (level.snap (preset.level) / 10.0);
    processor.Feedback = (float) (feedback.snap (preset.feedback) / 10.0);

    // In tempo mode the preset's free time is skipped, and processor.Time keeps its current value.
    if (! preset.inBpmMode)
        processor.Time = (float) (delayTime.snap (preset.time) / 1000.0);

    processor.LeftLevel = (float) (sideLevel.snap (preset.leftLevel) / 10.0);
    processor.RightLevel = (float) (sideLevel.snap (preset.rightLevel) / 10.0);
    processor.Width = (float) (width.snap (preset.width) / 10.0);
    processor.LeftMuted = preset.leftMuted;
    processor.RightMuted = preset.rightMuted;
    processor.PingPong = preset.pingPong;
    processor.InBpmMode = preset.inBpmMode;
    processor.LowPass = (float) cutoff.snap (preset.lowPass);
    processor.HighPass = (float) cutoff.snap (preset.highPass);

    // In free mode the tempo knob keeps its position; its note length is written again all the same.
    const auto position = (int) note.snap (preset.inBpmMode ? (double) preset.bpmKnobSelection
                                                            : (double) processor.BpmKnobSelection.load());
    processor.BpmKnobSelection = position;
    // The note length comes from the table at the snapped position, so the preset's own timeBPM
    // value is never applied.
    processor.TimeBPM = noteDivisionTable[(size_t) position].quarterNotes;
}
