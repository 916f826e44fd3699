/*
 * Checks that the device picture drawn by EffectBaseImage lines up with where the panel puts its
 * controls. Spots are given as fractions of the component's size, so one table serves every tested
 * window size. The alignment test renders the picture at three sizes and checks two things: each
 * screen spot must be near one dark colour, and each slot centre must be clearly darker than the
 * plate beside the slots. The preview test builds the floor, the picture and eight sliders the way
 * the panel does, adds raw knob frames below, saves it as a PNG and checks each knob's body
 * colour.
 */
#include "editor/EffectBaseImage.h"
#include "editor/FloorImage.h"
#include "editor/KnobImage.h"
#include "resources/EmbeddedImages.h"
#include "support/ComponentRendering.h"

#include <gtest/gtest.h>

namespace
{
/** A spot on the main panel, in fractions of its width and height. */
struct Spot
{
    // Names the spot in failure messages, so a failing check says which slot or corner is off.
    const char* what;
    float x, y;
};

// Weighted sum of the channels, green counting most, giving 0 for black and 1 for white; the slot
// test compares these brightness values rather than single channels.
float luminance (juce::Colour c) { return 0.3f * c.getFloatRed() + 0.59f * c.getFloatGreen() + 0.11f * c.getFloatBlue(); }

juce::Colour pixelAt (const juce::Image& image, Spot spot)
{
    // Fractions are scaled to the image and truncated: "power" at 1101 x 540 reads pixel (952,
    // 133), from 0.865 × 1101 = 952.4 and 0.2475 × 540 = 133.65.
    return image.getPixelAt ((int) (spot.x * (float) image.getWidth()), (int) (spot.y * (float) image.getHeight()));
}

// Centres of the click areas the panel lays over the picture's slots, and plate just beside them.
const Spot slotCentres[] = {
    { "power", 0.865f, 0.2475f }, { "bpm", 0.8325f, 0.3605f }, { "ms", 0.8975f, 0.3605f },
    { "clear", 0.8325f, 0.4325f }, { "ping pong", 0.8975f, 0.4325f }, { "mute L", 0.8325f, 0.5075f },
    { "mute R", 0.8975f, 0.5075f }, { "delay view", 0.36f, 0.839f }, { "eq view", 0.425f, 0.839f },
};
// Plain plate at the height of the slots it separates; its darkest sample sets the bar each slot
// centre must stay under.
const Spot plateBetweenSlots[] = {
    { "between bpm and ms", 0.8650f, 0.3605f }, { "between clear and ping pong", 0.8650f, 0.4325f },
    { "between the view buttons", 0.3925f, 0.839f }, { "left of the delay view button", 0.3275f, 0.839f },
};
// Where the status texts, the displays' corners, the width strip and its label go.
const Spot screenSpots[] = {
    { "level caption", 0.232f, 0.24f }, { "tempo line", 0.445f, 0.235f }, { "mode line", 0.7f, 0.235f },
    { "displays, top left", 0.232f, 0.382f }, { "displays, top right", 0.768f, 0.382f },
    { "displays, bottom left", 0.232f, 0.698f }, { "displays, bottom right", 0.768f, 0.698f },
    { "width strip", 0.5f, 0.74f }, { "width label", 0.55f, 0.79f }, { "right level label", 0.77f, 0.345f },
};

class DevicePictureAlignment : public ::testing::TestWithParam<juce::Point<int>>
{
};

// The picture is rendered alone, without the floor or any control, so every sampled pixel comes
// from EffectBaseImage.
TEST_P (DevicePictureAlignment, SlotsAndScreenSitUnderTheirControls)
{
    EffectBaseImage base;
    base.setSize (GetParam().x, GetParam().y);
    const auto image = testsupport::renderComponent (base);
    // Only red and blue are compared, each within 12 levels of this colour; green is not checked.
    const auto screenColour = juce::Colour (0xff0a0a0f);

    for (const auto& spot : screenSpots)
    {
        const auto pixel = pixelAt (image, spot);
        EXPECT_NEAR (pixel.getRed(), screenColour.getRed(), 12) << spot.what;
        EXPECT_NEAR (pixel.getBlue(), screenColour.getBlue(), 12) << spot.what;
    }

    // Starts at the brightest possible luminance, so the loop below keeps the darkest plate
    // sample.
    auto darkestPlate = 1.0f;

    for (const auto& spot : plateBetweenSlots)
        darkestPlate = juce::jmin (darkestPlate, luminance (pixelAt (image, spot)));

    // A slot must be at least 20% darker than the darkest plate: with plate luminance 0.5, each
    // centre must stay under 0.4. Taking the darkest plate keeps one bright plate spot from
    // loosening the bar.
    for (const auto& spot : slotCentres)
        EXPECT_LT (luminance (pixelAt (image, spot)), darkestPlate * 0.8f) << spot.what;

    // The picture is written only on failure, named by its width, for example
    // device-alignment-712.
    if (HasFailure())
        testsupport::writePng (image, "device-alignment-" + juce::String (image.getWidth()));
}

// Covers the default size, a larger one and a smaller one; tests are named like "1101x540" from
// the size.
INSTANTIATE_TEST_SUITE_P (WindowSizes, DevicePictureAlignment,
                          ::testing::Values (juce::Point<int> (1101, 540), juce::Point<int> (1200, 588), juce::Point<int> (712, 349)),
                          [] (const auto& size) { return std::to_string (size.param.x) + "x" + std::to_string (size.param.y); });

/** Where the panel puts its knobs, in fractions of its width and height. */
const juce::Point<float> knobPlaces[] = { { 0.0725f, 0.23f }, { 0.14f, 0.23f }, { 0.0725f, 0.46f }, { 0.14f, 0.46f }, { 0.0725f, 0.69f },
                                          { 0.14f, 0.69f }, { 0.795f, 0.6f }, { 0.863f, 0.6f } };

TEST (DevicePicture, PreviewAtTheDefaultWindowSize)
{
    // The same knobPlaces fractions the panel uses are scaled to this size here; knobSize / 2 is
    // 35.
    constexpr int width = 1101, height = 540, knobSize = 71;
    // Extra height below the window area, kept for the strip of raw frames drawn after rendering.
    constexpr int sheetHeight = 200;
    juce::Component panel;
    panel.setSize (width, height + sheetHeight);

    FloorImage floor;
    EffectBaseImage base;
    KnobImage look;
    look.maxValue = 10.0f;
    std::vector<std::unique_ptr<juce::Slider>> knobs;
    // Floor and picture both cover only the window area, leaving the lower strip for the frames.
    floor.setBounds (0, 0, width, height);
    base.setBounds (0, 0, width, height);
    panel.addAndMakeVisible (floor);
    panel.addAndMakeVisible (base);

    for (const auto& place : knobPlaces)
    {
        // Sliders are held by pointer, so each one keeps its address while the vector grows and
        // the panel still finds it.
        auto& knob = *knobs.emplace_back (std::make_unique<juce::Slider> (juce::Slider::RotaryVerticalDrag, juce::Slider::NoTextBox));
        knob.setLookAndFeel (&look);
        // The first knob lands at (79, 124), from 0.0725 × 1101 = 79.8 and 0.23 × 540 = 124.2.
        knob.setBounds ((int) (place.x * width), (int) (place.y * height), knobSize, knobSize);
        panel.addAndMakeVisible (knob);
    }

    // Set before rendering, so every slider is drawn with what updateImage produced.
    look.updateImage (6.5f);
    auto image = testsupport::renderComponent (panel);

    // Under the panel: a few frames at full size, so the knob's detail can be judged.
    {
        juce::Graphics g (image);
        g.setColour (juce::Colours::black);
        g.fillRect (0, height, width, sheetHeight);
        // Five frames, each 176 pixels wide, at x = 12, 202, 392, 582 and 772; the last ends at
        // 948, inside the width, and each ends 188 pixels down, inside the strip.
        const int frames[] = { 0, 75, 146, 225, 300 };

        for (int i = 0; i < (int) std::size (frames); ++i)
            g.drawImageAt (EmbeddedImages::load (frames[i]), 12 + i * 190, height + 12);
    }

    // Detaches look from every slider, so no slider is left pointing at it.
    for (auto& knob : knobs)
        knob->setLookAndFeel (nullptr);

    const auto file = testsupport::writePng (image, "artwork-preview");
    EXPECT_TRUE (file.existsAsFile());

    // Each knob shows its dark body at its centre, on top of the picture's knob seat.
    for (const auto& place : knobPlaces)
    {
        // Samples just right of and above the knob's centre: for the first knob, pixel (119, 155).
        const auto body = image.getPixelAt ((int) (place.x * width) + knobSize / 2 + 5, (int) (place.y * height) + knobSize / 2 - 4);
        EXPECT_NEAR (body.getRed(), 39, 8);
        EXPECT_NEAR (body.getBlue(), 35, 8);
    }
}
} // namespace
