/*
 * Checks every message box that PresetDialogs can show, then how a shown box behaves. Each kind of
 * PresetDialog is listed with its title, message, icon, buttons, button width and optional text
 * field, and the first test opens each in turn and compares all of it, including colours, cursor
 * and look-and-feel. The other tests act on a shown dialog by click or key and check that the
 * callback gets its result and the field text exactly once. They also check that a field dialog
 * opens focused with its text selected, that destroying the PresetDialogs closes its windows
 * without calling back, and that a rendered dialog shows the styled colours.
 */
#include "presets/PresetDialogs.h"
#include "PresetTestSupport.h"
#include "support/ComponentRendering.h"

using namespace presettest;

namespace
{
struct ExpectedButton
{
    const char* text;
    // The command ID the button must carry: in the table Cancel is 0, Back is 2 and every other
    // button 1.
    int result;
    // Only Return and Escape are checked, so 0 means the button must answer to neither key.
    int shortcut; // key code, 0 for none
};

struct ExpectedDialog
{
    PresetDialog dialog;
    const char* title;
    juce::String message;
    juce::MessageBoxIconType icon;
    std::vector<ExpectedButton> buttons;
    // One width for every button of the dialog, for example 100 for Overwrite and Back and 60 for
    // the three success notices.
    int buttonWidth;
    const char* field = nullptr; // identifier
    // The text the field must hold on opening, which is the name passed to saveAs or renameTo.
    const char* fieldText = nullptr;
    // True where the window itself, not only its buttons, uses UniformButtonLookAndFeel; the table
    // sets it only for the rename confirmation.
    bool lookOnWindow = false;
};

const auto question = juce::MessageBoxIconType::QuestionIcon;
const auto warning = juce::MessageBoxIconType::WarningIcon;
const auto info = juce::MessageBoxIconType::InfoIcon;
const int returnKey = juce::KeyPress::returnKey, escapeKey = juce::KeyPress::escapeKey;

// Builds a fresh table on each call, one row for each named PresetDialog constructor, with each
// button given as text, command ID and shortcut.
std::vector<ExpectedDialog> everyDialog()
{
    return {
        { PresetDialog::saveAs ("My Preset1"), "Save Preset", "Enter a name for your preset:", question, { { "Save", 1, returnKey }, { "Cancel", 0, escapeKey } }, 80, "presetName", "My Preset1" },
        { PresetDialog::overwriteQuestion ("Dub Echo"), "Overwrite Preset?", "A preset named \"Dub Echo\" already exists. Overwrite it?", warning, { { "Overwrite", 1, 0 }, { "Back", 2, 0 } }, 100 },
        { PresetDialog::saveConfirmation ("Dub Echo"), "Preset Saved", "The preset \"Dub Echo\" was saved successfully.", info, { { "OK", 1, 0 } }, 60 },
        { PresetDialog::renameTo ("Dub Echo"), "Rename Preset", "Enter a new name:", question, { { "Rename", 1, 0 }, { "Cancel", 0, 0 } }, 80, "newName", "Dub Echo" },
        { PresetDialog::renameError(), "Error", "A preset with that name already exists.", warning, { { "OK", 1, 0 } }, 80 },
        { PresetDialog::renameConfirmation ("Tape"), "Preset Renamed", "The preset was successfully renamed to \"Tape\".", info, { { "OK", 1, 0 } }, 60, nullptr, nullptr, true },
        { PresetDialog::deleteQuestion ("Tape"), "Are you sure?", "Are you sure you want to delete the preset \"Tape\"?", warning, { { "Delete", 1, 0 }, { "Cancel", 0, 0 } }, 80 },
        { PresetDialog::deleteConfirmation ("Tape"), "Preset Deleted", "Preset \"Tape\" was successfully deleted.", info, { { "OK", 1, 0 } }, 60 },
        { PresetDialog::invalidName ("A preset name cannot start with a dot."), "Invalid Name", "A preset name cannot start with a dot.", warning, { { "OK", 1, 0 } }, 80 },
        { PresetDialog::busy ("Vantoro"), "Presets Busy", "Another Vantoro window is busy with presets. Please try again.", warning, { { "OK", 1, 0 } }, 80 },
        { PresetDialog::saveFailed ("Dub", juce::File ("/nowhere/UserPresets")), "Save Failed", "The preset \"Dub\" could not be saved. Check that this folder exists and can be written to:\n/nowhere/UserPresets", warning, { { "OK", 1, 0 } }, 80 },
        { PresetDialog::renameFailed ("Dub", "Tape"), "Rename Failed", "The preset \"Dub\" could not be renamed to \"Tape\".", warning, { { "OK", 1, 0 } }, 80 },
        { PresetDialog::deleteFailed ("Dub"), "Delete Failed", "The preset \"Dub\" could not be deleted.", warning, { { "OK", 1, 0 } }, 80 },
    };
}

// Found by dynamic_cast, so any UniformButtonLookAndFeel or derived class counts, whichever
// instance it is.
bool usesButtonLook (juce::Component& c)
{
    return dynamic_cast<UniformButtonLookAndFeel*> (&c.getLookAndFeel()) != nullptr;
}
} // namespace

TEST (PresetDialogs, EveryDialogHasItsTextsButtonsAndStyle)
{
    for (const auto& expected : everyDialog())
    {
        // A new PresetDialogs per row: its destruction at the end of the iteration closes that
        // row's window, so openDialog finds only the dialog just shown.
        PresetDialogs dialogs;
        dialogs.show (expected.dialog);
        auto* window = openDialog();
        ASSERT_NE (window, nullptr) << expected.title;
        const std::string name = expected.title;

        EXPECT_EQ (window->getName(), expected.title);
        EXPECT_EQ (messageOf (*window), expected.message) << name;
        EXPECT_EQ (window->getAlertType(), expected.icon) << name;
        EXPECT_EQ (window->findColour (juce::AlertWindow::backgroundColourId), juce::Colour (0xff141516)) << name;
        EXPECT_EQ (usesButtonLook (*window), expected.lookOnWindow) << name;

        const auto buttons = buttonsOf (*window);
        // Counting first makes an extra button fail, which the lookups by text below would miss.
        ASSERT_EQ (buttons.size(), (int) expected.buttons.size()) << name;
        for (const auto& b : expected.buttons)
        {
            auto* button = buttonOf (*window, b.text);
            ASSERT_NE (button, nullptr) << name << ": " << b.text;
            EXPECT_EQ (button->getCommandID(), b.result) << name << ": " << b.text;
            EXPECT_EQ (button->getWidth(), expected.buttonWidth) << name << ": " << b.text;
            EXPECT_EQ (button->getHeight(), 30) << name << ": " << b.text;
            // The whole button must lie inside the window, so a width too large for the layout
            // fails here.
            EXPECT_TRUE (window->getLocalBounds().contains (button->getBounds())) << name << ": " << b.text;
            EXPECT_EQ (button->findColour (juce::TextButton::buttonColourId), juce::Colour (0xff27374d)) << name;
            EXPECT_EQ (button->getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor)) << name;
            EXPECT_TRUE (usesButtonLook (*button)) << name << ": " << b.text;
            // Both keys are checked on every button: Save must answer Return but not Escape, and a
            // button with shortcut 0 must answer neither.
            for (const int key : { returnKey, escapeKey })
                EXPECT_EQ (button->isRegisteredForShortcut (juce::KeyPress (key)), key == b.shortcut) << name << ": " << b.text << " key " << key;
        }

        // Counted over every child, so that a dialog meant to have no field really has none.
        int textEditors = 0;
        for (auto* child : window->getChildren())
            textEditors += dynamic_cast<juce::TextEditor*> (child) != nullptr ? 1 : 0;
        EXPECT_EQ (textEditors, expected.field != nullptr ? 1 : 0) << name;

        // Looked up by the identifier from the table, since the count above would also pass with
        // one editor under another name.
        auto* field = expected.field != nullptr ? window->getTextEditor (expected.field) : nullptr;
        EXPECT_EQ (field != nullptr, expected.field != nullptr) << name;
        if (field != nullptr)
        {
            EXPECT_EQ (field->getText(), expected.fieldText) << name;
            EXPECT_EQ (field->findColour (juce::TextEditor::backgroundColourId), juce::Colour (0x00141516)) << name;
            // A password character of 0 means the typed name is shown as it is, not masked.
            EXPECT_EQ (field->getPasswordCharacter(), 0) << name;
        }
    }
    EXPECT_EQ (openDialog(), nullptr) << "each dialog closes with its owner";
}

TEST (PresetDialogs, AButtonOrKeyDeliversItsResultAndTheFieldTextOnce)
{
    struct Case
    {
        const char* name;
        std::function<void()> act;
        int expectedResult;
    };
    const Case cases[] = {
        { "Save clicked", [] { press ("Save"); },
          1 },
        { "Cancel clicked", [] { press ("Cancel"); },
          0 },
        { "Return", [] { pressKey (juce::KeyPress::returnKey); },
          1 },
        { "Escape", [] { pressKey (juce::KeyPress::escapeKey); },
          0 },
    };

    for (const auto& c : cases)
    {
        PresetDialogs dialogs;
        std::vector<std::pair<int, juce::String>> calls;
        // The callback only records its arguments, so the size of calls shows how often it ran and
        // the text shows whether it was altered.
        dialogs.show (PresetDialog::saveAs ("My Preset"), [&] (int result, const juce::String& text) { calls.emplace_back (result, text); });
        typeName ("presetName", "  Dub Echo  ");
        c.act();

        ASSERT_EQ (calls.size(), 1u) << c.name;
        EXPECT_EQ (calls[0].first, c.expectedResult) << c.name;
        // The spaces typed around the name reach the callback unchanged.
        EXPECT_EQ (calls[0].second, "  Dub Echo  ") << c.name;
        EXPECT_EQ (openDialog(), nullptr) << c.name << ": the dialog is gone after acting";
    }
}

// Covers both dialogs with a field: the field takes focus with its initial text selected, typed
// letters replace it, and Return or Escape ends the dialog with 1 or 0 and the new text.
TEST (PresetDialogs, AFieldDialogOpensReadyForTheNameAndTakesReturnAndEscape)
{
    struct Case
    {
        const char* name;
        PresetDialog dialog;
        const char* field;
        juce::String initialText;
        int key;
        int expectedResult;
    };
    // The rename dialog's "Rename" has no shortcut of its own: Return in the field goes ahead all the same.
    const Case cases[] = {
        { "save, Return", PresetDialog::saveAs ("My Preset"), "presetName", "My Preset", returnKey, 1 },
        { "save, Escape", PresetDialog::saveAs ("My Preset"), "presetName", "My Preset", escapeKey, 0 },
        { "rename, Return", PresetDialog::renameTo ("Dub Echo"), "newName", "Dub Echo", returnKey, 1 },
        { "rename, Escape", PresetDialog::renameTo ("Dub Echo"), "newName", "Dub Echo", escapeKey, 0 },
    };

    for (const auto& c : cases)
    {
        PresetDialogs dialogs;
        std::vector<std::pair<int, juce::String>> calls;
        dialogs.show (c.dialog, [&] (int result, const juce::String& text) { calls.emplace_back (result, text); });
        auto* window = openDialog();
        ASSERT_NE (window, nullptr) << c.name;
        auto* field = window->getTextEditor (c.field);
        ASSERT_NE (field, nullptr) << c.name;

        // Focus arrives through the message loop, so the loop runs until the field reports it, and
        // the test stops if it never does.
        ASSERT_TRUE (testsupport::runMessageLoopUntil ([field] { return field->hasKeyboardFocus (false); })) << c.name << ": the name field has the keys";
        // A highlight from 0 to the text length, for example 0 to 9 for My Preset, means the whole
        // name is selected.
        EXPECT_EQ (field->getHighlightedRegion(), juce::Range<int> (0, c.initialText.length())) << c.name << ": the name is selected";

        // Typed at once, the letters take the place of the selected name.
        runMessageLoop();
        // Each letter goes through the window's peer, as a real key event would, with the
        // character serving as both key code and text character.
        for (const auto letter : juce::String ("Tape"))
            window->getPeer()->handleKeyPress (juce::KeyPress ((int) letter, {}, letter));
        EXPECT_EQ (field->getText(), "Tape") << c.name;

        pressKey (c.key);
        ASSERT_EQ (calls.size(), 1u) << c.name;
        EXPECT_EQ (calls[0].first, c.expectedResult) << c.name;
        EXPECT_EQ (calls[0].second, "Tape") << c.name;
        EXPECT_EQ (openDialog(), nullptr) << c.name;
    }
}

// Two dialogs with callbacks are still open when their owner leaves scope; both windows close with
// it and neither callback runs.
TEST (PresetDialogs, ClosingWithTheOwnerNeverRunsTheAction)
{
    int calls = 0;
    {
        PresetDialogs dialogs;
        dialogs.show (PresetDialog::deleteQuestion ("Tape"), [&] (int, const juce::String&) { ++calls; });
        dialogs.show (PresetDialog::busy ("Vantoro"), [&] (int, const juce::String&) { ++calls; });
        EXPECT_EQ (numberOfOpenDialogs(), 2);
    }
    EXPECT_EQ (numberOfOpenDialogs(), 0);
    // Runs queued messages, so a callback posted while closing would have run before calls is
    // read.
    runMessageLoop();
    EXPECT_EQ (calls, 0);
}

TEST (PresetDialogs, LooksAsStyled)
{
    PresetDialogs dialogs;
    dialogs.show (PresetDialog::saveAs ("My Preset"));
    auto* window = openDialog();
    ASSERT_NE (window, nullptr);
    runMessageLoop();

    const auto picture = testsupport::renderComponent (*window);
    const auto* save = buttonOf (*window, "Save");
    // A point 8 pixels in from the right and 5 up from the bottom must show the window background;
    // on failure the picture is written to a PNG whose path is printed.
    EXPECT_EQ (picture.getPixelAt (window->getWidth() - 8, window->getHeight() - 5), juce::Colour (0xff141516))
        << testsupport::writePng (picture, "save-preset-dialog").getFullPathName();
    // A point 5 pixels inside the Save button's top-left corner must show the button colour.
    EXPECT_EQ (picture.getPixelAt (save->getX() + 5, save->getY() + 5), juce::Colour (0xff27374d))
        << testsupport::writePng (picture, "save-preset-dialog").getFullPathName();
    // Ends the modal state and lets the message loop handle it while dialogs still exists.
    window->exitModalState (0);
    runMessageLoop();
}
