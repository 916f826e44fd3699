#include "editor/PluginEditor.h"

#include "resources/EmbeddedImages.h"

namespace
{
constexpr int minimumWidth = 200;
constexpr int maximumWidth = 1200;
constexpr float smallestHalfScreen = 300.0f;
// No screen is this tall; the bound only keeps the conversion to whole pixels defined.
constexpr float tallestUserArea = 100000.0f;
/** The processor, once the window's artwork is decoded: all of it at once on every core, before
    the panel fetches the floor, the device picture and the knob frames one after the other. */
VantoroAudioProcessor& withArtworkDecoded (VantoroAudioProcessor& processor)
{
    EmbeddedImages::preload (0, EmbeddedImages::floorTexture);
    return processor;
}
} // namespace

VantoroAudioProcessorEditor::Size VantoroAudioProcessorEditor::firstSizeFor (std::optional<float> userAreaHeight)
{
    if (! userAreaHeight.has_value() || ! (*userAreaHeight <= tallestUserArea))
        return fallbackSize;

    const auto halfHeight = *userAreaHeight * 0.5f;
    if (! (halfHeight > smallestHalfScreen))
        return fallbackSize;

    return { (float) (halfHeight * MainAspectRatio), halfHeight };
}

VantoroAudioProcessorEditor::VantoroAudioProcessorEditor (VantoroAudioProcessor& p, const juce::File& userFolder)
    : juce::AudioProcessorEditor (withArtworkDecoded (p))
    , processor (p)
    , appGUI (p, userFolder)
    , hostKeyboard (*this, HostKeyboard::isInsideAHost (p.wrapperType))
{
    std::optional<float> userAreaHeight;
    if (const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
        userAreaHeight = (float) display->userArea.getHeight();

    const auto size = firstSizeFor (userAreaHeight);
    MainWidth = size.width;
    MainHeight = size.height;

    startTimer (1000 / FrameRateHz);
    setResizeLimits (minimumWidth, (int) (minimumWidth / MainAspectRatio), maximumWidth, (int) (maximumWidth / MainAspectRatio));
    getConstrainer()->setFixedAspectRatio (MainAspectRatio);
    // Not clipped to the limits: a tall screen opens the window larger than a drag could make it.
    setSize ((int) MainWidth, (int) MainHeight);
    addAndMakeVisible (appGUI);
}

VantoroAudioProcessorEditor::~VantoroAudioProcessorEditor()
{
    stopTimer();
}

void VantoroAudioProcessorEditor::paint (juce::Graphics&) {}

void VantoroAudioProcessorEditor::resized()
{
    appGUI.setBounds (0, 0, getWidth(), getHeight());
}

void VantoroAudioProcessorEditor::buttonClicked (juce::Button*) {}
void VantoroAudioProcessorEditor::sliderValueChanged (juce::Slider*) {}

void VantoroAudioProcessorEditor::timerCallback()
{
    // Lowered in the same step as it is read, so a change the audio thread reports meanwhile waits for the next tick.
    if (processor.HostTempoChanged.exchange (false))
        repaint();

    appGUI.frameUpdate();
    stateChangeNotifier.check();
    hostKeyboard.update();
}

// The processor creates its editor here, beside the editor, so the engine includes no editor header.
juce::AudioProcessorEditor* VantoroAudioProcessor::createEditor()
{
    return new VantoroAudioProcessorEditor (*this);
}
