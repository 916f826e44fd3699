// The theme panel in the main panel, used as a user would: colours picked in the pickers, then
// "Save", "Cancel" or "Default Colors"; what the displays then draw, what the file keeps, and
// what a window opened later starts with. Every panel here works on a temporary folder.

#include "ThemeTestSupport.h"

#include "editor/PanelRig.h"
#include "editor/PluginEditor.h"
#include "editor/UniformButtonLookAndFeel.h"
#include "presets/PresetTestSupport.h"
#include "themes/ThemeFile.h"

#include <vector>

namespace
{
// Their hues are about 0, 49 and 30 degrees, far apart beyond the 4 degrees pixelsOfHue allows, so
// each colour is counted apart from the others.
const juce::Colour red (0xffff2020), yellow (0xffffd000), orange (0xffff8000);
// A display counts as showing a colour only above this many pixels, so a stray antialiased edge is
// not enough.
constexpr int clearlyShown = 50; // pixels of a colour's hue that no default colour draws

// Each test gets a fresh panel over a temporary user folder, so theme files never leak between
// tests.
class ThemeSave : public testsupport::PanelRig
{
protected:
    ThemeSave()
    {
        // Left and right echoes side by side rather than one over the other.
        processor.PingPong = true;
    }

    // Closes any call-out boxes and dialogs a test left open, so the next test starts with no
    // modal windows.
    void TearDown() override
    {
        testsupport::closeCallOutBoxes();
        presettest::closeAllDialogs();
    }

    juce::File themeFile() const { return userFolder.getChildFile (ThemeFile::fileName); }

    // Opens the window, then calls the menu bar's preferences callback, which is how the theme
    // panel is shown here.
    AppGUI& openWithPanelShown()
    {
        auto& p = open();
        p.menuBar.openPreferencesCallback();
        return p;
    }

    // Each colour goes through its own button's picker, as a user would choose it.
    void pickAll (AppGUI& p, const ThemeColours& colours)
    {
        testsupport::pickColour (p.themeSettings.leftColourButton, colours.left);
        testsupport::pickColour (p.themeSettings.rightColourButton, colours.right);
        testsupport::pickColour (p.themeSettings.eqColourButton, colours.eq);
    }

    // The message loop is run after the click so that what the click sets off has happened before
    // the checks.
    static void click (juce::Button& button)
    {
        button.triggerClick();
        testsupport::runMessageLoop();
    }

    // Reads what each button is painted with, which is the pending choice and not what the
    // displays draw.
    static ThemeColours shownOnButtons (AppGUI& p)
    {
        const auto shown = [] (juce::Button& b) { return b.findColour (juce::TextButton::buttonColourId); };
        return { shown (p.themeSettings.leftColourButton), shown (p.themeSettings.rightColourButton), shown (p.themeSettings.eqColourButton) };
    }

    /** How clearly each display of the panel shows each colour of a theme, in pixels, with where. */
    static std::vector<std::pair<int, const char*>> shownOnDisplays (AppGUI& p, const ThemeColours& colours)
    {
        // Each echo render is made once and counted for both left and right, which is why
        // ping-pong is switched on in the constructor.
        const auto echoes = themetest::renderOpaque (p.echoDisplay);
        const auto echoOverlay = themetest::renderOpaque (p.echoOverlay);
        return { { themetest::pixelsOfHue (echoes, colours.left), "left on the echo display" },
                 { themetest::pixelsOfHue (echoes, colours.right), "right on the echo display" },
                 { themetest::pixelsOfHue (echoOverlay, colours.left), "left on the echo overlay" },
                 { themetest::pixelsOfHue (echoOverlay, colours.right), "right on the echo overlay" },
                 { themetest::pixelsOfHue (themetest::renderOpaque (p.eqDisplay), colours.eq), "EQ on the filter display" },
                 { themetest::pixelsOfHue (themetest::renderOpaque (p.eqOverlay), colours.eq), "EQ on the filter overlay" } };
    }

    // A failing check writes a PNG of the whole panel and names its path in the message.
    static void expectDisplaysShow (AppGUI& p, const ThemeColours& colours)
    {
        const auto picture = [&p]
        {
            const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
            return testsupport::writePng (themetest::renderOpaque (p), juce::String ("theme-") + test->name()).getFullPathName();
        };
        // The picture is only taken when the count is too low, so passing checks write no files.
        for (const auto& [count, where] : shownOnDisplays (p, colours))
            EXPECT_GT (count, clearlyShown) << where << ", panel drawn in " << (count > clearlyShown ? juce::String() : picture());
    }

    // Demands exactly zero pixels of each hue, which is stricter than expectDisplaysShow's
    // threshold.
    static void expectDisplaysShowNoneOf (AppGUI& p, const ThemeColours& colours)
    {
        for (const auto& [count, where] : shownOnDisplays (p, colours))
            EXPECT_EQ (count, 0) << where;
    }

    const ThemeColours picked { red, yellow, orange };
};

TEST_F (ThemeSave, ADefaultWindowDrawsItsOwnColours)
{
    auto& p = open();
    EXPECT_EQ (p.themeSettings.getColours(), ThemeColours::defaults());
    // The buttons must start from the colours in effect, not from some fixed colour of the
    // pickers.
    EXPECT_EQ (shownOnButtons (p), ThemeColours::defaults()) << "the buttons start from the colours in effect";
    expectDisplaysShow (p, ThemeColours::defaults());
    expectDisplaysShowNoneOf (p, picked);
}

TEST_F (ThemeSave, SaveRecoloursEveryDisplayClosesThePanelAndKeepsTheColours)
{
    auto& p = openWithPanelShown();
    pickAll (p, picked);
    click (p.themeSettings.saveButton);

    // Save hides both the panel and the dark layer behind it.
    EXPECT_FALSE (p.themeSettings.isVisible());
    EXPECT_FALSE (p.darkLayer.isVisible());
    expectDisplaysShow (p, picked);
    expectDisplaysShowNoneOf (p, ThemeColours::defaults());

    EXPECT_EQ (p.themeSettings.getColours(), picked);
    EXPECT_EQ (ThemeFile (themeFile()).read(), picked);
    // A write that works must open no dialog at all.
    EXPECT_EQ (presettest::openDialog(), nullptr) << "a write that worked says nothing";
}

TEST_F (ThemeSave, CancelClosesThePanelAndAppliesNothing)
{
    auto& p = openWithPanelShown();
    pickAll (p, picked);
    click (p.themeSettings.cancelButton);

    EXPECT_FALSE (p.themeSettings.isVisible());
    EXPECT_FALSE (p.darkLayer.isVisible());
    expectDisplaysShow (p, ThemeColours::defaults());
    expectDisplaysShowNoneOf (p, picked);
    EXPECT_EQ (p.themeSettings.getColours(), ThemeColours::defaults());
    // Cancel leaves no file behind, so a later window still starts with the defaults.
    EXPECT_FALSE (themeFile().exists());
}

TEST_F (ThemeSave, AButtonNeverPickedKeepsTheCurrentColour)
{
    // The three colours are written before the window opens, so the panel loads them as the
    // colours in effect.
    const ThemeColours saved { juce::Colour (0xff4080ff), juce::Colour (0xffff40c0), juce::Colour (0xff40ffff) };
    ASSERT_TRUE (ThemeFile (themeFile()).write (saved));

    auto& p = openWithPanelShown();
    // Only the right button is picked, so left and eq must come through Save unchanged.
    testsupport::pickColour (p.themeSettings.rightColourButton, yellow);
    click (p.themeSettings.saveButton);

    const ThemeColours expected { saved.left, yellow, saved.eq };
    EXPECT_EQ (p.themeSettings.getColours(), expected);
    EXPECT_EQ (ThemeFile (themeFile()).read(), expected);
    expectDisplaysShow (p, expected);
}

// Below about a tenth of full opacity the echoes vanish as surely as with no colour at all.
TEST_F (ThemeSave, ATransparentOrNearlyTransparentPickKeepsTheCurrentColour)
{
    // Alpha 0x00 and 0x19 (25) are refused while 0x1a (26) is kept. This is the same limit the
    // file reader uses.
    auto& p = openWithPanelShown();
    testsupport::pickColour (p.themeSettings.leftColourButton, juce::Colour (0x00ff2020));
    testsupport::pickColour (p.themeSettings.rightColourButton, juce::Colour (0x19ffd000));
    testsupport::pickColour (p.themeSettings.eqColourButton, orange.withAlpha ((juce::uint8) 0x1a));
    click (p.themeSettings.saveButton);

    const ThemeColours expected { ThemeColours::defaults().left, ThemeColours::defaults().right, orange.withAlpha ((juce::uint8) 0x1a) };
    EXPECT_EQ (p.themeSettings.getColours(), expected) << "the echoes would vanish";
    // The refused picks are also undone on the buttons, not just in what is applied.
    EXPECT_EQ (shownOnButtons (p), expected);
    EXPECT_EQ (ThemeFile (themeFile()).read(), expected);
}

TEST_F (ThemeSave, DefaultColorsPutsTheDefaultsOnTheButtonsAndSaveAppliesThem)
{
    // The picked colours are saved first, so Default Colors has something to replace.
    ASSERT_TRUE (ThemeFile (themeFile()).write (picked));
    auto& p = openWithPanelShown();
    EXPECT_EQ (shownOnButtons (p), picked);

    click (p.themeSettings.defaultColoursButton);
    EXPECT_EQ (shownOnButtons (p), ThemeColours::defaults());
    EXPECT_TRUE (p.themeSettings.isVisible()) << "only the buttons change";
    // Default Colors only changes the buttons; the displays keep the old colours until Save.
    expectDisplaysShow (p, picked);

    click (p.themeSettings.saveButton);
    expectDisplaysShow (p, ThemeColours::defaults());
    expectDisplaysShowNoneOf (p, picked);
    EXPECT_EQ (ThemeFile (themeFile()).read(), ThemeColours::defaults());
}

TEST_F (ThemeSave, AWindowOpenedLaterStartsWithTheSavedColours)
{
    auto& first = openWithPanelShown();
    pickAll (first, picked);
    click (first.themeSettings.saveButton);
    // Destroying the first window leaves the file as the only thing the next window can start
    // from.
    panel.reset();

    // Another instance, as another host or a restarted Standalone would make it.
    VantoroAudioProcessor another;
    another.PingPong = true;
    AppGUI second (another, userFolder);
    // Sized so its displays are laid out and have pixels to count.
    second.setSize (1101, 540);
    EXPECT_EQ (second.themeSettings.getColours(), picked);
    EXPECT_EQ (shownOnButtons (second), picked);
    expectDisplaysShow (second, picked);

    // The plug-in editor built on the same folder must load the same saved colours.
    VantoroAudioProcessorEditor editor (another, userFolder);
    EXPECT_EQ (editor.appGUI.themeSettings.getColours(), picked);
}

TEST_F (ThemeSave, ADamagedThemeFileOpensWithTheDefaultsAndNoMessage)
{
    ASSERT_TRUE (themeFile().create());
    // The value is cut off after "ff", so the XML does not even parse.
    ASSERT_TRUE (themeFile().replaceWithText ("<PROPERTIES><VALUE name=\"leftColour\" val=\"ff"));
    auto& p = open();
    EXPECT_EQ (p.themeSettings.getColours(), ThemeColours::defaults());
    // A damaged file must open no modal message of any kind.
    EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
}

TEST_F (ThemeSave, LeavesTheHostStateAndThePresetsAsTheyWere)
{
    // A preset file sits in the same user folder, to show that saving the theme leaves it alone.
    const auto presetFile = userFolder.getChildFile ("UserPresets").getChildFile ("Mine.preset");
    ASSERT_TRUE (presetFile.create());
    ASSERT_TRUE (presetFile.replaceWithText ("<PROPERTIES><VALUE name=\"Level\" val=\"5\"/></PROPERTIES>"));
    auto& p = openWithPanelShown();
    juce::MemoryBlock stateBefore;
    processor.getStateInformation (stateBefore);
    pickAll (p, picked);
    click (p.themeSettings.saveButton);

    juce::MemoryBlock stateAfter;
    processor.getStateInformation (stateAfter);
    // The host state keeps its 53 bytes and stays byte for byte the same, so colours never go into
    // it.
    EXPECT_EQ (stateAfter.getSize(), 53u);
    EXPECT_EQ (stateAfter, stateBefore);
    EXPECT_EQ (presetFile.loadFileAsString(), "<PROPERTIES><VALUE name=\"Level\" val=\"5\"/></PROPERTIES>");
    // One entry means Save put nothing new into the presets folder.
    EXPECT_EQ (userFolder.getChildFile ("UserPresets").getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
}

// Uses EXPECT in the constructor because gtest's fatal ASSERT macros cannot be used in a
// constructor.
class ThemeSaveBlocked : public ThemeSave
{
protected:
    // A regular file where the user's folder should be: no user can write there, root included.
    ThemeSaveBlocked() { EXPECT_TRUE (userFolder.replaceWithText ("not a folder")); }
};

TEST_F (ThemeSaveBlocked, AFailedWriteSaysSoInThePresetDialogsStyleAndStillRecolours)
{
    auto& p = openWithPanelShown();
    pickAll (p, picked);
    click (p.themeSettings.saveButton);

    // The colours are applied even though the file could not be written.
    expectDisplaysShow (p, picked);
    EXPECT_FALSE (p.themeSettings.isVisible());

    auto* dialog = presettest::openDialog();
    ASSERT_NE (dialog, nullptr) << "the failed write is reported";
    EXPECT_EQ (dialog->getName(), "Theme Not Saved");
    // The message names the user folder, so the user can see which place could not be written.
    EXPECT_TRUE (presettest::messageOf (*dialog).contains (userFolder.getFullPathName())) << presettest::messageOf (*dialog);
    // The dialog uses the same background, button colour, look-and-feel and 80 by 30 button as the
    // preset dialogs.
    EXPECT_EQ (dialog->findColour (juce::AlertWindow::backgroundColourId), juce::Colour (0xff141516));

    const auto buttons = presettest::buttonsOf (*dialog);
    ASSERT_EQ (buttons.size(), 1);
    EXPECT_EQ (buttons[0]->getButtonText(), "OK");
    EXPECT_EQ (buttons[0]->findColour (juce::TextButton::buttonColourId), juce::Colour (0xff27374d));
    EXPECT_NE (dynamic_cast<UniformButtonLookAndFeel*> (&buttons[0]->getLookAndFeel()), nullptr);
    EXPECT_EQ (buttons[0]->getBounds().getWidth(), 80);
    EXPECT_EQ (buttons[0]->getBounds().getHeight(), 30);

    // Pressing OK closes the dialog, and the blocking file is still untouched after the failed
    // write.
    presettest::press ("OK");
    EXPECT_EQ (presettest::openDialog(), nullptr);
    EXPECT_EQ (userFolder.loadFileAsString(), "not a folder");
}

TEST_F (ThemeSaveBlocked, ClosingTheWindowClosesTheFailureMessage)
{
    auto& p = openWithPanelShown();
    pickAll (p, picked);
    click (p.themeSettings.saveButton);
    ASSERT_NE (presettest::openDialog(), nullptr);

    // Destroying the window must take its failure dialog with it once the message loop has run.
    panel.reset();
    testsupport::runMessageLoop();
    EXPECT_EQ (presettest::openDialog(), nullptr);
}
} // namespace
