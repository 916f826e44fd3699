// The mouse leaves the keyboard with the host: after a click on any control no component of the
// window holds the keyboard focus (on Linux a JUCE window that takes it keeps the X input focus,
// and the host's shortcuts stop), a value label holds it only while it is typed into, and a user
// who started with the keyboard keeps the Tab path.

#include "EditorRig.h"
#include "PanelRig.h"

#include <functional>

namespace
{
using ClickFocus = testsupport::EditorRig;

struct ClickCase
{
    const char* name;
    std::function<juce::Component& (AppGUI&)> control;
    bool opensAMenu = false;
};

void PrintTo (const ClickCase& c, std::ostream* os) { *os << c.name; }

#define CONTROL(member) [] (AppGUI& panel) -> juce::Component& { return panel.member; }

const ClickCase clickCases[] = {
    { "knob", CONTROL (feedbackKnob) },
    { "clickArea", CONTROL (pingPongButton) },
    { "powerSwitch", CONTROL (powerButton) },
    { "noteValue", CONTROL (noteSelectButton), true },
    { "menuBarButton", CONTROL (menuBar.presetsButton), true },
    { "display", CONTROL (echoDisplay) },
    { "panelFace", CONTROL (panelFace) },
};

class AClick : public ClickFocus, public ::testing::WithParamInterface<ClickCase>
{
protected:
    void TearDown() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        testsupport::runMessageLoop();
        ClickFocus::TearDown();
    }
};

TEST_P (AClick, LeavesNoComponentWithTheKeyboardFocus)
{
    auto& p = openWithSettledFocus();
    ASSERT_NE (focused(), nullptr) << "the window starts out with the focus";

    click (GetParam().control (p), now());
    testsupport::runMessageLoop();
    EXPECT_EQ (focused(), nullptr) << "held by " << (focused() != nullptr ? typeid (*focused()).name() : "");
}

TEST_P (AClick, TakesTheFocusAKeyboardUserLeftOnAControl)
{
    auto& p = openWithSettledFocus();
    ASSERT_TRUE (tabTo (p.levelKnob));

    click (GetParam().control (p), now());
    testsupport::runMessageLoop();
    EXPECT_EQ (focused(), nullptr);
}

TEST_P (AClick, LeavesTheKeysWithTheHostsWindow)
{
    auto& p = openWithSettledFocus();
    // The host's own window has the keys, as when a user last typed into the host.
    juce::Component hostWindow;
    hostWindow.setBounds (0, 600, 300, 100);
    hostWindow.setWantsKeyboardFocus (true);
    ASSERT_TRUE (testsupport::showWithKeyboardFocus (hostWindow));

    click (GetParam().control (p), now());
    testsupport::runMessageLoop();
    EXPECT_FALSE (window().isFocused()) << "the click took the window system's keyboard focus";
    // An open popup menu may hold the keys itself, as JUCE's menus do, until it closes.
    if (! GetParam().opensAMenu)
    {
        EXPECT_TRUE (hostWindow.getPeer()->isFocused());
    }
}

INSTANTIATE_TEST_SUITE_P (Controls, AClick, ::testing::ValuesIn (clickCases), [] (const auto& row) { return std::string (row.param.name); });

TEST_F (ClickFocus, KeysAfterAClickAreNotTakenByTheKnob)
{
    auto& p = openWithSettledFocus();
    click (p.feedbackKnob, now());
    const auto before = p.feedbackKnob.getValue();

    EXPECT_FALSE (window().handleKeyPress (juce::KeyPress (juce::KeyPress::upKey))) << "the key is left for the host";
    EXPECT_FALSE (window().handleKeyPress (juce::KeyPress (juce::KeyPress::spaceKey, {}, ' ')));
    EXPECT_EQ (p.feedbackKnob.getValue(), before);
}

//==============================================================================
struct TypingEnd
{
    const char* name;
    enum class How
    {
        returnKey,
        escapeKey,
        clickElsewhere
    } how;
    float feedbackAfter;
};

void PrintTo (const TypingEnd& c, std::ostream* os) { *os << c.name; }

class TypingIntoAClickedLabel : public ClickFocus, public ::testing::WithParamInterface<TypingEnd>
{
protected:
    void end (AppGUI& p)
    {
        switch (GetParam().how)
        {
            case TypingEnd::How::returnKey:
                window().handleKeyPress (juce::KeyPress (juce::KeyPress::returnKey));
                break;
            case TypingEnd::How::escapeKey:
                window().handleKeyPress (juce::KeyPress (juce::KeyPress::escapeKey));
                break;
            case TypingEnd::How::clickElsewhere:
                click (p.clearButton, now() + 1000);
                break;
        }
        testsupport::runMessageLoop();
    }
};

TEST_P (TypingIntoAClickedLabel, HoldsTheFocusUntilItEndsThenGivesItBack)
{
    auto& p = openWithSettledFocus();
    // Opened with Tab once, as a user who tried the keyboard first, then left for another window,
    // and came back to the label with the mouse.
    ASSERT_TRUE (tabTo (p.feedbackValueLabel));
    window().handleFocusLoss();
    testsupport::runMessageLoop();
    ASSERT_FALSE (p.feedbackValueLabel.isBeingEdited());

    click (p.feedbackValueLabel, now());
    testsupport::runMessageLoop();
    auto* typing = p.feedbackValueLabel.getCurrentTextEditor();
    ASSERT_NE (typing, nullptr) << "a click opens the label for typing";
    EXPECT_EQ (focused(), typing);

    typing->setText ("7.5", false);
    end (p);

    EXPECT_FALSE (p.feedbackValueLabel.isBeingEdited());
    EXPECT_EQ (focused(), nullptr) << "held by " << (focused() != nullptr ? typeid (*focused()).name() : "");
    EXPECT_FLOAT_EQ (processor.Feedback.load(), GetParam().feedbackAfter);
}

// Escape drops what was typed; a click elsewhere keeps it, as Tab does.
const TypingEnd typingEnds[] = {
    { "returnKey", TypingEnd::How::returnKey, 0.75f },
    { "escapeKey", TypingEnd::How::escapeKey, 0.5f },
    { "clickElsewhere", TypingEnd::How::clickElsewhere, 0.75f },
};

INSTANTIATE_TEST_SUITE_P (Ends, TypingIntoAClickedLabel, ::testing::ValuesIn (typingEnds), [] (const auto& row) { return std::string (row.param.name); });

TEST_F (ClickFocus, ALabelReachedWithTabKeepsTheFocusForTheNextTab)
{
    auto& p = openWithSettledFocus();
    ASSERT_TRUE (tabTo (p.feedbackValueLabel));
    p.feedbackValueLabel.getCurrentTextEditor()->setText ("7.5", false);

    press (juce::KeyPress::returnKey);
    EXPECT_FLOAT_EQ (processor.Feedback.load(), 0.75f);
    EXPECT_EQ (focused(), &p.feedbackValueLabel);

    press (juce::KeyPress::tabKey);
    EXPECT_TRUE (focused() == &p.highPassValueLabel || p.highPassValueLabel.isParentOf (focused()));
}

TEST_F (ClickFocus, ALabelReachedWithTabGivesTheFocusUpToAClickElsewhere)
{
    auto& p = openWithSettledFocus();
    ASSERT_TRUE (tabTo (p.feedbackValueLabel));
    p.feedbackValueLabel.getCurrentTextEditor()->setText ("7.5", false);

    click (p.clearButton, now());
    testsupport::runMessageLoop();
    EXPECT_FLOAT_EQ (processor.Feedback.load(), 0.75f);
    EXPECT_EQ (focused(), nullptr);
}

#undef CONTROL
} // namespace
