// Any name typed into the save or rename dialog: a name the dialog accepts gives a file directly
// inside the preset folder, named exactly as typed, whose name fits a file system's 255 bytes.

#include "FuzzSupport.h"
#include "presets/UntrustedXml.h"
#include "presets/PresetFile.h"
#include "presets/PresetFolder.h"

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, size_t size)
{
    const auto name = UntrustedXml::decode (data, size).trim();
    const PresetFolder presets (juce::File ("/home/musician/.config/Velmora/Vantoro/UserPresets"));

    const auto typed = presets.checkTypedName (name);
    if (typed.problem.isNotEmpty())
    {
        fuzzsupport::require (typed.file == juce::File(), "a refused name gives no file");
        return 0;
    }

    const auto expected = presets.getFolder().getFullPathName() + "/" + name + PresetFile::extension;
    fuzzsupport::require (! name.containsChar ('/') && typed.file.getFullPathName() == expected,
                          "an accepted name gives the file of that name directly inside the folder");
    fuzzsupport::require (typed.file.getFileName().getNumBytesAsUTF8() <= 255, "the file name fits 255 bytes");
    return 0;
}
