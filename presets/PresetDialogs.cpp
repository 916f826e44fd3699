#include "presets/PresetDialogs.h"

namespace
{
const juce::Colour windowColour { 0xff141516 };
const juce::Colour fieldColour { 0x00141516 }; // transparent: the field shows the window behind it
const juce::Colour buttonColour { 0xff27374d };
} // namespace

PresetDialogs::~PresetDialogs()
{
    // The dialogs go before the look their buttons use.
    openDialogs.clear();
}

std::unique_ptr<juce::AlertWindow> PresetDialogs::create (const PresetDialog& dialog)
{
    auto window = std::make_unique<juce::AlertWindow> (dialog.title, dialog.message, dialog.icon, nullptr);
    window->setColour (juce::AlertWindow::backgroundColourId, windowColour);

    if (dialog.field)
    {
        window->addTextEditor (dialog.field->identifier, dialog.field->initialText, dialog.field->label, false);
        auto* field = window->getTextEditor (dialog.field->identifier);
        field->setColour (juce::TextEditor::backgroundColourId, fieldColour);

        // The name is what the dialog is for: the field takes the focus first (ahead of the
        // buttons, which come first in the window's own order), which selects its text, so a
        // user types the name at once. Return there goes ahead and Escape cancels, whether or
        // not the going-ahead button has a shortcut of its own.
        field->setExplicitFocusOrder (1);
        field->setEscapeAndReturnKeysConsumed (true);
        field->onReturnKey = [w = window.get()] { w->exitModalState (PresetDialog::confirm); };
        field->onEscapeKey = [w = window.get()] { w->exitModalState (PresetDialog::cancel); };
    }

    for (const auto& button : dialog.buttons)
        window->addButton (button.text, button.result, button.shortcut);

    if (dialog.lookOnWindow)
        window->setLookAndFeel (&buttonLook);

    // After the window has laid itself out: each button keeps the place the layout gave it.
    for (auto* child : window->getChildren())
    {
        if (auto* button = dynamic_cast<juce::TextButton*> (child))
        {
            button->setMouseCursor (juce::MouseCursor::PointingHandCursor);
            button->setColour (juce::TextButton::buttonColourId, buttonColour);
            if (! dialog.lookOnWindow)
                button->setLookAndFeel (&buttonLook);
            button->setSize (dialog.buttonWidth, PresetDialog::buttonHeight);
        }
    }
    return window;
}

void PresetDialogs::show (const PresetDialog& dialog, Action action)
{
    auto* window = openDialogs.add (create (dialog));
    const auto fieldIdentifier = dialog.field ? dialog.field->identifier : juce::String();

    auto onClose = [self = juce::WeakReference<PresetDialogs> (this), window, fieldIdentifier, action] (int result)
    {
        // Closed together with its owner: nothing is left to act on.
        if (self == nullptr || ! self->openDialogs.contains (window))
            return;

        const auto text = window->getTextEditorContents (fieldIdentifier);
        self->openDialogs.removeObject (window);
        if (action)
            action (result, text);
    };
    window->enterModalState (true, juce::ModalCallbackFunction::create (std::move (onClose)), false);
}
