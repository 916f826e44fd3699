#include "PresetTestSupport.h"
#include "presets/PresetFileAccess.h"

#include <csignal>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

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

TEST_F (PresetFileAccessTest, AWriteTheFileSystemRefusesFailsAndLeavesNothingBehind)
{
    ASSERT_TRUE (tape.getChildFile ("inside").create().wasOk());
    EXPECT_EQ (access.write (tape, processor, PresetFileAccess::Existing::replace), PresetFileAccess::Outcome::failed);
    EXPECT_TRUE (tape.isDirectory());
    EXPECT_EQ (temporary.get().getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 1) << "no temporary file left";
}

// Another window saved the name since this one looked: a new preset never replaces it.
TEST_F (PresetFileAccessTest, ANewPresetNeverReplacesAFileAlreadyThere)
{
    ASSERT_TRUE (dub.replaceWithText ("dub"));
    EXPECT_EQ (access.write (dub, processor, PresetFileAccess::Existing::mustNotExist), PresetFileAccess::Outcome::nameTaken);
    EXPECT_EQ (dub.loadFileAsString(), "dub");

    EXPECT_EQ (access.write (tape, processor, PresetFileAccess::Existing::mustNotExist), PresetFileAccess::Outcome::done);
    EXPECT_EQ (access.write (dub, processor, PresetFileAccess::Existing::replace), PresetFileAccess::Outcome::done);
    EXPECT_NE (dub.loadFileAsString(), "dub");
}

namespace
{
/** A disk that takes only so many more bytes while it lives, as a full one does: the process's
    file size limit, with the signal that would end the process ignored. */
class FullDisk
{
public:
    explicit FullDisk (rlim_t bytesLeft)
    {
        getrlimit (RLIMIT_FSIZE, &before);
        previousHandler = std::signal (SIGXFSZ, SIG_IGN);
        auto limited = before;
        limited.rlim_cur = bytesLeft;
        setrlimit (RLIMIT_FSIZE, &limited);
    }

    ~FullDisk()
    {
        setrlimit (RLIMIT_FSIZE, &before);
        std::signal (SIGXFSZ, previousHandler);
    }

private:
    rlimit before {};
    void (*previousHandler) (int) = nullptr;
};

/** Counts the files created in a folder from now on, through the kernel's own notifications. */
class CreationCount
{
public:
    explicit CreationCount (const juce::File& folder)
        : watcher (inotify_init1 (IN_NONBLOCK))
    {
        inotify_add_watch (watcher, folder.getFullPathName().toRawUTF8(), IN_CREATE);
    }

    ~CreationCount() { close (watcher); }

    int get()
    {
        alignas (inotify_event) char events[4096];
        for (ssize_t length; (length = read (watcher, events, sizeof (events))) > 0;)
            for (auto* p = events; p < events + length; p += sizeof (inotify_event) + reinterpret_cast<inotify_event*> (p)->len)
                ++created;
        return created;
    }

private:
    int watcher;
    int created = 0;
};
} // namespace

// The save is written once, its failure reported once: nothing tries again behind the user's
// back, so a failure shown is never followed by a file written after all. A disk that takes part
// of the file fails the save too, instead of leaving a preset cut short.
TEST_F (PresetFileAccessTest, AFailedWriteIsTriedOnceAndLeavesNothingBehind)
{
    for (const rlim_t bytesLeft : { rlim_t (0), rlim_t (16) })
    {
        SCOPED_TRACE (bytesLeft);
        CreationCount created (temporary.get());
        {
            const FullDisk full (bytesLeft);
            EXPECT_EQ (access.write (tape, processor, PresetFileAccess::Existing::mustNotExist), PresetFileAccess::Outcome::failed);
        }
        EXPECT_EQ (created.get(), 1) << "one attempt, through one temporary file";
        EXPECT_FALSE (tape.exists());
        EXPECT_EQ (temporary.get().getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 0) << "no temporary file left";
    }
}
