#pragma once

#include <cmath>

/** The range and step of one knob of the main panel, in knob units. */
struct KnobRange
{
    double minimum;
    double maximum;
    double interval; // 0: continuous

    /** The value the knob takes when set to v: snapped to its step and kept in its range, as a
        juce::Slider does; a NaN lands on the minimum instead of sticking to the knob. */
    double snap (double v) const noexcept
    {
        if (std::isnan (v))
            return minimum;
        if (interval > 0.0)
            v = minimum + interval * std::floor ((v - minimum) / interval + 0.5);
        return v <= minimum ? minimum : (v >= maximum ? maximum : v);
    }
};

/** Every knob's range and step. Levels, width and feedback run 0 ... 10, the time knob is in
    milliseconds, the cutoff knobs in hertz, the note knob is a position in the note table. */
namespace KnobRanges
{
inline constexpr KnobRange level { 0.0, 10.0, 0.0 };
inline constexpr KnobRange cutoff { 20.0, 20000.0, 1.0 };
// The side levels' step is 0.01 as a float, widened: that is the step the knob snaps to.
inline constexpr KnobRange sideLevel { 0.0, 10.0, (double) 0.01f };
inline constexpr KnobRange width { 0.0, 10.0, 0.01 };
inline constexpr KnobRange feedback { 0.0, 10.0, 0.1 };
inline constexpr KnobRange delayTime { 1.0, 1000.0, 1.0 };
inline constexpr KnobRange note { 0.0, 6.0, 1.0 };
} // namespace KnobRanges
