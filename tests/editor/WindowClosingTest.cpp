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
    auto& modals = *juce::ModalComponentManager::getInstance();
    ASSERT_EQ (modals.getNumModalComponents(), 1) << "the note menu is open";
    juce::Component::SafePointer<juce::Component> menuWindow (modals.getModalComponent (0));

    panel.reset();
    // The menu's window lives on until the next message-loop pass: hidden, and no longer drawn
    // with the look that died with the panel.
    ASSERT_NE (menuWindow.getComponent(), nullptr);
    EXPECT_FALSE (menuWindow->isVisible());
    EXPECT_EQ (&menuWindow->getLookAndFeel(), &juce::LookAndFeel::getDefaultLookAndFeel());

    testsupport::runMessageLoop (100);
    EXPECT_EQ (menuWindow.getComponent(), nullptr);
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
    // Beyond the knob's range: its report would store 1.0, the knob's end.
    processor.Level = 1.5f;
    create();
    panel.reset();
    testsupport::runMessageLoop();
    EXPECT_EQ (processor.Level.load(), 1.5f);
}
} // namespace
