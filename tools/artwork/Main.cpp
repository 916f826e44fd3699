// Renders the plug-in's embedded artwork into a folder: knob_000.png ... knob_300.png,
// device.png and floor.png. With --icons, draws the app icon instead, at each size given, into
// an icon theme folder: hicolor/<N>x<N>/apps/vantoro.png. Everything is drawn from code with
// fixed seeds, so every run gives the same files.

#include "AppIconRenderer.h"
#include "DevicePictureRenderer.h"
#include "FloorRenderer.h"
#include "KnobRenderer.h"
#include "PngWriter.h"

#include <optional>
#include <thread>
#include <vector>

namespace
{
juce::String knobFileName (int frame)
{
    return "knob_" + juce::String (frame).paddedLeft ('0', 3) + ".png";
}

bool writeKnobFrames (const juce::File& folder)
{
    const KnobRenderer renderer;
    const auto numThreads = (int) juce::jmax (1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    std::atomic<bool> ok { true };

    for (int t = 0; t < numThreads; ++t)
    {
        threads.emplace_back ([&, t]
                              {
                                  for (int frame = t; frame < KnobRenderer::numFrames; frame += numThreads)
                                      if (! writeFastPng (renderer.renderFrame (frame), folder.getChildFile (knobFileName (frame))))
                                          ok = false; });
    }

    for (auto& thread : threads)
        thread.join();

    return ok;
}

bool writePluginArtwork (const juce::File& folder)
{
    return folder.createDirectory().wasOk()
           && writeKnobFrames (folder)
           && writeFastPng (renderDevicePicture(), folder.getChildFile ("device.png"))
           && writePng16 (renderFloor(), folder.getChildFile ("floor.png"));
}

bool writeIcons (const juce::File& themeFolder, const std::vector<int>& sizes)
{
    for (const auto size : sizes)
    {
        const auto folder = themeFolder.getChildFile ("hicolor/" + juce::String (size) + "x" + juce::String (size) + "/apps");

        if (! folder.createDirectory().wasOk() || ! writePng (renderAppIcon (size), folder.getChildFile ("vantoro.png")))
            return false;
    }

    return true;
}

/** The icon sizes after "--icons FOLDER": whole numbers from 1 to 1024, at least one. */
std::optional<std::vector<int>> parseIconSizes (int argc, char* argv[])
{
    std::vector<int> sizes;
    for (int i = 3; i < argc; ++i)
    {
        const juce::String text (argv[i]);
        const auto size = text.getIntValue();
        if (! text.containsOnly ("0123456789") || size < 1 || size > 1024)
            return std::nullopt;
        sizes.push_back (size);
    }
    return sizes.empty() ? std::nullopt : std::optional (sizes);
}
} // namespace

int main (int argc, char* argv[])
{
    const auto icons = argc >= 3 && juce::String (argv[1]) == "--icons";
    const auto iconSizes = icons ? parseIconSizes (argc, argv) : std::nullopt;

    if (icons ? ! iconSizes : argc != 2)
    {
        std::fprintf (stderr, "usage: %s <output folder>\n       %s --icons <icon theme folder> <size>...\n", argv[0], argv[0]);
        return 2;
    }

    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[icons ? 2 : 1]);
    const auto ok = icons ? writeIcons (folder, *iconSizes) : writePluginArtwork (folder);
    return ok ? 0 : 1;
}
