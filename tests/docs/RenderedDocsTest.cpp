// docs/pictures and docs/sounds against what the built code makes now, which the DocsRendered
// step renders into the build folder with tools/docs/make-docs.sh, as `make docs` does into
// docs/. Every file that differs, is missing or is left over is named.

#include "support/ImageComparison.h"

#include <gtest/gtest.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>

namespace
{
const juce::File committed (VANTORO_DOCS_FOLDER);
const juce::File rendered (VANTORO_RENDERED_DOCS_FOLDER);
const juce::String remedy = "run `make docs` to render docs/ again from the built code, look at what changed and commit it";

/** The files of one kind in a folder of docs, by name. */
std::map<juce::String, juce::File> filesIn (const juce::File& folder, const juce::String& pattern)
{
    std::map<juce::String, juce::File> files;
    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, pattern))
        files.emplace (file.getFileName(), file);
    return files;
}

/** A committed file as a reader of the checkout finds it: "docs/pictures/window.png". */
juce::String shown (const juce::File& file) { return "docs/" + file.getRelativePathFrom (committed); }

/** Each file of the folder and kind that the built code renders, with its committed counterpart. */
template <typename Compare>
void compareEach (const juce::String& folder, const juce::String& pattern, Compare compare)
{
    const auto committedFiles = filesIn (committed.getChildFile (folder), pattern);
    for (const auto& [name, file] : filesIn (rendered.getChildFile (folder), pattern))
        if (const auto match = committedFiles.find (name); match != committedFiles.end())
            compare (match->second, file);
}

/** The samples of a sound file as sox decodes it, or none when it cannot be read. */
std::optional<juce::AudioBuffer<float>> decode (const juce::File& sound)
{
    const juce::TemporaryFile wav (".wav");
    juce::ChildProcess sox;
    if (! sox.start (juce::StringArray { "sox", "-V1", sound.getFullPathName(), "-e", "floating-point", "-b", "32", wav.getFile().getFullPathName() })
        || ! sox.waitForProcessToFinish (60000) || sox.getExitCode() != 0)
        return std::nullopt;

    const std::unique_ptr<juce::AudioFormatReader> reader (juce::WavAudioFormat().createReaderFor (wav.getFile().createInputStream().release(), true));
    if (reader == nullptr)
        return std::nullopt;

    juce::AudioBuffer<float> samples ((int) reader->numChannels, (int) reader->lengthInSamples);
    reader->read (&samples, 0, (int) reader->lengthInSamples, 0, true, true);
    return samples;
}

float largestSampleDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    float largest = 0.0f;
    for (int channel = 0; channel < a.getNumChannels(); ++channel)
        for (int i = 0; i < a.getNumSamples(); ++i)
            largest = juce::jmax (largest, std::abs (a.getSample (channel, i) - b.getSample (channel, i)));
    return largest;
}

TEST (RenderedDocs, HoldEveryPictureAndSoundTheCodeMakesAndNoOther)
{
    ASSERT_TRUE (rendered.getChildFile ("pictures").isDirectory()) << "nothing rendered into " << rendered.getFullPathName();

    for (const auto& [folder, pattern] : { std::pair { "pictures", "*.png" }, std::pair { "sounds", "*.ogg" } })
    {
        const auto made = filesIn (rendered.getChildFile (folder), pattern);
        const auto kept = filesIn (committed.getChildFile (folder), pattern);
        for (const auto& [name, file] : made)
            EXPECT_EQ (kept.count (name), 1u) << "docs/" << folder << "/" << name << " is missing: " << remedy;
        for (const auto& [name, file] : kept)
            EXPECT_EQ (made.count (name), 1u) << shown (file) << " is no longer made: " << remedy;
    }
}

TEST (RenderedDocs, PicturesShowWhatTheBuiltCodeDraws)
{
    compareEach ("pictures", "*.png", [] (const juce::File& kept, const juce::File& made)
                 {
                     const auto before = juce::ImageFileFormat::loadFrom (kept), now = juce::ImageFileFormat::loadFrom (made);
                     ASSERT_FALSE (before.isNull()) << shown (kept) << " is no picture: " << remedy;
                     if (before.getBounds() != now.getBounds())
                     {
                         ADD_FAILURE() << shown (kept) << " is stale: it is " << before.getWidth() << " x " << before.getHeight() << " pixels, the built code's "
                                       << now.getWidth() << " x " << now.getHeight() << " (" << made.getFullPathName() << "): " << remedy;
                         return;
                     }
                     const auto difference = testsupport::differenceBeyondRasterising (before, now);
                     const auto& area = difference.area;
                     EXPECT_EQ (difference.pixels, 0) << shown (kept) << " is stale: " << difference.pixels << " of its pixels differ from the built code's, in the "
                                                      << area.getWidth() << " x " << area.getHeight() << " pixels from (" << area.getX() << ", " << area.getY()
                                                      << ") (" << made.getFullPathName() << "): " << remedy;
                 });
}

// The same samples encode to the same file (sox's repeatable mode), but the files themselves are
// not compared: an encoder's other version may store them otherwise. A sixteen-bit step is far
// below any change of the sound and above the decoder's rounding.
constexpr float sampleTolerance = 1.0f / 32768.0f;

TEST (RenderedDocs, SoundsHoldTheSamplesTheBuiltCodeMakes)
{
    compareEach ("sounds", "*.ogg", [] (const juce::File& kept, const juce::File& made)
                 {
                     const auto before = decode (kept), now = decode (made);
                     ASSERT_TRUE (before.has_value()) << shown (kept) << " cannot be decoded: " << remedy;
                     ASSERT_TRUE (now.has_value()) << made.getFullPathName() << " cannot be decoded";
                     if (before->getNumChannels() != now->getNumChannels() || before->getNumSamples() != now->getNumSamples())
                     {
                         ADD_FAILURE() << shown (kept) << " is stale: " << before->getNumChannels() << " channels of " << before->getNumSamples()
                                       << " samples, the built code's " << now->getNumChannels() << " of " << now->getNumSamples() << ": " << remedy;
                         return;
                     }
                     const auto difference = largestSampleDifference (*before, *now);
                     EXPECT_LE (difference, sampleTolerance) << shown (kept) << " is stale: its samples differ from the built code's by up to "
                                                             << juce::String (juce::Decibels::gainToDecibels (difference), 1) << " dBFS: " << remedy;
                 });
}
} // namespace
