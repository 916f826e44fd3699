#pragma once

/** How long the echoes of one setting stay audible after the input stops: the answer a host
    gets for the plug-in's tail, so that it keeps processing (or rendering) until they have faded.

    Each trip round the delay line scales an echo by the loop gain. The echoes are followed until
    they fall below audibleFloor (-80 dB) of the input's peak, measured before the output levels
    and mutes, which a user can raise again while the echoes still run inside. The gains are the
    filters' steady ones, which a sound's edges can overshoot a little: the count goes on for
    overshootHeadroom (6 dB) more. Whatever rings on in the two filters after the last echo is
    added. The loop gain never exceeds 0.9, so the echoes always fade: at the longest delay and
    full feedback the tail is a little over three minutes.
*/
namespace EchoTail
{
/** -80 dB below the input's peak: under the noise of almost any playback chain even for a
    full-scale input, and well below the -60 dB a tail is usually measured to. */
inline constexpr double audibleFloor = 1.0e-4;

/** How far the echoes and the filters' ringing are followed below audibleFloor, as a factor. */
inline constexpr double overshootHeadroom = 2.0;

/** The longest tail reported, for a loop that would not fade (a gain of 1 or more, or not a
    number), which the processor never runs: finite, so that a host that renders the tail stops. */
inline constexpr double longestSeconds = 300.0;

/** One trip round the echo loop, as the processor runs it. */
struct Loop
{
    double tripSeconds; // the delay: one echo to the next
    double firstEchoGain; // the first echo's peak against the input's
    double gainPerTrip; // each echo's peak against the one before, at the frequency that fades slowest
    double filterRingSeconds; // how long the filters ring on after an echo as loud as the first
};

/** The seconds from the end of the input until the echoes have fallen below audibleFloor, with
    the headroom: at least one trip, at most longestSeconds. */
double seconds (const Loop&);

/** How long a first-order TPT filter's state, left at `level` by an echo, stays above
    audibleFloor (with the headroom), in samples; `g` = tan (pi x cutoff / sample rate). */
double ringSamples (double g, double level);

/** The largest gain of a TPT high-pass followed by a TPT low-pass at any frequency, from their
    prewarped cutoffs gHighPass and gLowPass (each tan (pi x cutoff / sample rate)). */
double bandPeakGain (double gHighPass, double gLowPass);
} // namespace EchoTail
