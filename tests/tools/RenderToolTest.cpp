// vantoro-render from outside, as a user's batch script runs it.

#include <gtest/gtest.h>
#include <juce_audio_formats/juce_audio_formats.h>

namespace
{
// The tool's exit code and the text it printed; -1 means the process never started.
struct RunResult
{
    int exitCode;
    juce::String output;
};

// Runs the tool built at VANTORO_RENDER_PATH with args, capturing stdout and stderr together. All
// the output is read before waiting, so the wait of up to 60 s only covers the exit.
RunResult runRender (const juce::StringArray& args)
{
    juce::StringArray command { VANTORO_RENDER_PATH };
    command.addArray (args);
    juce::ChildProcess process;
    if (! process.start (command, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr))
        return { -1, "could not start" };
    const auto output = process.readAllProcessOutput();
    process.waitForProcessToFinish (60000);
    return { (int) process.getExitCode(), output };
}

class RenderTool : public ::testing::Test
{
protected:
    // createTempFile gives a unique name not yet on disk; SetUp makes it a folder and TearDown
    // deletes it with everything written in it, so each test starts with an empty folder.
    juce::File folder = juce::File::createTempFile ("vantoro-render-test");

    void SetUp() override { ASSERT_TRUE (folder.createDirectory()); }
    void TearDown() override { folder.deleteRecursively(); }

    // Each channel holds 0.5 at sample 0 and silence after, so any echo shows as a later peak. At
    // the default 48 kHz, 100 ms is 4800 samples.
    juce::File writeImpulse (const juce::String& name, int channels, int length, double rate = 48000.0)
    {
        auto file = folder.getChildFile (name);
        juce::AudioBuffer<float> buffer (channels, length);
        buffer.clear();
        for (int c = 0; c < channels; ++c)
            buffer.setSample (c, 0, 0.5f);
        std::unique_ptr<juce::AudioFormatWriter> writer (
            juce::WavAudioFormat().createWriterFor (file.createOutputStream().release(), rate, (unsigned) channels, 24, {}, 0));
        // The writer is destroyed on return, which finishes the file before the tool reads it.
        writer->writeFromAudioSampleBuffer (buffer, 0, length);
        return file;
    }

    // Returns an empty buffer, leaving isFloat32 untouched, when the file is not a readable WAV.
    static juce::AudioBuffer<float> read (const juce::File& file, bool& isFloat32)
    {
        juce::WavAudioFormat wav;
        std::unique_ptr<juce::AudioFormatReader> reader (wav.createReaderFor (file.createInputStream().release(), true));
        if (reader == nullptr)
            return {};
        isFloat32 = reader->usesFloatingPointData && reader->bitsPerSample == 32;
        juce::AudioBuffer<float> buffer ((int) reader->numChannels, (int) reader->lengthInSamples);
        reader->read (&buffer, 0, buffer.getNumSamples(), 0, true, true);
        return buffer;
    }

    struct Rendered
    {
        RunResult run;
        juce::AudioBuffer<float> audio; // empty when the tool failed
        bool isFloat32 = false;
    };

    /** Writes an impulse file (name.wav) and renders it into name-out.wav with the given options. */
    Rendered renderImpulse (const juce::String& name, int channels, int length, const juce::StringArray& options)
    {
        const auto input = writeImpulse (name + ".wav", channels, length);
        const auto output = folder.getChildFile (name + "-out.wav");
        juce::StringArray args { input.getFullPathName(), output.getFullPathName() };
        args.addArray (options);

        Rendered rendered { runRender (args), {} };
        // Only a successful run reads the output file; a failed run keeps an empty buffer and
        // isFloat32 false.
        if (rendered.run.exitCode == 0)
            rendered.audio = read (output, rendered.isFloat32);
        return rendered;
    }

    // Index of the largest absolute sample from from onward; the strict > keeps the earliest of
    // equal peaks, and an all-silent tail returns from. Starting at 100 skips the impulse at 0, so
    // the first echo wins.
    static int peakAfter (const juce::AudioBuffer<float>& buffer, int channel, int from)
    {
        int best = from;
        for (int i = from; i < buffer.getNumSamples(); ++i)
            if (std::abs (buffer.getSample (channel, i)) > std::abs (buffer.getSample (channel, best)))
                best = i;
        return best;
    }
};
} // namespace

TEST_F (RenderTool, RendersEchoesIntoAFloatWav)
{
    struct Case
    {
        const char* name;
        int channels;
        juce::StringArray options;
        int inputLength;
        int expectedEcho;
        int expectedLength;
    };
    // Echo positions and lengths are samples at 48 kHz. Time=250 gives 12000; a tail of 0.5 s adds
    // 24000 to 30000, making 54000; a quarter at 60 bpm is 48000, so that case uses a 60000-sample
    // input to keep the echo inside it; 24000 is half a second.
    const Case cases[] = {
        { "StereoFreeTime", 2, { "--set", "InBpmMode=false", "--set", "Time=250" }, 30000, 12000, 30000 },
        { "MonoFreeTimeWithTail", 1, { "--set", "InBpmMode=false", "--set", "Time=100", "--tail", "0.5" }, 30000, 4800, 54000 },
        { "NewInstanceQuarter", 2, {}, 30000, 24000, 30000 },
        { "HostQuarterAt60", 2, { "--bpm", "60", "--timesig", "4/4", "--set", "BpmKnobSelection=3" }, 60000, 48000, 60000 },
        { "EightsDoubleTheNote", 2, { "--timesig", "6/8", "--set", "BpmKnobSelection=2", "--block", "1" }, 30000, 24000, 30000 },
        // The preset first, then --set on top of it: Dub in free time at 100 ms.
        { "PresetThenSet", 2, { "--preset", "dub", "--set", "InBpmMode=false", "--set", "Time=100" }, 30000, 4800, 30000 },
    };

    for (const auto& c : cases)
    {
        const auto rendered = renderImpulse (c.name, c.channels, c.inputLength, c.options);
        // ASSERT stops at the first failing case, since the checks below would read an empty
        // buffer.
        ASSERT_EQ (rendered.run.exitCode, 0) << c.name << ": " << rendered.run.output;

        // The output must be 32-bit float even though the input is 24-bit.
        EXPECT_TRUE (rendered.isFloat32) << c.name;
        EXPECT_EQ (rendered.audio.getNumChannels(), c.channels) << c.name;
        EXPECT_EQ (rendered.audio.getNumSamples(), c.expectedLength) << c.name;
        EXPECT_EQ (peakAfter (rendered.audio, 0, 100), c.expectedEcho) << c.name;
    }
}

TEST_F (RenderTool, EffectOffCopiesTheInput)
{
    const auto rendered = renderImpulse ("in", 2, 2000, { "--set", "EffectOn=off" });
    ASSERT_EQ (rendered.run.exitCode, 0) << rendered.run.output;

    ASSERT_EQ (rendered.audio.getNumSamples(), 2000);
    EXPECT_FLOAT_EQ (rendered.audio.getSample (0, 0), 0.5f);
    // Samples 1 to 1999 must be silent, so the bypassed output is the impulse alone.
    EXPECT_EQ (rendered.audio.getMagnitude (0, 1, 1999), 0.0f);
}

TEST_F (RenderTool, MutedSideKeepsOnlyItsInput)
{
    const auto rendered = renderImpulse ("in", 2, 12000, { "--set", "InBpmMode=false", "--set", "Time=100", "--set", "LeftMuted=true" });
    ASSERT_EQ (rendered.run.exitCode, 0) << rendered.run.output;

    ASSERT_EQ (rendered.audio.getNumSamples(), 12000);
    EXPECT_FLOAT_EQ (rendered.audio.getSample (0, 0), 0.5f);
    // No tail was asked for, so the output keeps the input's 12000 samples.
    EXPECT_EQ (rendered.audio.getMagnitude (0, 1, 11999), 0.0f) << "the muted left side carries no echo";
    // Time=100 puts the right echo at 4800.
    EXPECT_EQ (peakAfter (rendered.audio, 1, 100), 4800) << "the right side still echoes";
}

// The version the package and the plug-ins carry too: the project's.
TEST_F (RenderTool, VersionIsTheProjectVersion)
{
    const auto run = runRender ({ "--version" });
    EXPECT_EQ (run.exitCode, 0);
    // The whole output must be one line: name, space, version, newline.
    EXPECT_EQ (run.output, juce::String ("vantoro-render ") + VANTORO_PROJECT_VERSION + "\n");
}

// Every mistake gets one line on stderr, exit code 2, and no output file at all.
TEST_F (RenderTool, RefusesBadArgumentsAndFilesWithoutWritingOutput)
{
    const auto input = writeImpulse ("in.wav", 2, 1000);
    const auto notAudio = folder.getChildFile ("notes.wav");
    // A .wav name with text inside, and a .preset with non-preset text, test refusal of unreadable
    // content rather than of names.
    notAudio.replaceWithText ("this is not audio");
    const auto notAPreset = folder.getChildFile ("notes.preset");
    notAPreset.replaceWithText ("<svg/>");
    const auto output = folder.getChildFile ("out.wav");
    const auto in = input.getFullPathName();
    const auto out = output.getFullPathName();

    // Missing or extra positionals, unknown options, missing, non-numeric or zero values,
    // out-of-range or partly numeric settings, unknown presets, unreadable files and an output
    // folder that does not exist.
    const juce::StringArray cases[] = {
        {},
        { in },
        { in, out, "extra.wav" },
        { in, out, "--frobnicate" },
        { in, out, "--bpm" },
        { in, out, "--bpm", "fast" },
        { in, out, "--bpm", "0" },
        { in, out, "--timesig", "4" },
        { in, out, "--timesig", "0/4" },
        { in, out, "--block", "0" },
        { in, out, "--tail", "-1" },
        { in, out, "--set", "Level" },
        { in, out, "--set", "Level=11" },
        { in, out, "--set", "Level=5abc" },
        { in, out, "--set", "Colour=red" },
        { in, out, "--set", "TimeBPM=1" },
        { in, out, "--set", "BpmKnobSelection=2.5" },
        { in, out, "--set", "PingPong=maybe" },
        { in, out, "--preset", "Dubstep" },
        { in, out, "--preset", "" },
        { in, out, "--preset", folder.getChildFile ("missing.preset").getFullPathName() },
        { in, out, "--preset", notAPreset.getFullPathName() },
        { folder.getChildFile ("missing.wav").getFullPathName(), out },
        { notAudio.getFullPathName(), out },
        { in, folder.getChildFile ("no-such-folder/out.wav").getFullPathName() },
    };

    for (const auto& args : cases)
    {
        const auto run = runRender (args);
        const auto description = args.joinIntoString (" ");
        EXPECT_EQ (run.exitCode, 2) << description;
        EXPECT_TRUE (run.output.startsWith ("vantoro-render: ")) << description << " -> " << run.output;
        // After trimming the final newline no CR or LF may remain, so the message is exactly one
        // line.
        EXPECT_FALSE (run.output.trim().containsAnyOf ("\r\n")) << description << " -> " << run.output;
        // Checked after each case, so not even one refusal may leave a partial file.
        EXPECT_FALSE (output.exists()) << description;
    }
    // Only in.wav, notes.wav and notes.preset may remain; a refused run left no other file in the
    // folder.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 3);
}

// Crafted preset files: the render tool refuses each like any unreadable file, without crashing
// or running out of memory on it, and without writing output.
TEST_F (RenderTool, RefusesCraftedPresetFiles)
{
    const auto in = writeImpulse ("in.wav", 2, 1000).getFullPathName();
    const auto output = folder.getChildFile ("out.wav");

    // At least six crafted files are expected, so an empty or wrong folder fails instead of
    // passing with no cases.
    auto crafted = juce::File (VANTORO_CRAFTED_FILES).findChildFiles (juce::File::findFiles, false);
    ASSERT_GE (crafted.size(), 6);
    for (const auto& file : crafted)
    {
        // Any argument ending in .preset is read as a preset file.
        const auto asPreset = folder.getChildFile (file.getFileNameWithoutExtension() + ".preset");
        // The copy under a .preset name sends each file through preset reading rather than the
        // named-preset lookup.
        ASSERT_TRUE (file.copyFileTo (asPreset));

        const auto run = runRender ({ in, output.getFullPathName(), "--preset", asPreset.getFullPathName() });
        EXPECT_EQ (run.exitCode, 2) << file.getFileName() << " -> " << run.output;
        // The message must name the preset file as the cause, not some other refusal.
        EXPECT_TRUE (run.output.startsWith ("vantoro-render: cannot read preset file")) << file.getFileName() << " -> " << run.output;
        EXPECT_FALSE (run.output.trim().containsAnyOf ("\r\n")) << file.getFileName();
        EXPECT_FALSE (output.exists()) << file.getFileName();
    }
}
