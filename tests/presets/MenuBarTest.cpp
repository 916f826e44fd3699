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
    const int userHeader = 1 + (int) FactoryPresets::count; // after "# Presets" and the factory presets
    EXPECT_EQ (rows[userHeader], "# User Presets");
    EXPECT_EQ (rows[userHeader + 1], "---");
    EXPECT_FALSE (folderFile().exists()) << "building the menu must not create the folder";
}

TEST_F (MenuBarTest, AFactoryPresetArrivesAtOnceAsItsRecord)
{
    std::vector<DelayPreset> received;
    bar->loadPresetCallback = [&] (DelayPreset p) { received.push_back (p); };

    const auto factory = FactoryPresets::make();
    const auto menu = bar->buildPresetMenu();
    for (const auto& preset : factory)
    {
        received.clear();
        ASSERT_NO_FATAL_FAILURE (act (menu, { preset.name })) << preset.name;
        ASSERT_EQ (received.size(), 1u) << preset.name;
        expectSamePreset (received[0], preset, preset.name.toStdString());
    }

    // Only one of them runs in free time, and none overrides the record's note length.
    const auto slapback = *FactoryPresets::find ("Fast Slapback Echo");
    EXPECT_FALSE (slapback.inBpmMode);
    EXPECT_EQ (slapback.time, 90.0f);
    for (const auto& preset : factory)
        EXPECT_EQ (preset.timeBPM, 500.0f) << preset.name;
}

TEST_F (MenuBarTest, LoadReadsTheFileOnTheNextTurnOfTheMessageLoop)
{
    writePresetText ("Dub Echo", "<PROPERTIES><VALUE name=\"Level\" val=\"7.5\"/><VALUE name=\"PingPong\" val=\"1\"/>"
                                 "<VALUE name=\"BpmKnobSelection\" val=\"2\"/></PROPERTIES>");
    std::vector<DelayPreset> received;
    bar->loadPresetCallback = [&] (DelayPreset p) { received.push_back (p); };

    const auto menu = bar->buildPresetMenu();
    ASSERT_NO_FATAL_FAILURE (act (menu, { "Dub Echo", "Load" }));
    EXPECT_TRUE (received.empty()) << "the read is posted, not done in the menu's action";

    runMessageLoop();
    ASSERT_EQ (received.size(), 1u);
    EXPECT_EQ (received[0].name, "Dub Echo");
    EXPECT_EQ (received[0].level, 7.5f);
    EXPECT_TRUE (received[0].pingPong);
    EXPECT_EQ (received[0].bpmKnobSelection, 2);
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

    const auto levelBefore = processor.Level.load();
    ASSERT_NO_FATAL_FAILURE (act (bar->buildSettingsMenu(), { "Audio Settings" }));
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
    EXPECT_EQ (picture.getPixelAt (5, 5), juce::Colours::black);
    EXPECT_EQ (picture.getPixelAt (300, 16), juce::Colours::black);
    bool textDrawn = false;
    for (int x = 55; x < 132; ++x)
        textDrawn = textDrawn || picture.getPixelAt (x, 16).getBrightness() > 0.8f;
    EXPECT_TRUE (textDrawn) << testsupport::writePng (picture, "menu-bar").getFullPathName();

    // A menu closes by itself once no window of the process has the focus, so it is looked for
    // straight after the click, before the message loop runs.
    bar->presetsButton.onClick();
    EXPECT_TRUE (juce::PopupMenu::dismissAllActiveMenus()) << "Presets opened no menu";
    runMessageLoop();

    bar->settingsButton.onClick();
    EXPECT_TRUE (juce::PopupMenu::dismissAllActiveMenus()) << "Preferences opened no menu";
    runMessageLoop();
}
