#pragma once

#include "support/MessageLoop.h"
#include "themes/ColourChangeButton.h"

#include <gtest/gtest.h>

namespace testsupport
{
/** The colour picker a colour button opened, in its call-out box; null when none is open. */
inline juce::ColourSelector* openColourSelector()
{
    auto* box = dynamic_cast<juce::CallOutBox*> (juce::ModalComponentManager::getInstance()->getModalComponent (0));
    if (box == nullptr)
        return nullptr;

    for (auto* child : box->getChildren())
        if (auto* selector = dynamic_cast<juce::ColourSelector*> (child))
            return selector;
    return nullptr;
}

inline void closeCallOutBoxes()
{
    while (auto* box = dynamic_cast<juce::CallOutBox*> (juce::ModalComponentManager::getInstance()->getModalComponent (0)))
    {
        box->dismiss();
        runMessageLoop();
    }
}

/** Picks a colour with a colour button, as a user does in the picker it opens. */
inline void pickColour (ColourChangeButton& button, juce::Colour colour)
{
    button.triggerClick();
    runMessageLoop();
    auto* selector = openColourSelector();
    ASSERT_NE (selector, nullptr) << "the picker opens in a call-out box";
    EXPECT_EQ (selector->getName(), "background");
    selector->setCurrentColour (colour);
    runMessageLoop();
    closeCallOutBoxes();
}
} // namespace testsupport
