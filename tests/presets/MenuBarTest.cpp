/*
 * Tests the menu bar's presets and settings menus: the rows each menu builds, the factory presets
 * delivered at once to loadPresetCallback, user preset loads that wait for the message loop, the
 * settings note dialog, and the buttons' layout and drawing. Each test uses the fixture's bar and
 * processor, with helpers that write preset files, choose a menu path and run the message loop.
 */
#include "PresetExpectations.h"
#include "PresetTestSupport.h"
#include "presets/FactoryPresets.h"
#include "support/ComponentRendering.h"

using namespace presettest;

namespace
{
/** One line per menu row: "# header", "item", "> submenu [its items]", "---". */
juce::StringArray describe (const juce::PopupMenu& menu)
{
    // Recurses into submenus, and along the way expects every item to be enabled and unticked. For
    // example, a user preset's submenu gives "> Alpha [Load, Rename, Delete]".
    juce::StringArray rows;
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        EXPECT_TRUE (item.isEnabled) << item.text;
        EXPECT_FALSE (item.isTicked) << item.text;

        if (item.isSeparator)
            rows.add ("---");
        else if (item.isSectionHeader)
            rows.add ("# " + item.text);
        else if (item.subMenu != nullptr)
            rows.add ("> " + item.text + " [" + describe (*item.subMenu).joinIntoString (", ") + "]");
        else
            rows.add (item.text);
    }
    return rows;
}

using MenuBarTest = MenuBarFixture;
} // namespace

TEST_F (MenuBarTest, PresetMenuListsFactoryPresetsThenUserPresetsThenSave)
{
    writePresetText ("beta");
    writePresetText ("Alpha");

    // The user presets were written as beta then Alpha but are expected in sorted order.
    const juce::StringArray expected {
        "# Presets", "Ambient Cloud", "Dotted Dreams", "Dub", "Fast Slapback Echo", "Lo-Fi Tape", "Vocal Slapback", "Wide Stereo",
        "# User Presets", "> Alpha [Load, Rename, Delete]", "> beta [Load, Rename, Delete]",
        "---", "Save Current as Preset"
    };
    EXPECT_EQ (describe (bar->buildPresetMenu()), expected);
}

TEST_F (MenuBarTest, WithoutAPresetFolderTheUserSectionIsEmpty)
{
    const auto rows = describe (bar->buildPresetMenu());
    // Row 0 is "# Presets" and the factory presets follow, so the user header sits at 1 + count.
    const int userHeader = 1 + (int) FactoryPresets::count; // after "# Presets" and the factory presets
    EXPECT_EQ (rows[userHeader], "# User Presets");
    EXPECT_EQ (rows[userHeader + 1], "---");
    // Checks that only building the menu leaves the preset folder absent.
    EXPECT_FALSE (folderFile().exists()) << "building the menu must not create the folder";
}

TEST_F (MenuBarTest, TheFactoryPresetsArriveAtOnceWithTheirPublishedValues)
{
    // The published table, in menu order: time and note length keep the record's 500 where
    // the preset does not set them.
    struct Published
    {
        const char* name;
        float level, highPass, lowPass, feedback, time, leftLevel, rightLevel, width;
        bool pingPong, inBpmMode;
        std::int32_t bpmKnobSelection;
    };
    // Fields follow the struct's order: name, the eight levels and frequencies, ping-pong, BPM
    // mode, then the knob selection.
    const Published published[] = {
        { "Ambient Cloud", 4.5f, 80.0f, 16000.0f, 7.2f, 500.0f, 10.0f, 10.0f, 10.0f, true, true, 5 },
        { "Dotted Dreams", 5.5f, 100.0f, 16000.0f, 5.8f, 500.0f, 10.0f, 10.0f, 8.0f, true, true, 2 },
        { "Dub", 6.0f, 120.0f, 13000.0f, 8.0f, 500.0f, 10.0f, 10.0f, 10.0f, false, true, 3 },
        { "Fast Slapback Echo", 7.0f, 120.0f, 18000.0f, 1.4f, 90.0f, 10.0f, 10.0f, 5.0f, false, false, 3 },
        { "Lo-Fi Tape", 6.0f, 200.0f, 8000.0f, 5.1f, 500.0f, 10.0f, 10.0f, 4.0f, false, true, 3 },
        { "Vocal Slapback", 2.5f, 72.0f, 3400.0f, 1.7f, 250.0f, 10.0f, 10.0f, 10.0f, false, true, 2 },
        { "Wide Stereo", 6.0f, 50.0f, 20000.0f, 5.0f, 500.0f, 10.0f, 10.0f, 10.0f, true, true, 3 },
    };

    std::vector<DelayPreset> received;
    bar->loadPresetCallback = [&] (DelayPreset p) { received.push_back (p); };
    const auto menu = bar->buildPresetMenu();

    juce::StringArray menuOrder;
    // No user presets were written, so the remaining items are the factory presets alone.
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        if (! it.getItem().isSectionHeader && ! it.getItem().isSeparator && it.getItem().text != "Save Current as Preset")
            menuOrder.add (it.getItem().text);
    juce::StringArray publishedOrder;
    for (const auto& p : published)
        publishedOrder.add (p.name);
    EXPECT_EQ (menuOrder, publishedOrder);

    for (const auto& p : published)
    {
        received.clear();
        ASSERT_NO_FATAL_FAILURE (act (menu, { p.name })) << p.name;
        // Exactly one record must arrive inside act, before any message loop turn.
        ASSERT_EQ (received.size(), 1u) << p.name << ": the record arrives at once, without a file";

        DelayPreset expected;
        expected.name = p.name;
        expected.level = p.level;
        expected.highPass = p.highPass;
        expected.lowPass = p.lowPass;
        expected.feedback = p.feedback;
        expected.time = p.time;
        // Every factory preset is expected with timeBPM 500.
        expected.timeBPM = 500.0f;
        expected.leftLevel = p.leftLevel;
        expected.rightLevel = p.rightLevel;
        expected.width = p.width;
        expected.leftMuted = expected.rightMuted = false;
        expected.pingPong = p.pingPong;
        expected.inBpmMode = p.inBpmMode;
        expected.bpmKnobSelection = p.bpmKnobSelection;
        expectSamePreset (received[0], expected, p.name);
    }
}

TEST_F (MenuBarTest, LoadReadsTheFileOnTheNextTurnOfTheMessageLoop)
{
    // The file sets only Level, PingPong and BpmKnobSelection; every other field must take its
    // default.
    writePresetText ("Dub Echo", "<PROPERTIES><VALUE name=\"Level\" val=\"7.5\"/><VALUE name=\"PingPong\" val=\"1\"/>"
                                 "<VALUE name=\"BpmKnobSelection\" val=\"2\"/></PROPERTIES>");
    std::vector<DelayPreset> received;
    bar->loadPresetCallback = [&] (DelayPreset p) { received.push_back (p); };

    const auto menu = bar->buildPresetMenu();
    ASSERT_NO_FATAL_FAILURE (act (menu, { "Dub Echo", "Load" }));
    // Nothing has arrived yet, because the read waits for the message loop.
    EXPECT_TRUE (received.empty()) << "the read is posted, not done in the menu's action";

    runMessageLoop();
    ASSERT_EQ (received.size(), 1u);
    EXPECT_EQ (received[0].name, "Dub Echo");
    EXPECT_EQ (received[0].level, 7.5f);
    EXPECT_TRUE (received[0].pingPong);
    EXPECT_EQ (received[0].bpmKnobSelection, 2);
    // LowPass is absent from the file, so it must be 5.
    EXPECT_EQ (received[0].lowPass, 5.0f) << "a missing key takes its default";
}

TEST_F (MenuBarTest, SettingsMenuShowsTheAudioNoteAndOpensThemes)
{
    EXPECT_EQ (describe (bar->buildSettingsMenu()), juce::StringArray ({ "Audio Settings", "Colors and Themes" }));

    // Without the callback installed the item does nothing; this only checks that it neither
    // throws nor crashes.
    ASSERT_NO_FATAL_FAILURE (act (bar->buildSettingsMenu(), { "Colors and Themes" }));

    int themePanelOpened = 0;
    bar->openPreferencesCallback = [&] { ++themePanelOpened; };
    ASSERT_NO_FATAL_FAILURE (act (bar->buildSettingsMenu(), { "Colors and Themes" }));
    ASSERT_NO_FATAL_FAILURE (act (bar->buildSettingsMenu(), { "Colors and Themes" }));
    EXPECT_EQ (themePanelOpened, 2);

    // Recorded so the test can show that Audio Settings changes no parameter.
    const auto levelBefore = processor.Level.load();
    ASSERT_NO_FATAL_FAILURE (act (bar->buildSettingsMenu(), { "Audio Settings" }));
    // The note appears only after the message loop runs.
    runMessageLoop();
    auto* note = openDialog();
    ASSERT_NE (note, nullptr);
    EXPECT_EQ (note->getName(), "Preferences");
    EXPECT_EQ (messageOf (*note), "Open audio settings...");
    EXPECT_EQ (note->getAlertType(), juce::MessageBoxIconType::InfoIcon);
    EXPECT_EQ (buttonsOf (*note).size(), 1);
    EXPECT_EQ (processor.Level.load(), levelBefore);
    EXPECT_EQ (themePanelOpened, 2);
}

TEST_F (MenuBarTest, ButtonsSitWhereTheLayoutPutsThemAndOpenTheirMenus)
{
    // At this width the buttons are expected at x 55 and 148, both filling the bar's 33-pixel
    // height.
    bar->setSize (1101, 33);
    EXPECT_EQ (bar->presetsButton.getBounds(), juce::Rectangle<int> (55, 0, 77, 33));
    EXPECT_EQ (bar->settingsButton.getBounds(), juce::Rectangle<int> (148, 0, 110, 33));
    EXPECT_TRUE (bar->presetsButton.isVisible());
    EXPECT_TRUE (bar->settingsButton.isVisible());
    EXPECT_EQ (bar->presetsButton.getButtonText(), "Presets");
    EXPECT_EQ (bar->settingsButton.getButtonText(), "Preferences");
    EXPECT_EQ (bar->presetsButton.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor));

    // The bar alone in a window, as a user sees it before the main panel hosts it.
    bar->setOpaque (true);
    bar->addToDesktop (0);
    bar->setVisible (true);
    const auto picture = testsupport::renderComponent (*bar);
    // Pixels outside the buttons must be the black background.
    EXPECT_EQ (picture.getPixelAt (5, 5), juce::Colours::black);
    EXPECT_EQ (picture.getPixelAt (300, 16), juce::Colours::black);
    bool textDrawn = false;
    // Some pixel in the middle row of the Presets button's span must be bright, showing its text
    // was drawn.
    for (int x = 55; x < 132; ++x)
        textDrawn = textDrawn || picture.getPixelAt (x, 16).getBrightness() > 0.8f;
    EXPECT_TRUE (textDrawn) << testsupport::writePng (picture, "menu-bar").getFullPathName();

    // A menu closes by itself once no window of the process has the focus, so it is looked for
    // straight after the click, before the message loop runs.
    bar->presetsButton.onClick();
    // Returns true only when a menu was open, which shows the click opened one.
    EXPECT_TRUE (juce::PopupMenu::dismissAllActiveMenus()) << "Presets opened no menu";
    runMessageLoop();

    bar->settingsButton.onClick();
    EXPECT_TRUE (juce::PopupMenu::dismissAllActiveMenus()) << "Preferences opened no menu";
    runMessageLoop();
}
