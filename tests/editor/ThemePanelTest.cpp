/*
 * Tests the theme-settings panel that the menu bar's preferences callback opens over the dimmed
 * main panel. The tests cover its position and six buttons, which component receives clicks while
 * it is open, how picked colours survive a cancel, and what happens to an open colour picker when
 * the panel is destroyed. Colours are chosen through testsupport helpers that open and drive the
 * colour selector. TearDown closes any call-out boxes a test leaves open so none carries into the
 * next test.
 */
#include "PanelRig.h"

#include "support/ColourPicking.h"

namespace
{
using testsupport::closeCallOutBoxes;
using testsupport::openColourSelector;

class ThemePanel : public testsupport::PanelRig
{
protected:
    void TearDown() override { closeCallOutBoxes(); }
};

TEST_F (ThemePanel, OpensOverTheDimmedPanelFromThePreferencesMenu)
{
    auto& p = open();
    ASSERT_TRUE (p.menuBar.openPreferencesCallback != nullptr);

    p.menuBar.openPreferencesCallback();
    EXPECT_TRUE (p.darkLayer.isVisible());
    EXPECT_TRUE (p.themeSettings.isVisible());
    EXPECT_EQ (p.themeSettings.getBounds(), juce::Rectangle<int> (100, 100, 300, 400));

    // Six rows of 280 x 30 from the top.
    const std::pair<juce::TextButton*, const char*> rows[] = {
        { &p.themeSettings.leftColourButton, "Set Left Color" }, { &p.themeSettings.rightColourButton, "Set Right Color" },
        { &p.themeSettings.eqColourButton, "Set EQ Color" },     { &p.themeSettings.cancelButton, "Cancel" },
        { &p.themeSettings.saveButton, "Save" },                 { &p.themeSettings.defaultColoursButton, "Default Colors" },
    };
    for (size_t i = 0; i < std::size (rows); ++i)
    {
        EXPECT_EQ (rows[i].first->getButtonText(), rows[i].second);
        // Row i sits at y = 15 + 40 i, a 30-pixel button plus a 10-pixel gap; the sixth row starts
        // at 215 and ends at 245.
        EXPECT_EQ (rows[i].first->getBounds(), juce::Rectangle<int> (10, 15 + 40 * (int) i, 280, 30)) << rows[i].second;
    }

    // A second call must not toggle the panel closed.
    p.menuBar.openPreferencesCallback();
    EXPECT_TRUE (p.themeSettings.isVisible()) << "opening it twice leaves it open";
}

TEST_F (ThemePanel, TakesTheClicksOnItsButtonsAndTheDimmedPanelNone)
{
    auto& p = open();
    // getComponentAt finds nothing in an invisible component, so the panel is made visible first.
    p.setVisible (true);
    p.menuBar.openPreferencesCallback();

    for (auto* button : std::initializer_list<juce::Component*> { &p.themeSettings.leftColourButton, &p.themeSettings.rightColourButton,
                                                                  &p.themeSettings.cancelButton })
        for (auto x : { 0.1f, 0.5f, 0.9f })
        {
            // Probes 10 %, 50 % and 90 % across each button at half its height, mapped into panel
            // coordinates. On a 280-wide button the probes fall at x 28, 140 and 252 of the
            // button.
            const auto point = p.getLocalPoint (button, juce::Point<int> ((int) (x * (float) button->getWidth()), button->getHeight() / 2));
            EXPECT_EQ (p.getComponentAt (point), button) << point.toString();
        }

    // Whatever lies outside the theme panel is behind the dimming layer, except the menu bar.
    EXPECT_EQ (p.getComponentAt (p.rightLevelKnob.getBounds().getCentre()), &p.darkLayer);
    EXPECT_EQ (p.getComponentAt (p.widthValueLabel.getBounds().getCentre()), &p.darkLayer);
    EXPECT_EQ (p.getComponentAt (p.rightLevelValueLabel.getBounds().getCentre()), &p.darkLayer);
    // The menu bar stays usable while the panel is open: the hit lands in the bar or one of its
    // children.
    EXPECT_TRUE (p.menuBar.isParentOf (p.getComponentAt (p.menuBar.getBounds().getCentre())));
}

TEST_F (ThemePanel, KeepsPickedColoursThroughCancelAndReopen)
{
    auto& p = open();
    p.menuBar.openPreferencesCallback();

    const juce::Colour halfTransparentRed (0x80ff0000), green (0xff00c000);
    testsupport::pickColour (p.themeSettings.leftColourButton, halfTransparentRed);
    testsupport::pickColour (p.themeSettings.eqColourButton, green);
    EXPECT_EQ (p.themeSettings.leftColourButton.findColour (juce::TextButton::buttonColourId), halfTransparentRed);
    EXPECT_EQ (p.themeSettings.eqColourButton.findColour (juce::TextButton::buttonColourId), green);

    // Cancel hides both the panel and the dimming layer once the message loop runs. The buttons
    // still keep the picked colours, which reopening shows.
    p.themeSettings.cancelButton.triggerClick();
    testsupport::runMessageLoop();
    EXPECT_FALSE (p.themeSettings.isVisible());
    EXPECT_FALSE (p.darkLayer.isVisible());

    p.menuBar.openPreferencesCallback();
    EXPECT_EQ (p.themeSettings.leftColourButton.findColour (juce::TextButton::buttonColourId), halfTransparentRed);
    EXPECT_EQ (p.themeSettings.eqColourButton.findColour (juce::TextButton::buttonColourId), green);
}

TEST_F (ThemePanel, ThePickerStartsFromTheButtonsColour)
{
    auto& p = open();
    p.menuBar.openPreferencesCallback();
    testsupport::pickColour (p.themeSettings.rightColourButton, juce::Colours::orange);

    // Clicking the button opens a selector after a message-loop pass; the selector must start at
    // the colour the button holds.
    p.themeSettings.rightColourButton.triggerClick();
    testsupport::runMessageLoop();
    auto* selector = openColourSelector();
    ASSERT_NE (selector, nullptr);
    EXPECT_EQ (selector->getCurrentColour(), juce::Colours::orange);
}

TEST_F (ThemePanel, ClosingTheWindowWithThePickerOpenLeavesThePickerHarmless)
{
    auto& p = open();
    p.menuBar.openPreferencesCallback();
    p.themeSettings.leftColourButton.triggerClick();
    testsupport::runMessageLoop();
    // A SafePointer lets the test see whether the selector is deleted with the window without
    // touching freed memory.
    juce::Component::SafePointer<juce::ColourSelector> selector (openColourSelector());
    ASSERT_NE (selector, nullptr);

    panel.reset();
    // A change the user makes as the picker goes must reach no destroyed button.
    if (selector != nullptr)
        selector->setCurrentColour (juce::Colours::blue);
    // Gives the call-out box time to be torn down after its owner.
    testsupport::runMessageLoop (100);
    EXPECT_EQ (selector, nullptr) << "the picker closes with the window";
}
} // namespace
