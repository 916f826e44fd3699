#pragma once

#include <cmath>
#include <cstdint>

/** Smooth 2-D value noise on an integer lattice: the same seed always gives the same texture. */
class ValueNoise
{
public:
    explicit ValueNoise (uint32_t seedToUse) : seed (seedToUse) {}

    /** Noise in -1 ... 1, smooth between lattice points one unit apart. */
    float at (float x, float y) const
    {
        const auto x0 = std::floor (x), y0 = std::floor (y);
        const auto ix = (int32_t) x0, iy = (int32_t) y0;
        const auto fx = smooth (x - x0), fy = smooth (y - y0);
        const auto top = lerp (lattice (ix, iy), lattice (ix + 1, iy), fx);
        const auto bottom = lerp (lattice (ix, iy + 1), lattice (ix + 1, iy + 1), fx);
        return lerp (top, bottom, fy);
    }

    /** Several octaves, each twice as fine and half as strong as the one before. */
    float fractal (float x, float y, int octaves) const
    {
        auto sum = 0.0f, amplitude = 1.0f, norm = 0.0f;

        for (int i = 0; i < octaves; ++i)
        {
            sum += amplitude * at (x, y);
            norm += amplitude;
            amplitude *= 0.5f;
            x = x * 2.0f + 17.3f;
            y = y * 2.0f + 5.1f;
        }

        return sum / norm;
    }

    /** A random value in -1 ... 1 for one lattice point. */
    float lattice (int32_t x, int32_t y) const
    {
        auto h = seed ^ ((uint32_t) x * 0x8da6b343u) ^ ((uint32_t) y * 0xd8163841u);
        h = (h ^ (h >> 15)) * 0x2c1b3c6du;
        h = (h ^ (h >> 12)) * 0x297a2d39u;
        h ^= h >> 15;
        return (float) (h & 0xffffffu) / (float) 0x7fffff - 1.0f;
    }

private:
    static float smooth (float t) { return t * t * (3.0f - 2.0f * t); }
    static float lerp (float a, float b, float t) { return a + (b - a) * t; }

    uint32_t seed;
};
