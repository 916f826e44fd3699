// The built Vantoro.vst3 bundle, loaded through JUCE's own VST3 hosting and driven as a host
// drives it: the message loop runs on this (the main) thread, where editors are created and
// destroyed, and audio runs on a thread of its own.

#include "AudioThread.h"
#include "HostedVst3.h"
#include "PluginWindow.h"
#include "engine/DefaultStateBlock.h"
#include "support/BusLayouts.h"
#include "support/MessageLoop.h"
#include "support/Noise.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

using testsupport::layoutOf;
using testsupport::runMessageLoop;
using testsupport::runMessageLoopUntil;

namespace
{
constexpr double aspectRatio = 2.0396602153778076;
const juce::Rectangle<int> smallestSize { 200, 98 };
const juce::Rectangle<int> largestSize { 1200, 588 };

/** The window's first size: half the height of the primary display's user area at the fixed
    ratio, or 712 x 349 when half that height is 300 pixels or less. */
juce::Rectangle<int> firstSizeOnThisDisplay()
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    const auto halfHeight = display != nullptr ? (float) display->userArea.getHeight() * 0.5f : 0.0f;

    if (halfHeight > 300.0f)
        return { (int) (float) (halfHeight * aspectRatio), (int) halfHeight };

    return { 712, 349 };
}

/** Whole pixels cannot hold the ratio exactly: a window is at the ratio when the side derived from
    the other (either way round, and rounded either way) is within a pixel of the exact value. */
bool isAtTheRatio (juce::Rectangle<int> size)
{
    return std::abs (size.getWidth() - size.getHeight() * aspectRatio) < 1.0
        || std::abs (size.getHeight() - size.getWidth() / aspectRatio) < 1.0;
}

bool isWithinTheLimits (juce::Rectangle<int> size)
{
    return size.getWidth() >= smallestSize.getWidth() && size.getWidth() <= largestSize.getWidth()
        && size.getHeight() >= smallestSize.getHeight() && size.getHeight() <= largestSize.getHeight();
}

/** The first size as a host shows it: JUCE's VST3 host asks the plug-in to check every size
    it shows (checkSizeConstraint), and the editor keeps a size to its resize limits. So a first
    size beyond them, on a screen whose user area is more than 1176 pixels high, is shown at the
    largest size; any other is shown as it is. */
juce::Rectangle<int> firstSizeAsShown()
{
    const auto first = firstSizeOnThisDisplay();
    return isWithinTheLimits (first) ? first : largestSize;
}

/** A saved state in which every setting differs from its default, the effect switched on or off. */
juce::MemoryBlock changedSettings (bool effectOn = false)
{
    juce::MemoryBlock bytes;
    juce::MemoryOutputStream out (bytes, false);
    out.writeFloat (0.8f);    // Level
    out.writeFloat (250.0f);  // HighPass
    out.writeFloat (6000.0f); // LowPass
    out.writeFloat (0.3f);    // Feedback
    out.writeFloat (0.125f);  // Time
    out.writeFloat (0.5f);    // TimeBPM
    out.writeFloat (0.7f);    // LeftLevel
    out.writeFloat (0.6f);    // RightLevel
    out.writeFloat (0.4f);    // Width
    out.writeBool (true);     // LeftMuted
    out.writeBool (true);     // RightMuted
    out.writeBool (true);     // PingPong
    out.writeBool (false);    // InBpmMode
    out.writeInt (5);         // BpmKnobSelection
    out.writeFloat (6000.0f); // LowPass
    out.writeFloat (250.0f);  // HighPass
    out.writeBool (effectOn); // EffectOn
    out.flush();
    return bytes;
}

/** What the window shows on the screen, as the window system has it. */
juce::Image pictureOf (PluginWindow& window)
{
    auto* peer = window.getPeer();
    return peer != nullptr ? juce::createSnapshotOfNativeWindow (peer->getNativeHandle()) : juce::Image();
}

/** Where the editor's width strip lies in the window: its sparks drift at random, so two pictures
    differ there whatever they show. A pixel is added around it for the sparks' glow. */
juce::Rectangle<int> sparksIn (PluginWindow& window)
{
    const auto w = (float) window.editor().getWidth(), h = (float) window.editor().getHeight();
    const auto strip = juce::Rectangle<float> (0.23f * w, 0.72f * h, 0.54f * w, 0.04f * h).getSmallestIntegerContainer().expanded (1);
    return window.getLocalArea (&window.editor(), strip);
}

/** How many pixels differ between two pictures of one size outside an area; -1 for pictures of
    different sizes. */
int pixelsDifferingOutside (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    if (a.isNull() || a.getBounds() != b.getBounds())
        return -1;

    int differing = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (! area.contains (x, y) && a.getPixelAt (x, y) != b.getPixelAt (x, y))
                ++differing;
    return differing;
}

juce::File writePicture (const juce::Image& picture, const juce::String& name)
{
    auto file = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("vantoro-test-output").getChildFile (name + ".png");
    file.getParentDirectory().createDirectory();
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat().writeImageToStream (picture, out);
    return file;
}

} // namespace

class HostedVst3 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        juce::String error;
        plugin = loadVantoro (error);
        ASSERT_NE (plugin, nullptr) << error;
    }

    std::unique_ptr<juce::AudioPluginInstance> plugin;
};

TEST_F (HostedVst3, DescribesItselfAndHasNoParametersOfItsOwn)
{
    EXPECT_EQ (plugin->getName(), "Vantoro");
    EXPECT_EQ (plugin->getPluginDescription().manufacturerName, "Velmora");
    EXPECT_EQ (plugin->getPluginDescription().version, VANTORO_PROJECT_VERSION);
    EXPECT_FALSE (plugin->acceptsMidi());
    EXPECT_FALSE (plugin->producesMidi());

    // JUCE's VST3 wrapper gives every plug-in the host's bypass switch; Vantoro adds none.
    for (auto* parameter : plugin->getParameters())
        EXPECT_EQ (parameter, plugin->getBypassParameter()) << parameter->getName (64);
    EXPECT_LE (plugin->getParameters().size(), 1);
}

TEST_F (HostedVst3, HasOneInputAndOneOutputBus)
{
    ASSERT_EQ (plugin->getBusCount (true), 1);
    ASSERT_EQ (plugin->getBusCount (false), 1);
    EXPECT_EQ (plugin->getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (plugin->getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (plugin->getMainBusNumInputChannels(), 2);
    EXPECT_EQ (plugin->getMainBusNumOutputChannels(), 2);
}

TEST_F (HostedVst3, AcceptsOnlyMatchingMonoOrStereoBuses)
{
    struct Case
    {
        juce::AudioChannelSet in, out;
        bool accepted;
    };
    const Case cases[] = {
        { juce::AudioChannelSet::mono(), juce::AudioChannelSet::mono(), true },
        { juce::AudioChannelSet::stereo(), juce::AudioChannelSet::stereo(), true },
        { juce::AudioChannelSet::stereo(), juce::AudioChannelSet::mono(), false },
        { juce::AudioChannelSet::mono(), juce::AudioChannelSet::stereo(), false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (plugin->checkBusesLayoutSupported (layoutOf (c.in, c.out)), c.accepted)
            << c.in.getDescription() << " -> " << c.out.getDescription();
}

TEST_F (HostedVst3, ProcessesMonoNoiseToFiniteOutput)
{
    ASSERT_TRUE (plugin->setBusesLayout (layoutOf (juce::AudioChannelSet::mono(), juce::AudioChannelSet::mono())));
    plugin->prepareToPlay (AudioThread::sampleRate, AudioThread::blockSize);

    juce::AudioBuffer<float> buffer (1, AudioThread::blockSize);
    juce::MidiBuffer midi;
    juce::Random random (3);

    for (int block = 0; block < 200; ++block)
    {
        testsupport::fillWithNoise (buffer, random);
        plugin->processBlock (buffer, midi);
        ASSERT_TRUE (isFinite (buffer)) << "block " << block;
    }

    plugin->releaseResources();
}

TEST_F (HostedVst3, StateRoundTripsBetweenInstances)
{
    const juce::MemoryBlock defaults (testsupport::defaultStateBlock, sizeof (testsupport::defaultStateBlock));
    EXPECT_EQ (vantoroBytesIn (hostStateOf (*plugin)), defaults);

    const auto changed = changedSettings();
    ASSERT_EQ (changed.getSize(), 53u);
    const auto changedHostState = hostStateHolding (changed);
    plugin->setStateInformation (changedHostState.getData(), (int) changedHostState.getSize());
    const auto saved = hostStateOf (*plugin);
    EXPECT_EQ (vantoroBytesIn (saved), changed);

    juce::String error;
    const auto other = loadVantoro (error);
    ASSERT_NE (other, nullptr) << error;
    other->setStateInformation (saved.getData(), (int) saved.getSize());
    const auto restored = hostStateOf (*other);
    EXPECT_EQ (vantoroBytesIn (restored), changed);
    EXPECT_EQ (restored, saved);
}

TEST_F (HostedVst3, EditorOpensAtItsFirstSize)
{
    ASSERT_TRUE (plugin->hasEditor());
    auto* editor = plugin->createEditorIfNeeded();
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (editor->getLocalBounds(), firstSizeOnThisDisplay());

    PluginWindow window (editor);
    runMessageLoop (200);
    const auto shown = window.editor().getLocalBounds();
    EXPECT_EQ (shown, firstSizeAsShown());
    EXPECT_TRUE (isAtTheRatio (shown)) << shown.toString();
}

TEST_F (HostedVst3, EditorResizesWithinItsLimitsAtItsRatio)
{
    struct Case
    {
        const char* name;
        juce::Rectangle<int> requested, expected;
    };
    const Case cases[] = {
        { "at the ratio", { 917, 450 }, { 917, 450 } },
        { "at the ratio, larger", { 1101, 540 }, { 1101, 540 } },
        { "too wide", { 1000, 400 }, { 816, 400 } },
        { "too tall", { 600, 600 }, { 600, 294 } },
        { "beyond the largest", { 2000, 1000 }, largestSize },
        { "below the smallest", { 100, 50 }, smallestSize },
        { "back to the ratio", { 712, 349 }, { 712, 349 } },
    };

    auto* editor = plugin->createEditorIfNeeded();
    ASSERT_NE (editor, nullptr);
    PluginWindow window (editor);
    runMessageLoop (200);

    for (const auto& c : cases)
    {
        window.editor().setSize (c.requested.getWidth(), c.requested.getHeight());
        runMessageLoop (50);

        // The constrained size is rounded to whole pixels.
        const auto size = window.editor().getLocalBounds();
        EXPECT_NEAR (size.getWidth(), c.expected.getWidth(), 1) << c.name;
        EXPECT_NEAR (size.getHeight(), c.expected.getHeight(), 1) << c.name;
        EXPECT_TRUE (isWithinTheLimits (size)) << c.name << ": " << size.toString();
        EXPECT_TRUE (isAtTheRatio (size)) << c.name << ": " << size.toString();
    }
}

TEST_F (HostedVst3, EditorClosesAndReopensWhileAudioRuns)
{
    const juce::Rectangle<int> resizes[] = { { 917, 450 }, { 408, 200 }, { 1200, 588 } };
    AudioThread audio (*plugin);

    for (int round = 0; round < 6; ++round)
    {
        auto* editor = plugin->createEditorIfNeeded();
        ASSERT_NE (editor, nullptr) << "round " << round;
        EXPECT_EQ (editor->getLocalBounds(), firstSizeOnThisDisplay()) << "round " << round;

        const auto blocksBeforeOpening = audio.blocksProcessed();
        PluginWindow window (editor);
        runMessageLoop (100);

        const auto resize = resizes[round % 3];
        window.editor().setSize (resize.getWidth(), resize.getHeight());
        runMessageLoop (50);
        EXPECT_TRUE (isAtTheRatio (window.editor().getLocalBounds())) << "round " << round;

        // Audio must have run while this window was open, however busy the machine.
        EXPECT_TRUE (runMessageLoopUntil ([&] { return audio.blocksProcessed() > blocksBeforeOpening + 2; }))
            << "round " << round;
    }

    EXPECT_TRUE (audio.outputStayedFinite());
}

TEST_F (HostedVst3, OpenEditorShowsAStateTheHostRestores)
{
    auto window = std::make_unique<PluginWindow> (plugin->createEditorIfNeeded());
    runMessageLoop (300);
    const auto before = pictureOf (*window);
    const auto sparks = sparksIn (*window);

    // As a host preset, an undo or an A/B compare restores it, with the window open.
    const auto restored = hostStateHolding (changedSettings (true));
    plugin->setStateInformation (restored.getData(), (int) restored.getSize());
    runMessageLoop (300);
    const auto followed = pictureOf (*window);
    EXPECT_EQ (vantoroBytesIn (hostStateOf (*plugin)), changedSettings (true)) << "the window stored nothing of its own";
    window.reset();
    runMessageLoop (100);

    PluginWindow reopened (plugin->createEditorIfNeeded());
    runMessageLoop (300);
    const auto fresh = pictureOf (reopened);

    ASSERT_FALSE (before.isNull());
    EXPECT_GT (pixelsDifferingOutside (before, followed, sparks), 0) << "the restored settings show";
    EXPECT_EQ (pixelsDifferingOutside (followed, fresh, sparks), 0)
        << "as a newly opened window shows them; see " << writePicture (followed, "hosted-followed").getFullPathName() << " and "
        << writePicture (fresh, "hosted-reopened").getFullPathName();
}
