#pragma once

#include "engine/PluginProcessor.h"
#include "presets/MenuBar.h"
#include "presets/PresetFileAccess.h"
#include "support/Dialogs.h"
#include "support/MessageLoop.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace presettest
{
using testsupport::runMessageLoop;

using testsupport::TemporaryFolder;

// The dialog helpers live in support/Dialogs.h; these names keep every suite's calls as they are.
using testsupport::buttonOf;
using testsupport::buttonsOf;
using testsupport::closeAllDialogs;
using testsupport::fieldText;
using testsupport::messageOf;
using testsupport::numberOfOpenDialogs;
using testsupport::openDialog;
using testsupport::press;
using testsupport::pressKey;
using testsupport::titleOf;
using testsupport::typeName;

/** Finds a menu item by its text; a submenu's items are reached with its title first. */
inline const juce::PopupMenu::Item* findItem (const juce::PopupMenu& menu, const juce::StringArray& path)
{
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        if (item.text != path[0] || item.isSectionHeader)
            continue;
        if (path.size() == 1)
            return &item;
        if (item.subMenu == nullptr)
            return nullptr;
        juce::StringArray rest (path);
        rest.remove (0);
        return findItem (*item.subMenu, rest);
    }
    return nullptr;
}

/** Runs a menu item's action, as choosing the item does; a missing item or action fails the test
    instead of crashing the whole binary. */
inline void act (const juce::PopupMenu& menu, const juce::StringArray& path)
{
    const auto* item = findItem (menu, path);
    ASSERT_NE (item, nullptr) << "no menu item " << path.joinIntoString (" > ");
    ASSERT_TRUE (item->action != nullptr) << path.joinIntoString (" > ") << " has no action";
    item->action();
}

/** A lock name of the test's own, so that a test never waits on a running Vantoro nor on another
    test, with a short timeout. The lock file goes with it: declare it before whatever takes the
    lock. */
struct TestLocking : PresetFileAccess::Locking
{
    explicit TestLocking (const juce::String& prefix)
        : Locking { prefix + "-" + juce::String (juce::Random::getSystemRandom().nextInt64()), 200 }
    {
    }

    ~TestLocking()
    {
        // Where juce::InterProcessLock keeps its file on Linux.
        const juce::File varTmp ("/var/tmp");
        (varTmp.isDirectory() ? varTmp : juce::File ("/tmp")).getChildFile (name).deleteFile();
    }

    JUCE_DECLARE_NON_COPYABLE (TestLocking)
};

/** A menu bar on a temporary preset folder, with a lock of its own. */
class MenuBarFixture : public ::testing::Test
{
protected:
    void TearDown() override
    {
        closeAllDialogs();
        bar.reset();
        runMessageLoop (10);
    }

    juce::File folderFile() const { return temporary.get().getChildFile ("UserPresets"); }
    juce::File presetFile (const juce::String& name) const { return folderFile().getChildFile (name + ".preset"); }

    void writePresetText (const juce::String& name, const juce::String& text = "<PROPERTIES/>")
    {
        folderFile().createDirectory();
        ASSERT_TRUE (presetFile (name).replaceWithText (text));
    }

    /** Chooses a menu item as the user would: the menu is built anew, then the item acts. */
    void choose (const juce::StringArray& path)
    {
        const auto menu = bar->buildPresetMenu();
        ASSERT_NO_FATAL_FAILURE (act (menu, path));
        runMessageLoop();
    }

    /** "Save Current as Preset", a name typed, Return pressed. */
    void saveAs (const juce::String& name)
    {
        choose ({ "Save Current as Preset" });
        typeName ("presetName", name);
        pressKey (juce::KeyPress::returnKey);
    }

    /** The name the save dialog proposes now; the dialog is cancelled again, which forgets a
        pending name, so use it last. */
    juce::String proposedName()
    {
        choose ({ "Save Current as Preset" });
        const auto proposed = fieldText ("presetName");
        press ("Cancel");
        return proposed;
    }

    juce::StringArray listedPresets()
    {
        juce::StringArray names;
        const auto menu = bar->buildPresetMenu();
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
            if (it.getItem().subMenu != nullptr)
                names.add (it.getItem().text);
        return names;
    }

    TemporaryFolder temporary;
    TestLocking locking { "VantoroPresetTest" };
    VantoroAudioProcessor processor;
    std::unique_ptr<MenuBar> bar = std::make_unique<MenuBar> (processor, folderFile(), locking);
};
} // namespace presettest
