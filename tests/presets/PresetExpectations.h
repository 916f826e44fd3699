/*
 * Compares two DelayPreset records field by field with exact equality, so any float read back must
 * match to the last bit. Each failure message carries the caller's context and the field's name,
 * so a case that fails points straight at the field that differs.
 */
#pragma once

#include "presets/DelayPreset.h"

#include <gtest/gtest.h>

namespace presettest
{
/** Every field of two records, each named in the failure message. */
inline void expectSamePreset (const DelayPreset& actual, const DelayPreset& expected, const std::string& context)
{
    // The name gets no label of its own; the context alone marks it.
    EXPECT_EQ (actual.name, expected.name) << context;
    EXPECT_EQ (actual.level, expected.level) << context << ": level";
    EXPECT_EQ (actual.highPass, expected.highPass) << context << ": highPass";
    EXPECT_EQ (actual.lowPass, expected.lowPass) << context << ": lowPass";
    EXPECT_EQ (actual.feedback, expected.feedback) << context << ": feedback";
    EXPECT_EQ (actual.time, expected.time) << context << ": time";
    EXPECT_EQ (actual.timeBPM, expected.timeBPM) << context << ": timeBPM";
    EXPECT_EQ (actual.leftLevel, expected.leftLevel) << context << ": leftLevel";
    EXPECT_EQ (actual.rightLevel, expected.rightLevel) << context << ": rightLevel";
    EXPECT_EQ (actual.width, expected.width) << context << ": width";
    EXPECT_EQ (actual.leftMuted, expected.leftMuted) << context << ": leftMuted";
    EXPECT_EQ (actual.rightMuted, expected.rightMuted) << context << ": rightMuted";
    EXPECT_EQ (actual.pingPong, expected.pingPong) << context << ": pingPong";
    EXPECT_EQ (actual.inBpmMode, expected.inBpmMode) << context << ": inBpmMode";
    EXPECT_EQ (actual.bpmKnobSelection, expected.bpmKnobSelection) << context << ": bpmKnobSelection";
}
} // namespace presettest
