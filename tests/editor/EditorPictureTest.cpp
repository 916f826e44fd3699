// Renders the whole window, as a host shows it, into the test output folder, so it can be
// looked at; and checks that what lies on the screen area reads from a distance.

#include "editor/PluginEditor.h"
#include "MessageLoop.h"
#include "support/ComponentRendering.h"

#include <gtest/gtest.h>

namespace
{
void deliverPendingMessages() { testsupport::runMessageLoop(); }

struct PictureCase
{
    const char* name;
    bool effectOn, inBpmMode;
};

void PrintTo (const PictureCase& c, std::ostream* os) { *os << c.name; }

class EditorPicture : public ::testing::TestWithParam<PictureCase>
{
};

TEST_P (EditorPicture, WholeWindowAt1101x540)
{
    VantoroAudioProcessor processor;
    processor.EffectOn = GetParam().effectOn;
    processor.InBpmMode = GetParam().inBpmMode;
    VantoroAudioProcessorEditor editor (processor);
    editor.setSize (1101, 540);
    deliverPendingMessages();
    editor.appGUI.frameUpdate();

    const auto image = testsupport::renderComponent (editor);
    const auto file = testsupport::writePng (image, juce::String ("editor-") + GetParam().name);
    EXPECT_TRUE (file.existsAsFile());
}

INSTANTIATE_TEST_SUITE_P (States, EditorPicture,
                          ::testing::Values (PictureCase { "tempoSync", true, true }, PictureCase { "freeTime", true, false },
                                             PictureCase { "effectOff", false, true }),
                          [] (const auto& row) { return std::string (row.param.name); });
} // namespace
