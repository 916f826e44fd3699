// Closing the window while something it opened is still pending must touch nothing destroyed.

#include "PanelRig.h"

namespace
{
using WindowClosing = testsupport::PanelRig;

TEST_F (WindowClosing, WithTheNoteMenuOpen)
{
    auto& p = open();
    showOnDesktop();
    p.noteSelectButton.triggerClick();
    testsupport::runMessageLoop (100);
    ASSERT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 1) << "the note menu is open";

    panel.reset();
    testsupport::runMessageLoop (100);
    EXPECT_FALSE (juce::PopupMenu::dismissAllActiveMenus()) << "the menu closed with the window";
}

TEST_F (WindowClosing, ANoteChosenAfterTheWindowClosedChangesNothing)
{
    auto& p = open();
    auto menu = p.createNoteMenu();
    std::function<void()> lastItem;
    for (juce::PopupMenu::MenuItemIterator item (menu); item.next();)
        lastItem = item.getItem().action;

    panel.reset();
    lastItem();
    EXPECT_EQ (processor.BpmKnobSelection.load(), 3);
}

TEST_F (WindowClosing, WithKnobReportsStillPending)
{
    processor.Level = 0.9f;
    create();
    panel.reset();
    testsupport::runMessageLoop();
    EXPECT_EQ (processor.Level.load(), 0.9f);
}
} // namespace
