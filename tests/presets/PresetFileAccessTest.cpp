#include "PresetTestSupport.h"
#include "presets/PresetFileAccess.h"

using namespace presettest;

namespace
{
class PresetFileAccessTest : public ::testing::Test
{
protected:
    TemporaryFolder temporary;
    juce::File tape = temporary.get().getChildFile ("Tape.preset");
    juce::File dub = temporary.get().getChildFile ("Dub.preset");
    TestLocking locking { "VantoroPresetAccessTest" };
    PresetFileAccess access { locking };
    VantoroAudioProcessor processor;
};
} // namespace

// The rename dialog checks the name first, but another window may take it before the lock is
// held; moving onto it would silently delete that window's preset.
TEST_F (PresetFileAccessTest, RenameNeverReplacesAFileAlreadyThere)
{
    ASSERT_TRUE (tape.replaceWithText ("tape"));
    ASSERT_TRUE (dub.replaceWithText ("dub"));

    EXPECT_EQ (access.rename (tape, dub), PresetFileAccess::Outcome::nameTaken);
    EXPECT_EQ (tape.loadFileAsString(), "tape");
    EXPECT_EQ (dub.loadFileAsString(), "dub");

    ASSERT_TRUE (dub.deleteFile());
    EXPECT_EQ (access.rename (tape, dub), PresetFileAccess::Outcome::done);
    EXPECT_EQ (dub.loadFileAsString(), "tape");
    EXPECT_FALSE (tape.exists());
}

TEST_F (PresetFileAccessTest, AWriteTheFileSystemRefusesFails)
{
    ASSERT_TRUE (tape.createDirectory());
    EXPECT_EQ (access.write (tape, "Tape", processor), PresetFileAccess::Outcome::failed);
    EXPECT_TRUE (tape.isDirectory());
}
