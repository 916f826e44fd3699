// main() for suites that create components: JUCE's message manager and desktop must exist
// for the whole run, on the thread that runs the tests.

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juceGui;
    ::testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
