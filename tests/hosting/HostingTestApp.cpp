// The hosting suite runs inside a JUCE application, as a host application does: JUCE prepares
// X11 for a host process (thread support, an error handler that survives the X errors a window
// without a window manager draws) only when an application starts it.

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <string>
#include <vector>

/** Runs the suite on the message thread once the application has started, then quits with its result. */
class HostingTestApp : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "vantoro-hosting-tests"; }
    const juce::String getApplicationVersion() override { return "1.0"; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String&) override
    {
        std::vector<std::string> arguments { getApplicationName().toStdString() };
        for (const auto& argument : getCommandLineParameterArray())
            arguments.push_back (argument.toStdString());

        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back (argument.data());

        auto argc = (int) argv.size();
        ::testing::InitGoogleTest (&argc, argv.data());
        setApplicationReturnValue (RUN_ALL_TESTS());
        quit();
    }

    void shutdown() override {}
};

START_JUCE_APPLICATION (HostingTestApp)
