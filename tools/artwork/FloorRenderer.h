#pragma once

#include <cstdint>
#include <vector>

/** A dark wood-grain floor: 16-bit RGBA pixels, row after row. */
struct FloorTexture
{
    static constexpr int width = 581;
    static constexpr int height = 777;
    std::vector<uint16_t> rgba; // width * height * 4 values
};

FloorTexture renderFloor();
