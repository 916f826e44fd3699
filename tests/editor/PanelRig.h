#pragma once

#include "support/ImageComparison.h"
#include "support/KeyboardFocus.h"
#include "support/MessageLoop.h"
#include "RecordingContext.h"

#include "editor/AppGUI.h"
#include "resources/EmbeddedImages.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport
{
/** A processor and a main panel opened on it at the default window size. Set the processor's
    settings first, then open(): the panel reads them as a newly opened window does. */
class PanelRig : public ::testing::Test
{
protected:
    ~PanelRig() override
    {
        panel.reset();
        userFolder.deleteRecursively();
    }

    /** The panel as just constructed: nothing sized, no message handled yet. */
    AppGUI& create()
    {
        panel = std::make_unique<AppGUI> (processor, userFolder);
        return *panel;
    }

    AppGUI& open (int width = 1101, int height = 540)
    {
        create().setSize (width, height);
        // Lets whatever the panel posted as it opened happen, as it does in a window.
        runMessageLoop();
        return *panel;
    }

    /** Puts the open panel in a window of its own with the keyboard focus, as a host's window
        would have it. */
    void showOnDesktop()
    {
        panel->setWantsKeyboardFocus (true);
        ASSERT_TRUE (showWithKeyboardFocus (*panel));
    }

    VantoroAudioProcessor processor;
    /** The panel's presets and theme go here, never to the user's own folder. */
    const juce::File userFolder = juce::File::createTempFile ("vantoro-user-files");
    std::unique_ptr<AppGUI> panel;
};

/** The knob picture frame a slider shows: the one its look draws. -1 when it draws none. */
inline int shownFrame (juce::Slider& knob)
{
    juce::Image target (juce::Image::ARGB, juce::jmax (1, knob.getWidth()), juce::jmax (1, knob.getHeight()), true);
    RecordingContext context (target);
    juce::Graphics g (context);
    knob.paintEntireComponent (g, false);

    for (const auto& drawn : context.drawnImages)
        for (int frame = 0; frame < EmbeddedImages::numKnobFrames; ++frame)
            if (drawn.image == EmbeddedImages::load (frame))
                return frame;
    return -1;
}

/** Types text into an editable label the way a user does: open its editor, type, confirm. */
inline void typeInto (juce::Label& label, const juce::String& text)
{
    label.showEditor();
    ASSERT_NE (label.getCurrentTextEditor(), nullptr);
    label.getCurrentTextEditor()->setText (text, false);
    label.hideEditor (false);
}
} // namespace testsupport
