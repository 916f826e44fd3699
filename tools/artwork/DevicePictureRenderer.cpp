/*
 * Paints the device faceplate at the layout's picture size. It converts each panel-fraction
 * rectangle from the layout through toPicture, so features land under the editor's controls.
 * renderDevicePicture paints in a fixed order, each layer over the last: plate, recessed columns,
 * screen, slots, knob seats, screws, wordmark. The image starts transparent, so the corners
 * outside the rounded plate stay clear. Knobs get only a seat ring and shadow here.
 */
#include "DevicePictureRenderer.h"
#include "displays/DisplayStyle.h"

#include "BrushedMetal.h"
#include "DeviceLayout.h"
#include "Recess.h"
#include "Screw.h"

namespace
{
using namespace artwork::layout;

const juce::Colour plateColour { 0xff2c2d30 };
constexpr float plateCorner = 16.0f;
constexpr float screwInset = 22.0f;
constexpr float screwRadius = 8.5f;
constexpr float bezelWidth = 9.0f;

juce::Rectangle<float> plateBounds() { return { 0.0f, 0.0f, (float) pictureWidth, (float) pictureHeight }; }

void drawPlate (juce::Graphics& g)
{
    juce::Path plate;
    // The path is inset a pixel so the 1.5 pixel outline stroked at the end stays inside the
    // image.
    plate.addRoundedRectangle (plateBounds().reduced (1.0f), plateCorner);

    {
        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (plate);
        g.drawImageAt (renderBrushedMetal (pictureWidth, pictureHeight, plateColour), 0, 0);

        // Broad light falling from above.
        g.setGradientFill ({ juce::Colours::white.withAlpha (0.06f), 0.0f, 0.0f,
                             juce::Colours::black.withAlpha (0.16f), 0.0f, (float) pictureHeight, false });
        g.fillPath (plate);
    }

    // Bevelled edge: lit along the top and left, in shade along the bottom and right.
    g.setGradientFill ({ juce::Colours::white.withAlpha (0.30f), 0.0f, 0.0f,
                         juce::Colours::black.withAlpha (0.45f), 0.0f, (float) pictureHeight, false });
    juce::Path bevel;
    // The bevel sits 2.5 pixels in with a corner 1.5 smaller, following the outline's curve; its 3
    // pixel stroke covers 1 ... 4 pixels from the edge.
    bevel.addRoundedRectangle (plateBounds().reduced (2.5f), plateCorner - 1.5f);
    g.strokePath (bevel, juce::PathStrokeType (3.0f));
    g.setColour (juce::Colours::black.withAlpha (0.8f));
    g.strokePath (plate, juce::PathStrokeType (1.5f));
}

void drawColumn (juce::Graphics& g, PanelRect column)
{
    // A shallow milled pocket: the brushing shows through a darker anodised floor.
    drawRecess (g, toPicture (column), 10.0f, 3.0f, juce::Colours::black.withAlpha (0.30f), juce::Colours::black.withAlpha (0.18f));
}

void drawScreen (juce::Graphics& g)
{
    // The glass is the layout's screen in picture pixels, with its top left near (306, 98); the
    // bezel grows it by bezelWidth on every side.
    const auto glass = toPicture (screen);
    const auto bezel = glass.expanded (bezelWidth);

    juce::Path bezelPath;
    bezelPath.addRoundedRectangle (bezel, 10.0f);
    drawCastShadow (g, bezelPath, 2.0f, 0.5f);
    g.setGradientFill ({ juce::Colour (0xff232427), 0.0f, bezel.getY(), juce::Colour (0xff141417), 0.0f, bezel.getBottom(), false });
    g.fillPath (bezelPath);
    g.setGradientFill ({ juce::Colours::white.withAlpha (0.22f), 0.0f, bezel.getY(),
                         juce::Colours::black.withAlpha (0.5f), 0.0f, bezel.getBottom(), false });
    g.strokePath (bezelPath, juce::PathStrokeType (1.5f));

    drawRecess (g, glass, 5.0f, 5.0f, DisplayStyle::background, DisplayStyle::background);

    // A faint glare across the upper left of the glass.
    juce::Graphics::ScopedSaveState state (g);
    g.reduceClipRegion (glass.toNearestInt());
    // The glare is a wedge from the glass's top-left corner, running 42% along the top edge and
    // curving back to 72% down the left edge; its gradient fades out 30% across.
    juce::Path glare;
    glare.startNewSubPath (glass.getX(), glass.getY());
    glare.lineTo (glass.getX() + glass.getWidth() * 0.42f, glass.getY());
    glare.quadraticTo (glass.getX() + glass.getWidth() * 0.18f, glass.getCentreY(), glass.getX(), glass.getY() + glass.getHeight() * 0.72f);
    glare.closeSubPath();
    g.setGradientFill ({ juce::Colours::white.withAlpha (0.045f), glass.getX(), glass.getY(),
                         juce::Colours::white.withAlpha (0.0f), glass.getX() + glass.getWidth() * 0.3f, glass.getCentreY(), false });
    g.fillPath (glare);
}

void drawSlot (juce::Graphics& g, PanelRect slot, float corner)
{
    // Each slot is drawn 2 pixels inside its layout rectangle on every side.
    const auto area = toPicture (slot).reduced (2.0f);
    drawRecess (g, area, corner, 4.0f, juce::Colour (0xff101012), juce::Colour (0xff18181b));
}

void drawKnobSeat (juce::Graphics& g, PanelRect knob)
{
    // The knob is drawn by the editor; the picture gives it a seat ring and the shadow it casts.
    const auto area = toPicture (knob);
    juce::Path outline;
    outline.addEllipse (area);
    drawCastShadow (g, outline, 5.0f, 0.75f);
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.strokePath (outline, juce::PathStrokeType (3.0f));
}

void drawScrews (juce::Graphics& g)
{
    const auto plate = plateBounds().reduced (screwInset);
    // With screwInset 22 the screws sit at (22, 22), (1560, 22), (22, 682) and (1560, 682);
    // slotAngles is indexed alongside corners, so both arrays need the same count.
    const juce::Point<float> corners[] = { plate.getTopLeft(), plate.getTopRight(), plate.getBottomLeft(), plate.getBottomRight() };
    const float slotAngles[] = { 0.35f, 1.1f, 2.4f, 0.8f }; // screws are never all turned alike

    for (size_t i = 0; i < std::size (corners); ++i)
        drawScrew (g, corners[i], screwRadius, slotAngles[i]);
}

void drawWordmark (juce::Graphics& g)
{
    const auto screenTop = toPicture (screen).getY() - bezelWidth;
    // The box spans panel x 0.3 ... 0.7 (about 439 ... 1143 pixels) and 18% ... 78% of the way
    // down to the bezel top near y 89, so the text is about 33 pixels high.
    const juce::Rectangle<float> area (toPictureX (0.3f), screenTop * 0.18f, toPictureX (0.7f) - toPictureX (0.3f), screenTop * 0.6f);
    juce::Font font (area.getHeight() * 0.62f, juce::Font::bold);
    font.setExtraKerningFactor (0.45f);
    g.setFont (font);

    // Engraved: a dark upper edge, a lit lower edge, and the cut itself.
    g.setColour (juce::Colours::white.withAlpha (0.13f));
    g.drawText ("VANTORO", area.translated (0.0f, 1.2f), juce::Justification::centred, false);
    g.setColour (juce::Colours::black.withAlpha (0.7f));
    g.drawText ("VANTORO", area.translated (0.0f, -1.0f), juce::Justification::centred, false);
    g.setColour (juce::Colour (0xff1c1d1f));
    g.drawText ("VANTORO", area, juce::Justification::centred, false);
}
} // namespace

juce::Image renderDevicePicture()
{
    juce::Image image (juce::Image::ARGB, pictureWidth, pictureHeight, true);
    juce::Graphics g (image);

    drawPlate (g);
    drawColumn (g, leftColumn);
    drawColumn (g, rightColumn);
    drawScreen (g);
    drawSlot (g, powerSlot, 8.0f);

    for (auto slot : buttonSlots)
        drawSlot (g, slot, 6.0f);

    for (auto slot : viewSlots)
        drawSlot (g, slot, 6.0f);

    for (auto knob : knobs)
        drawKnobSeat (g, knob);

    drawScrews (g);
    drawWordmark (g);
    return image;
}
