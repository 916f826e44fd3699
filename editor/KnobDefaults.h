#pragma once

/** The value each knob of the main panel returns to on a double-click: the setting a new
    processor starts with, in knob units (levels, width and feedback 0 ... 10, time in ms, cutoffs
    in Hz, the note knob's position). */
namespace KnobDefaults
{
inline constexpr double level = 5.0;
inline constexpr double feedback = 5.0;
inline constexpr double delayTime = 500.0;
inline constexpr double highPass = 20.0;
inline constexpr double lowPass = 20000.0;
inline constexpr double sideLevel = 10.0;
inline constexpr double width = 10.0;
inline constexpr double note = 3.0;
} // namespace KnobDefaults
