#pragma once

#include <cmath>

/** First-order topology-preserving-transform filter (low- or high-pass) with one state value.

    The arithmetic is that of juce::dsp::FirstOrderTPTFilter<float>, bit for bit, but the step
    is inline and the coefficient and state can be taken into locals for a whole block: the
    echo path runs four of these per stereo frame, and an out-of-line call with a per-sample
    type switch would cost more than the filtering itself.
*/
class TptOnePole
{
public:
    enum class Type
    {
        lowpass,
        highpass
    };

    explicit TptOnePole (Type filterType = Type::lowpass) noexcept : type (filterType) { update(); }

    /** Sets the sample rate, recomputes the coefficient and empties the state. */
    void prepare (double newSampleRate) noexcept
    {
        sampleRate = newSampleRate;
        update();
        reset();
    }

    void reset() noexcept { state = 0.0f; }

    void setCutoffFrequency (float newCutoffHz) noexcept
    {
        cutoff = newCutoffHz;
        update();
    }

    float getCutoffFrequency() const noexcept { return cutoff; }
    float getCoefficient() const noexcept { return coefficient; }

    float getState() const noexcept { return state; }
    void setState (float newState) noexcept { state = newState; }

    float processSample (float x) noexcept
    {
        return type == Type::lowpass ? lowPassStep (x, coefficient, state)
                                     : highPassStep (x, coefficient, state);
    }

    /** One low-pass step on a caller-held coefficient and state (a float, or a vector of
        independent filters, one per lane). */
    template <typename Value>
    static inline Value lowPassStep (Value x, Value g, Value& s) noexcept
    {
        const Value v = (x - s) * g;
        const Value lp = s + v;
        s = lp + v;
        return lp;
    }

    /** One high-pass step on a caller-held coefficient and state. */
    template <typename Value>
    static inline Value highPassStep (Value x, Value g, Value& s) noexcept
    {
        return x - lowPassStep (x, g, s);
    }

private:
    void update() noexcept
    {
        const auto g = static_cast<float> (std::tan (3.141592653589793 * static_cast<double> (cutoff) / sampleRate));
        coefficient = g / (1.0f + g);
    }

    const Type type;
    float cutoff = 1000.0f;
    double sampleRate = 44100.0;
    float coefficient = 0.0f;
    float state = 0.0f;
};
