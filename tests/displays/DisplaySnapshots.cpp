// Writes PNGs of the panel face and the three displays, at the default editor's layout, in a few
// states, so they can be looked at. They go where the tests write theirs: $VANTORO_TEST_OUTPUT,
// else <temp>/vantoro-test-output.

#include "displays/DelayDrawing.h"
#include "displays/Drawing.h"
#include "displays/EQDrawing.h"
#include "displays/WidthDrawing.h"
#include "support/ComponentRendering.h"

#include <functional>
#include <iostream>

namespace
{
// The default 1101 x 540 editor places the displays here.
const juce::Rectangle<int> panelBounds { 0, 0, 1101, 540 };
const juce::Rectangle<int> displayBounds { 253, 205, 594, 172 };
const juce::Rectangle<int> widthStripBounds { 253, 388, 594, 21 };

struct SnapshotState
{
    const char* name;
    std::function<void (VantoroAudioProcessor&)> apply;
};

void snapshot (const SnapshotState& state)
{
    VantoroAudioProcessor processor;
    processor.HostTimeSigNumerator = 4.0f;
    state.apply (processor);

    Drawing face (processor);
    face.updateParameters();
    face.setBounds (panelBounds);
    EQDrawing eq (processor);
    eq.setBounds (displayBounds);
    DelayDrawing echoes (processor);
    echoes.setBounds (displayBounds);
    WidthDrawing width;
    width.widthValue = processor.Width;
    width.setBounds (widthStripBounds);

    // Spread the sparks along their paths, as they are a moment after the window opens.
    for (int i = 0; i < width.sparks.size(); ++i)
        width.sparks.getReference (i).progress = (float) i / (float) width.sparks.size();

    const auto prefix = juce::String (state.name) + "-";
    testsupport::writePng (testsupport::renderComponent (eq), prefix + "eq");
    testsupport::writePng (testsupport::renderComponent (echoes), prefix + "echoes");
    testsupport::writePng (testsupport::renderComponent (width), prefix + "width");

    // The face is transparent: show it over a dark panel with the displays where the editor puts them.
    juce::Image panel (juce::Image::ARGB, panelBounds.getWidth(), panelBounds.getHeight(), true);
    juce::Graphics g (panel);
    g.fillAll (juce::Colour (0xff1e1e22));
    face.paintEntireComponent (g, false);

    if (processor.EffectOn)
    {
        juce::Component& shownDisplay = processor.HighPass > 20.0f ? static_cast<juce::Component&> (eq) : echoes;
        g.drawImageAt (testsupport::renderComponent (shownDisplay), displayBounds.getX(), displayBounds.getY());
        g.drawImageAt (testsupport::renderComponent (width), widthStripBounds.getX(), widthStripBounds.getY());
    }

    std::cout << testsupport::writePng (panel, prefix + "panel").getFullPathName() << "\n";
}
} // namespace

int main()
{
    const juce::ScopedJuceInitialiser_GUI juceGui;

    const SnapshotState states[] = {
        { "default", [] (VantoroAudioProcessor&) {} },
        { "ping-pong", [] (VantoroAudioProcessor& p) { p.PingPong = true; p.InBpmMode = false; } },
        { "tempo-1-16", [] (VantoroAudioProcessor& p) { p.BpmKnobSelection = 1; p.TimeBPM = 0.25f; } },
        { "both-muted", [] (VantoroAudioProcessor& p) { p.LeftMuted = true; p.RightMuted = true; } },
        { "high-pass-1000", [] (VantoroAudioProcessor& p) { p.HighPass = 1000.0f; p.LowPass = 8000.0f; } },
        { "narrow-width", [] (VantoroAudioProcessor& p) { p.Width = 0.3f; p.RightLevel = 0.6f; } },
        { "effect-off", [] (VantoroAudioProcessor& p) { p.EffectOn = false; } },
    };

    for (const auto& state : states)
        snapshot (state);

    return 0;
}
