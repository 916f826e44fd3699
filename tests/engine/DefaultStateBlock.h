#pragma once

// Bytes only, with no JUCE or plug-in include, so that the hosting program, which reaches the
// plug-in only through its bundle, can use them too.

#include <cstdint>

namespace testsupport
{
/** The state block a new instance saves: little-endian floats and int, one byte per switch. */
inline constexpr std::uint8_t defaultStateBlock[] = {
    0x00, 0x00, 0x00, 0x3F, // Level 0.5
    0x00, 0x00, 0xA0, 0x41, // HighPass 20
    0x00, 0x40, 0x9C, 0x46, // LowPass 20000
    0x00, 0x00, 0x00, 0x3F, // Feedback 0.5
    0x00, 0x00, 0x00, 0x3F, // Time 0.5
    0x00, 0x00, 0x80, 0x3F, // TimeBPM 1.0
    0x00, 0x00, 0x80, 0x3F, // LeftLevel 1
    0x00, 0x00, 0x80, 0x3F, // RightLevel 1
    0x00, 0x00, 0x80, 0x3F, // Width 1
    0x00,                   // LeftMuted
    0x00,                   // RightMuted
    0x00,                   // PingPong
    0x01,                   // InBpmMode
    0x03, 0x00, 0x00, 0x00, // BpmKnobSelection 3
    0x00, 0x40, 0x9C, 0x46, // LowPass 20000, again
    0x00, 0x00, 0xA0, 0x41, // HighPass 20, again
    0x01,                   // EffectOn
};

static_assert (sizeof (defaultStateBlock) == 53, "the block is 53 bytes long");
} // namespace testsupport
