#pragma once

#include "support/MessageLoop.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace testsupport
{
/** The dialog on top, if a dialog is open. */
inline juce::AlertWindow* openDialog()
{
    return dynamic_cast<juce::AlertWindow*> (juce::ModalComponentManager::getInstance()->getModalComponent (0));
}

inline int numberOfOpenDialogs()
{
    return juce::ModalComponentManager::getInstance()->getNumModalComponents();
}

inline juce::String titleOf (const juce::AlertWindow* dialog)
{
    return dialog != nullptr ? dialog->getName() : juce::String ("(no dialog)");
}

/** The message under the title, as the window gives it to screen readers ("Title. message"). */
inline juce::String messageOf (const juce::AlertWindow& dialog)
{
    return dialog.getDescription().fromFirstOccurrenceOf (dialog.getName() + ". ", false, false);
}

inline juce::Array<juce::TextButton*> buttonsOf (const juce::AlertWindow& dialog)
{
    juce::Array<juce::TextButton*> buttons;
    for (auto* child : dialog.getChildren())
        if (auto* button = dynamic_cast<juce::TextButton*> (child))
            buttons.add (button);
    return buttons;
}

inline juce::TextButton* buttonOf (const juce::AlertWindow& dialog, const juce::String& text)
{
    for (auto* button : buttonsOf (dialog))
        if (button->getButtonText() == text)
            return button;
    return nullptr;
}

/** Clicks a button of the open dialog, as the mouse would, and lets the dialog act. */
inline void press (const juce::String& buttonText)
{
    auto* dialog = openDialog();
    ASSERT_NE (dialog, nullptr) << "no dialog open to press " << buttonText;
    auto* button = buttonOf (*dialog, buttonText);
    ASSERT_NE (button, nullptr) << titleOf (dialog) << " has no button " << buttonText;
    button->triggerClick();
    runMessageLoop();
}

/** Sends a key to the open dialog through its window, as the keyboard would. */
inline void pressKey (int keyCode)
{
    auto* dialog = openDialog();
    ASSERT_NE (dialog, nullptr) << "no dialog open for the key";
    auto* peer = dialog->getPeer();
    ASSERT_NE (peer, nullptr) << titleOf (dialog) << " is not on the screen";
    peer->handleKeyPress (juce::KeyPress (keyCode));
    runMessageLoop();
}

/** Types into the open dialog's text field. */
inline void typeName (const juce::String& fieldIdentifier, const juce::String& text)
{
    auto* dialog = openDialog();
    ASSERT_NE (dialog, nullptr) << "no dialog open to type into";
    auto* field = dialog->getTextEditor (fieldIdentifier);
    ASSERT_NE (field, nullptr) << titleOf (dialog) << " has no field " << fieldIdentifier;
    field->setText (text);
}

/** The text in the open dialog's field. Without the dialog or the field the test fails and a
    placeholder comes back, so that a comparison with it fails too rather than crashing. */
inline juce::String fieldText (const juce::String& fieldIdentifier)
{
    auto* dialog = openDialog();
    if (dialog == nullptr)
    {
        ADD_FAILURE() << "no dialog open to read " << fieldIdentifier << " from";
        return "(no dialog)";
    }
    if (auto* field = dialog->getTextEditor (fieldIdentifier))
        return field->getText();
    ADD_FAILURE() << titleOf (dialog) << " has no field " << fieldIdentifier;
    return "(no field " + fieldIdentifier + ")";
}

/** Closes every dialog still open, so the next test starts clean. */
inline void closeAllDialogs()
{
    for (int i = 0; i < 20 && openDialog() != nullptr; ++i)
    {
        openDialog()->exitModalState (0);
        runMessageLoop (10);
    }
}
} // namespace testsupport
