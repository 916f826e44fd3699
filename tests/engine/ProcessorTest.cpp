/*
 * Checks a new VantoroAudioProcessor from outside: its default settings, the fixed answers it
 * gives a host, which bus layouts it accepts, how prepareToPlay sizes the delay line, and that its
 * editor points back at it. Each test builds its own processor, so no state passes between tests.
 */
#include "engine/PluginProcessor.h"
#include "support/BusLayouts.h"

#include <gtest/gtest.h>

TEST (Processor, NewInstanceHoldsTheDefaults)
{
    VantoroAudioProcessor p;
    EXPECT_TRUE (p.EffectOn);
    EXPECT_EQ (p.Level, 0.5f);
    EXPECT_EQ (p.LowPass, 20000.0f);
    EXPECT_EQ (p.HighPass, 20.0f);
    EXPECT_EQ (p.LeftLevel, 1.0f);
    EXPECT_EQ (p.RightLevel, 1.0f);
    EXPECT_EQ (p.Width, 1.0f);
    EXPECT_EQ (p.Feedback, 0.5f);
    EXPECT_EQ (p.Time, 0.5f);
    EXPECT_EQ (p.TimeBPM, 1.0f) << "a quarter note, as the tempo knob's position 3 shows";
    EXPECT_EQ (p.HostBpm, 120.0f);
    // A new instance starts in 3/4 at 120 bpm, with the tempo knob on position 3. The tempo tests
    // rely on these values when no play head is attached.
    EXPECT_EQ (p.HostTimeSigNumerator, 3.0f);
    EXPECT_EQ (p.HostTimeSigDenominator, 4.0f);
    EXPECT_TRUE (p.InBpmMode);
    EXPECT_EQ (p.BpmKnobSelection, 3);
    EXPECT_FALSE (p.LeftMuted);
    EXPECT_FALSE (p.RightMuted);
    EXPECT_FALSE (p.PingPong);
    EXPECT_FALSE (p.HostTempoChanged);
    // Before prepareToPlay the delay line has no length, so the write index and the length both
    // read zero.
    EXPECT_EQ (p.getWritePosition(), 0);
    EXPECT_EQ (p.getDelayLineLength(), 0);
}

TEST (Processor, AnswersTheHost)
{
    VantoroAudioProcessor p;
    EXPECT_EQ (p.getName(), "Vantoro");
    EXPECT_FALSE (p.acceptsMidi());
    EXPECT_FALSE (p.producesMidi());
    EXPECT_FALSE (p.isMidiEffect());
    EXPECT_TRUE (p.hasEditor());
    EXPECT_EQ (p.getNumPrograms(), 1);
    EXPECT_EQ (p.getCurrentProgram(), 0);
    EXPECT_EQ (p.getProgramName (0), "");
    EXPECT_TRUE (p.getParameters().isEmpty());
    EXPECT_FALSE (p.supportsDoublePrecisionProcessing());

    ASSERT_EQ (p.getBusCount (true), 1);
    ASSERT_EQ (p.getBusCount (false), 1);
    EXPECT_EQ (p.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (p.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (p.getMainBusNumInputChannels(), 2);
    EXPECT_EQ (p.getMainBusNumOutputChannels(), 2);
}

TEST (Processor, AcceptsOnlyMatchingMonoOrStereoBuses)
{
    struct Case
    {
        juce::AudioChannelSet in, out;
        bool accepted;
    };
    // Only input and output sets that are equal and have one or two channels are accepted. 5.1 and
    // disabled buses fail even when both sides match.
    const Case cases[] = {
        { juce::AudioChannelSet::mono(), juce::AudioChannelSet::mono(), true },
        { juce::AudioChannelSet::stereo(), juce::AudioChannelSet::stereo(), true },
        { juce::AudioChannelSet::stereo(), juce::AudioChannelSet::mono(), false },
        { juce::AudioChannelSet::mono(), juce::AudioChannelSet::stereo(), false },
        { juce::AudioChannelSet::create5point1(), juce::AudioChannelSet::create5point1(), false },
        { juce::AudioChannelSet::disabled(), juce::AudioChannelSet::disabled(), false },
    };

    VantoroAudioProcessor p;
    for (const auto& c : cases)
        EXPECT_EQ (p.checkBusesLayoutSupported (testsupport::layoutOf (c.in, c.out)), c.accepted)
            << c.in.getDescription() << " -> " << c.out.getDescription();
}

TEST (Processor, PrepareSizesTwoSecondLinesAtAnyRate)
{
    VantoroAudioProcessor p;
    // The line holds two seconds of samples: 44100 Hz gives 88200 and 22050.5 Hz gives 44101. The
    // same instance is prepared again at each rate, so every call must resize the line and reset
    // the write index to zero.
    for (const auto& [rate, length] : { std::pair { 44100.0, 88200 }, std::pair { 48000.0, 96000 }, std::pair { 22050.5, 44101 } })
    {
        p.prepareToPlay (rate, 256);
        EXPECT_EQ (p.getDelayLineLength(), length) << rate;
        EXPECT_EQ (p.getCurrentSampleRate(), rate);
        EXPECT_EQ (p.getWritePosition(), 0);
    }
}

TEST (Processor, CreatesAnEditorTheHostOwns)
{
    // Creating editor components needs the GUI subsystem. The initialiser is declared first, so it
    // outlives the editor.
    juce::ScopedJuceInitialiser_GUI gui;
    VantoroAudioProcessor p;
    // The caller owns the returned editor. Declaring it after p deletes it before the processor it
    // refers to.
    std::unique_ptr<juce::AudioProcessorEditor> editor (p.createEditor());
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (&editor->processor, &p);
}
