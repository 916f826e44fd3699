// The plug-in's window as hosts show it: a child of a window another X client owns, with the
// keyboard that host's. Clicks and keys go in through the X server (XTEST), as a user's do.
// Both formats: the LV2 UI in a plain lilv host of its own X connection, which keeps the X input
// focus either on a window beside the plug-in's, as GTK hosts (Ardour, jalv) do, or on the
// plug-in's parent window itself, where a key typed over the plug-in's window is the plug-in's
// to pass on; and the VST3 view in JUCE's own VST3 hosting, which keeps the focus on a window
// beside the plug-in's too.

#include "AudioThread.h"
#include "HostedVst3.h"
#include "Lv2UiHost.h"
#include "PluginWindow.h"
#include "XTestInput.h"
#include "editor/PanelLayout.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <cstring>
#include <functional>

namespace
{
/** A host with Vantoro's window open in a window of its own. */
class EmbeddingHost
{
public:
    virtual ~EmbeddingHost() = default;

    virtual juce::String error() const = 0;
    /** Where the editor is on the screen. */
    virtual juce::Rectangle<int> editorOnScreen() = 0;
    /** The host's event loop, for a while. */
    virtual void run (int milliseconds) = 0;
    /** How many presses of this key (X keysym) reached the host since the last call. */
    virtual int keysReceived (unsigned long keysym) = 0;
    /** How many times the plug-in told the host its state changed. */
    virtual int stateChangeNotices() = 0;
    /** Vantoro's own state block, and a restore of one, as the host's. */
    virtual juce::MemoryBlock state() = 0;
    virtual void restore (const juce::MemoryBlock&) = 0;
};

class Lv2Embedding : public EmbeddingHost
{
public:
    explicit Lv2Embedding (Lv2UiHost::Focus focus) : host (VANTORO_LV2_URI, focus) { host.run (1500); }

    juce::String error() const override { return host.error(); }
    juce::Rectangle<int> editorOnScreen() override { return host.pluginWindowOnScreen(); }
    void run (int milliseconds) override { host.run (milliseconds); }
    int keysReceived (unsigned long keysym) override
    {
        for (auto key : host.takeKeysReceived())
            ++keyCounts[key];
        return std::exchange (keyCounts[keysym], 0);
    }
    int stateChangeNotices() override { return host.stateChangedNotices(); }
    juce::MemoryBlock state() override { return host.state(); }
    void restore (const juce::MemoryBlock& block) override { host.restore (block); }

private:
    Lv2UiHost host;
    std::map<unsigned long, int> keyCounts;
};

class Vst3Embedding : public EmbeddingHost, private juce::KeyListener, private juce::AudioProcessorListener
{
public:
    Vst3Embedding()
    {
        juce::String loadError;
        plugin = loadVantoro (loadError);
        if (plugin == nullptr)
        {
            problem = loadError;
            return;
        }

        plugin->addListener (this);
        audio = std::make_unique<AudioThread> (*plugin);
        window = std::make_unique<PluginWindow> (plugin->createEditorIfNeeded());
        window->addKeyListener (this);
        // As the host's window has it once the user has worked in it: the keys are the host's.
        window->toFront (true);
        if (! testsupport::runMessageLoopUntil ([this] { return window->getPeer()->isFocused(); }))
            problem = "the host's window did not get the X input focus";
        run (1500);
    }

    ~Vst3Embedding() override
    {
        if (plugin == nullptr)
            return;
        window.reset();
        testsupport::runMessageLoop (100);
        audio.reset();
        plugin->removeListener (this);
    }

    juce::String error() const override { return problem; }
    juce::Rectangle<int> editorOnScreen() override { return window->editor().getScreenBounds(); }
    void run (int milliseconds) override { testsupport::runMessageLoop (milliseconds); }
    int keysReceived (unsigned long keysym) override { return std::exchange (keyCounts[keysym], 0); }
    int stateChangeNotices() override { return notices; }
    juce::MemoryBlock state() override { return vantoroBytesIn (hostStateOf (*plugin)); }
    void restore (const juce::MemoryBlock& block) override
    {
        const auto hostState = hostStateHolding (block);
        plugin->setStateInformation (hostState.getData(), (int) hostState.getSize());
    }

private:
    bool keyPressed (const juce::KeyPress& key, juce::Component*) override
    {
        if (key.getKeyCode() == juce::KeyPress::spaceKey)
            ++keyCounts[XK_space];
        else if (juce::CharacterFunctions::toUpperCase ((juce::juce_wchar) key.getKeyCode()) == 'S' && key.getModifiers().isCtrlDown())
            ++keyCounts[XK_s];
        return true;
    }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        if (details.nonParameterStateChanged)
            ++notices;
    }

    juce::String problem;
    std::unique_ptr<juce::AudioPluginInstance> plugin;
    std::unique_ptr<AudioThread> audio;
    std::unique_ptr<PluginWindow> window;
    std::map<unsigned long, int> keyCounts;
    std::atomic<int> notices { 0 };
};

struct Format
{
    const char* name;
    std::function<std::unique_ptr<EmbeddingHost>()> open;
};

void PrintTo (const Format& f, std::ostream* os) { *os << f.name; }

const Format formats[] = {
    { "Lv2", [] { return std::make_unique<Lv2Embedding> (Lv2UiHost::Focus::besideThePlugin); } },
    { "Lv2FocusOnTheParent", [] { return std::make_unique<Lv2Embedding> (Lv2UiHost::Focus::onTheParent); } },
    { "Vst3", [] { return std::make_unique<Vst3Embedding>(); } },
};

/** Enough time for the plug-in to take a click or a key, and for the host to hear of it. */
constexpr int settle = 400;

class EmbeddedEditor : public ::testing::TestWithParam<Format>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (input.isAvailable()) << "no XTEST on this display";
        host = GetParam().open();
        ASSERT_TRUE (host->error().isEmpty()) << host->error();
        ASSERT_FALSE (host->editorOnScreen().isEmpty());
    }

    void TearDown() override { host.reset(); }

    /** The middle of a part of the panel, on the screen. */
    juce::Point<int> middleOf (juce::Rectangle<int> PanelLayout::*part)
    {
        const auto editor = host->editorOnScreen();
        const auto layout = PanelLayout::forSize (editor.getWidth(), editor.getHeight());
        return editor.getPosition() + (layout.*part).getCentre();
    }

    void click (juce::Rectangle<int> PanelLayout::*part)
    {
        input.click (middleOf (part));
        host->run (settle);
    }

    void press (unsigned long keysym, bool withControl = false)
    {
        input.press (keysym, withControl);
        host->run (settle);
    }

    /** A setting from the state block the host saves, at its offset there. */
    template <typename Value>
    Value setting (int offset)
    {
        const auto state = host->state();
        Value value {};
        if (state.getSize() >= (size_t) offset + sizeof (Value))
            std::memcpy (&value, state.begin() + offset, sizeof (Value));
        return value;
    }

    static constexpr int feedbackOffset = 12, bpmKnobSelectionOffset = 40;

    XTestInput input;
    std::unique_ptr<EmbeddingHost> host;
};
} // namespace

TEST_P (EmbeddedEditor, KeysTypedAfterAClickOnAControlReachTheHost)
{
    for (auto part : { &PanelLayout::levelKnob, &PanelLayout::pingPongButton, &PanelLayout::displays, &PanelLayout::whole })
    {
        click (part);
        host->keysReceived (XK_space);
        press (XK_space);
        EXPECT_EQ (host->keysReceived (XK_space), 1) << "space after a click at " << middleOf (part).toString();
        press (XK_s, true);
        EXPECT_EQ (host->keysReceived (XK_s), 1) << "Ctrl+S after a click at " << middleOf (part).toString();
    }
}

TEST_P (EmbeddedEditor, AClickedValueLabelTakesTheDigitsThenTheHostGetsItsKeysAgain)
{
    click (&PanelLayout::feedbackValueLabel);
    input.type ("2.5");
    host->run (settle);
    EXPECT_EQ (host->keysReceived (XK_space), 0);
    press (XK_Return);
    EXPECT_FLOAT_EQ (setting<float> (feedbackOffset), 0.25f) << "the label took the digits";

    host->keysReceived (XK_space);
    press (XK_space);
    EXPECT_EQ (host->keysReceived (XK_space), 1) << "a space after Return reaches the host";
}

TEST_P (EmbeddedEditor, AMenuOpenedWithAClickTakesItsKeysThenTheHostGetsThemAgain)
{
    ASSERT_EQ (setting<std::int32_t> (bpmKnobSelectionOffset), 3) << "1/4";
    click (&PanelLayout::noteSelectButton);
    press (XK_Down);
    press (XK_Return);
    EXPECT_NE (setting<std::int32_t> (bpmKnobSelectionOffset), 3) << "a note value was chosen with the keys";
    EXPECT_EQ (host->keysReceived (XK_Down) + host->keysReceived (XK_Return), 0);

    press (XK_space);
    EXPECT_EQ (host->keysReceived (XK_space), 1) << "a space after the menu closed reaches the host";
}

TEST_P (EmbeddedEditor, ItTellsTheHostOfAChangeMadeInTheWindowAndOfNothingElse)
{
    host->run (1000);
    EXPECT_EQ (host->stateChangeNotices(), 0) << "while nothing changes";

    // A state restored by the host is not told back.
    auto restored = host->state();
    restored[12] ^= 0x10; // another feedback
    host->restore (restored);
    host->run (1000);
    EXPECT_EQ (host->stateChangeNotices(), 0) << "after the host's own restore";

    click (&PanelLayout::msModeButton);
    host->run (500);
    EXPECT_GE (host->stateChangeNotices(), 1) << "after a click on \"ms\"";
    EXPECT_LE (host->stateChangeNotices(), 2);
}

INSTANTIATE_TEST_SUITE_P (Formats, EmbeddedEditor, ::testing::ValuesIn (formats), [] (const auto& row) { return std::string (row.param.name); });

// A GTK host that hands the plug-in the keyboard forwards it the keys typed into its window.
TEST (EmbeddedLv2Editor, ATabTheHostForwardsHandsTheWindowTheKeyboard)
{
    XTestInput input;
    ASSERT_TRUE (input.isAvailable());
    Lv2UiHost host (VANTORO_LV2_URI, Lv2UiHost::Focus::besideThePlugin);
    ASSERT_EQ (host.error(), "");
    host.run (1500);
    const auto levelOf = [&host]
    {
        float level = 0.0f;
        std::memcpy (&level, host.state().begin(), sizeof (level));
        return level;
    };
    ASSERT_FLOAT_EQ (levelOf(), 0.5f);

    host.forwardKey (XK_Tab);
    host.run (settle);
    input.press (XK_Up); // the first control in the Tab order is the level knob
    host.run (settle);
    EXPECT_GT (levelOf(), 0.5f) << "the Tab reached the level knob, and the arrow key turned it";
    EXPECT_EQ (host.takeKeysReceived().size(), 0u);
}
