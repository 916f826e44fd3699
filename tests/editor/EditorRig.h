#pragma once

#include "support/KeyboardFocus.h"
#include "support/MessageLoop.h"
#include "support/TemporaryFolder.h"

#include "editor/PluginEditor.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport
{
/** A processor and its editor in a window of their own that has the keyboard focus, as a host
    shows them. Set the processor's settings first, then open(). Keys and mouse events go in
    through the window, as a user's do, and reach whatever the window routes them to. */
class EditorRig : public ::testing::Test
{
protected:
    AppGUI& open()
    {
        editor = std::make_unique<VantoroAudioProcessorEditor> (processor, userFiles.get());
        editor->setSize (1101, 540);
        EXPECT_TRUE (showWithKeyboardFocus (*editor));
        return editor->appGUI;
    }

    /** open(), then waits for the window system's own word that the window has the focus to be
        handled. That word hands the panel the focus; it may wait in the display connection's
        queue until more comes in from the display, and so arrive in the middle of a test that
        watches where the focus goes. A change of the window's title brings it in. */
    AppGUI& openWithSettledFocus()
    {
        auto& panel = open();
        EXPECT_TRUE (runMessageLoopUntil ([this] { return window().isFocused(); }));
        juce::Component::unfocusAllComponents();
        window().setTitle ("focused");
        if (! runMessageLoopUntil ([&panel] { return focused() == &panel; }, 2000))
            panel.grabKeyboardFocus(); // the word came before this call began
        return panel;
    }

    void TearDown() override
    {
        // The real pointer back to the corner, over no control: no tooltip comes up in a later window.
        juce::Desktop::setMousePosition ({ 0, 0 });
        juce::ModifierKeys::currentModifiers = {};
        editor.reset();
        runMessageLoop();
    }

    juce::ComponentPeer& window() { return *editor->getPeer(); }

    /** Stops the window's animation, so that two pictures of it differ only by what a test did. */
    void holdAnimation()
    {
        editor->stopTimer();
        runMessageLoop();
    }

    static juce::Component* focused() { return juce::Component::getCurrentlyFocusedComponent(); }

    void press (int keyCode, juce::ModifierKeys modifiers = {})
    {
        window().handleKeyPress (juce::KeyPress (keyCode, modifiers, 0));
        runMessageLoop();
    }

    /** Presses Tab until the focus reaches the control (or, for a label, its text editor);
        false if it never does. */
    bool tabTo (juce::Component& control)
    {
        const auto reached = [&control] { return focused() == &control || control.isParentOf (focused()); };
        for (int presses = 0; presses < 64 && ! reached(); ++presses)
            press (juce::KeyPress::tabKey);
        return reached();
    }

    /** One mouse event at a point of a control, in window coordinates, at a time in ms. The
        modifier keys are the desktop's from then on, as the window system reports them. */
    void mouse (juce::Component& control, juce::Point<float> point, juce::ModifierKeys modifiers, juce::int64 time)
    {
        juce::ModifierKeys::currentModifiers = modifiers;
        window().handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, editor->getLocalPoint (&control, point), modifiers,
                                   juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation, time);
    }

    /** A press and release of the left button at the middle of a control; returns the time after it. */
    juce::int64 click (juce::Component& control, juce::int64 time, juce::ModifierKeys modifiers = {})
    {
        const auto middle = control.getLocalBounds().getCentre().toFloat();
        mouse (control, middle, modifiers.withFlags (juce::ModifierKeys::leftButtonModifier), time);
        mouse (control, middle, modifiers, time + 20);
        return time + 40;
    }

    /** A drag on a control from its middle, the given distance upward, in steps of a few pixels. */
    void dragUp (juce::Component& control, float distance, juce::ModifierKeys modifiers, juce::int64 time)
    {
        const auto middle = control.getLocalBounds().getCentre().toFloat();
        const auto held = modifiers.withFlags (juce::ModifierKeys::leftButtonModifier);
        mouse (control, middle, held, time);
        dragOn (control, 0.0f, distance, modifiers, time + 10);
        mouse (control, middle.translated (0.0f, -distance), modifiers, time + 500);
    }

    /** Moves a held button on from `from` to `to` pixels above a control's middle. */
    void dragOn (juce::Component& control, float from, float to, juce::ModifierKeys modifiers, juce::int64 time)
    {
        const auto middle = control.getLocalBounds().getCentre().toFloat();
        const auto held = modifiers.withFlags (juce::ModifierKeys::leftButtonModifier);
        for (auto up = from + 5.0f; up <= to; up += 5.0f)
            mouse (control, middle.translated (0.0f, -up), held, time += 10);
    }

    static juce::int64 now() { return juce::Time::currentTimeMillis(); }

    TemporaryFolder userFiles; // the window's presets and theme, never the user's own
    VantoroAudioProcessor processor;
    std::unique_ptr<VantoroAudioProcessorEditor> editor;
};
} // namespace testsupport
