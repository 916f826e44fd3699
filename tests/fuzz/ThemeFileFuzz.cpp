// Any bytes as Theme.settings, read as every window opening reads it: no crash, hang or runaway
// memory, only colours that show, and a saved theme reads back as it was.

#include "FuzzSupport.h"
#include "themes/ThemeFile.h"

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, size_t size)
{
    const ThemeFile input (fuzzsupport::writeScratch ("Theme.settings", data, size));
    const auto colours = input.read();
    for (auto colour : { colours.left, colours.right, colours.eq })
        fuzzsupport::require (ThemeColours::isUsable (colour), "every colour read shows");

    const ThemeFile saved (fuzzsupport::scratchFile ("Saved.settings"));
    saved.getFile().deleteFile();
    fuzzsupport::require (saved.write (colours), "the colours can be saved");
    fuzzsupport::require (saved.read() == colours, "saved colours read back as they were");
    return 0;
}
