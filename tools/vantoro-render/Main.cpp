// vantoro-render: runs Vantoro over a WAV file, for batch processing and for checking the
// engine from outside. Bad arguments or files give one line on stderr and exit code 2.

#include "OfflineRender.h"

#include <iostream>

int main (int argc, char* argv[])
{
    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));

    if (args.contains ("--help") || args.contains ("-h"))
    {
        std::cout << renderUsage << std::endl;
        return 0;
    }

    // The plug-ins' version: the project's, which the Debian package carries too.
    if (args.contains ("--version"))
    {
        std::cout << "vantoro-render " << JucePlugin_VersionString << std::endl;
        return 0;
    }

    juce::String error;
    const auto options = parseRenderOptions (args, error);
    if (! options)
    {
        std::cerr << "vantoro-render: " << error << " (" << renderUsage << ")" << std::endl;
        return 2;
    }

    const auto result = renderFile (*options);
    if (result.failed())
    {
        std::cerr << "vantoro-render: " << result.getErrorMessage() << std::endl;
        return 2;
    }
    return 0;
}
