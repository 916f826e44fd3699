// vantoro-docs: renders the pictures of the window for the manual and the README, and lists the
// factory presets under the file names their pictures and sounds take. tools/docs/make-docs.sh
// runs it; `make docs` and the docs test run that script.
//
//   vantoro-docs pictures FOLDER   writes <name>.png for every picture into FOLDER
//   vantoro-docs presets           prints "<file stem> <tab> <menu name>" per factory preset

#include "ManualPictures.h"

#include "presets/FactoryPresets.h"

#include <iostream>

namespace
{
int writePictures (const juce::File& folder)
{
    if (! folder.createDirectory())
    {
        std::cerr << "vantoro-docs: cannot create " << folder.getFullPathName() << std::endl;
        return 1;
    }

    for (const auto& picture : manualPictures())
    {
        const auto image = picture.render();
        const auto file = folder.getChildFile (picture.name + ".png");
        file.deleteFile();
        juce::FileOutputStream out (file);
        if (image.isNull() || ! out.openedOk() || ! juce::PNGImageFormat().writeImageToStream (image, out))
        {
            std::cerr << "vantoro-docs: could not make " << file.getFullPathName() << std::endl;
            return 1;
        }
    }
    return 0;
}

void listPresets()
{
    for (const auto& preset : FactoryPresets::make())
        std::cout << presetFileStem (preset.name) << '\t' << preset.name << std::endl;
}
} // namespace

int main (int argc, char* argv[])
{
    const juce::ScopedJuceInitialiser_GUI juceGui;
    const juce::String command = argc > 1 ? argv[1] : "";

    if (command == "pictures" && argc == 3)
        return writePictures (juce::File::getCurrentWorkingDirectory().getChildFile (argv[2]));

    if (command == "presets" && argc == 2)
    {
        listPresets();
        return 0;
    }

    std::cerr << "usage: vantoro-docs pictures FOLDER | vantoro-docs presets" << std::endl;
    return 2;
}
