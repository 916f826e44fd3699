// vantoro-lv2-presets BUNDLE_FOLDER: adds the factory presets to a built Vantoro.lv2 bundle,
// after JUCE's helper has written its manifest. Run by the build; exit code 1 on failure.

#include "Lv2Presets.h"

#include <iostream>

int main (int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "usage: vantoro-lv2-presets BUNDLE_FOLDER" << std::endl;
        return 1;
    }

    const auto result = Lv2Presets::writeInto (juce::File::getCurrentWorkingDirectory().getChildFile (juce::String::fromUTF8 (argv[1])));
    if (result.failed())
    {
        std::cerr << "vantoro-lv2-presets: " << result.getErrorMessage() << std::endl;
        return 1;
    }
    return 0;
}
