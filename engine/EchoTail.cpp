// The echo tail: how long the echoes of a setting stay audible, and the processor's answer to the host.

#include "engine/EchoTail.h"
#include "engine/EchoPath.h"
#include "engine/PluginProcessor.h"
#include "engine/SafeRanges.h"

#include <algorithm>
#include <cmath>

namespace EchoTail
{
namespace
{
constexpr double countedFloor = audibleFloor / overshootHeadroom;
} // namespace

double ringSamples (double g, double level)
{
    // The state decays by the pole p = (1 - g) / (1 + g) each sample. A sustained low note can
    // leave it as high as the echo itself (g times that above a quarter of the sample rate,
    // where it swings from sample to sample).
    const double amplitude = level * std::max (1.0, g);
    const double pole = std::abs ((1.0 - g) / (1.0 + g));
    if (! (amplitude > countedFloor) || ! (pole > 0.0) || ! (pole < 1.0))
        return 0.0;

    return std::log (countedFloor / amplitude) / std::log (pole);
}

double bandPeakGain (double gHighPass, double gLowPass)
{
    // |HP x LP| is largest where tan (pi f / fs) = sqrt (gHighPass x gLowPass), and is there
    // gLowPass / (gHighPass + gLowPass), as for the analogue pair the filters are warped from.
    if (! (gLowPass > 0.0) || ! (gHighPass >= 0.0))
        return 0.0;

    return gLowPass / (gHighPass + gLowPass);
}

double seconds (const Loop& loop)
{
    const double trip = loop.tripSeconds;
    const double g = loop.gainPerTrip;
    if (! (trip > 0.0) || ! std::isfinite (trip))
        return longestSeconds;
    if (! (g < 1.0))
        return longestSeconds; // never fades (NaN counts as never, too)

    // Echo k (k = 1, 2, ...) has the peak firstEchoGain x g^(k - 1); count those above the floor.
    double echoes = 1.0;
    if (g > 0.0 && loop.firstEchoGain > countedFloor)
        echoes += std::floor (std::log (countedFloor / loop.firstEchoGain) / std::log (g));

    const double ring = std::max (0.0, loop.filterRingSeconds);
    return std::min (longestSeconds, echoes * trip + ring);
}
} // namespace EchoTail

namespace
{
double prewarpedCutoff (float hz, double sampleRate)
{
    return std::tan (juce::MathConstants<double>::pi * SafeRanges::filterCutoff (hz, sampleRate) / sampleRate);
}
} // namespace

double VantoroAudioProcessor::getTailLengthSeconds() const
{
    if (! EffectOn.load())
        return 0.0; // every block passes through untouched: nothing echoes

    // The delay as the next block will run it.
    const double rate = preparedSampleRate.load();
    const int lineLength = static_cast<int> (EchoPath::lineSeconds * rate);
    const int delay = std::min (InBpmMode.load() ? noteDelaySamples (rate)
                                                 : SafeRanges::delaySamples (static_cast<double> (Time.load()) * rate),
                                lineLength - 1);
    const int tripSamples = delay > 0 ? delay : lineLength; // a delay of 0 reads a whole line back

    const float feedback = SafeRanges::unitInterval (Feedback.load());
    const double gHighPass = prewarpedCutoff (HighPass.load(), rate);
    const double gLowPass = prewarpedCutoff (LowPass.load(), rate);

    EchoTail::Loop loop {};
    loop.tripSeconds = tripSamples / rate;
    if (preparedForMono.load())
    {
        // The mono loop runs through both filters: each trip loses what they take away. The
        // input also reaches the line through them at once, so the first echo is the input
        // plus one trip's worth of it.
        const double band = EchoTail::bandPeakGain (gHighPass, gLowPass);
        loop.gainPerTrip = static_cast<double> (feedback) * EchoPath::maxLoopGain * band;
        loop.firstEchoGain = band * (1.0 + loop.gainPerTrip);
    }
    else
    {
        // The stereo loop leaves the filters outside. Below full width each side takes in
        // (1 - Width) / 2 of the other, so an echo on both sides grows by that much each trip, and
        // the feedback is lowered where that would keep the echoes from fading; at Width 0 (or a
        // damaged, non-positive one) the sides are averaged, which adds nothing.
        const float width = SafeRanges::unitInterval (Width.load());
        const double crossfeed = width > 0.0f ? (1.0 - width) * 0.5 : 0.0;
        loop.firstEchoGain = 1.0 + crossfeed;
        loop.gainPerTrip = static_cast<double> (EchoPath::stereoFeedback (feedback, width)) * EchoPath::maxLoopGain * loop.firstEchoGain;
    }
    loop.filterRingSeconds = (EchoTail::ringSamples (gHighPass, loop.firstEchoGain)
                              + EchoTail::ringSamples (gLowPass, loop.firstEchoGain))
                             / rate;

    return EchoTail::seconds (loop);
}
