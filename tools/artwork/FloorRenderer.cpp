#include "FloorRenderer.h"

#include "ValueNoise.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr uint32_t grainSeed = 0xf100a303u;
constexpr uint32_t fibreSeed = 0x0bad5eedu;
constexpr int plankHeight = 111;      // boards run horizontally, seven of them
constexpr float ringSpacing = 7.5f;   // pixels between growth rings
constexpr float plankLength = 420.0f; // where a board ends and the next begins, per row
constexpr float twoPi = 6.2831853f;

// Late wood (dark rings) and early wood, linear RGB in 0 ... 1.
constexpr float darkWood[] = { 0.022f, 0.012f, 0.007f };
constexpr float lightWood[] = { 0.075f, 0.040f, 0.020f };

struct Plank
{
    int row;
    float joint;  // x of the end joint in this row
    float offset; // where this board's log was cut
};

Plank plankAt (int y, const ValueNoise& noise)
{
    const auto row = y / plankHeight;
    const auto jointFraction = 0.5f + 0.5f * noise.lattice (row, 911);
    return { row, jointFraction * plankLength, 300.0f * noise.lattice (row, 37) };
}

float encode (float linear)
{
    return std::pow (std::clamp (linear, 0.0f, 1.0f), 1.0f / 2.2f);
}
} // namespace

FloorTexture renderFloor()
{
    FloorTexture floor;
    floor.rgba.resize ((size_t) (FloorTexture::width * FloorTexture::height * 4));
    const ValueNoise grain (grainSeed), fibres (fibreSeed);
    auto* out = floor.rgba.data();

    for (int y = 0; y < FloorTexture::height; ++y)
    {
        const auto plank = plankAt (y, grain);
        const auto inRow = (float) (y - plank.row * plankHeight);
        const auto seamShade = std::min (1.0f, inRow / 3.0f) * std::min (1.0f, ((float) plankHeight - inRow) / 2.0f);

        for (int x = 0; x < FloorTexture::width; ++x)
        {
            const auto secondBoard = (float) x > plank.joint;
            const auto cut = plank.offset + (secondBoard ? 137.0f : 0.0f);
            const auto fx = (float) x, fy = inRow + cut;

            // Growth rings bent by slow noise, so the grain waves and forms long cathedral arches.
            const auto warp = 14.0f * grain.fractal (fx / 260.0f + cut, fy / 60.0f, 3) + 0.0001f * (fx - 290.0f) * (fx - 290.0f);
            const auto ring = 0.5f + 0.5f * std::sin ((fy + warp) / ringSpacing * twoPi);
            const auto lateWood = std::pow (ring, 3.0f);
            const auto fibre = 0.12f * fibres.at (fx / 40.0f, fy * 1.3f) + 0.05f * fibres.lattice (x, y);
            const auto board = 1.0f + 0.18f * grain.lattice (plank.row, secondBoard ? 5 : 3);

            const auto joint = std::min (1.0f, std::abs (fx - plank.joint) / 1.5f);
            const auto light = board * (1.0f + fibre) * seamShade * joint;

            for (int c = 0; c < 3; ++c)
            {
                const auto linear = (lightWood[c] + (darkWood[c] - lightWood[c]) * lateWood) * light;
                // 8-bit values in the 16-bit samples: the editor only ever sees 8 bits, and the
                // repeated bytes make the texture several times quicker to inflate.
                *out++ = (uint16_t) (std::lround (encode (linear) * 255.0f) * 257);
            }

            *out++ = 65535;
        }
    }

    return floor;
}
