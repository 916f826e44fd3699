// Renders the plug-in's embedded artwork into a folder: knob_000.png ... knob_300.png,
// device.png and floor.png. Everything is drawn from code with fixed seeds, so every run
// gives the same files.

#include "DevicePictureRenderer.h"
#include "FloorRenderer.h"
#include "KnobRenderer.h"
#include "PngWriter.h"

#include <thread>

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
} // namespace

int main (int argc, char* argv[])
{
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }

    const juce::File folder (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    folder.createDirectory();

    const auto ok = writeKnobFrames (folder)
                    && writeFastPng (renderDevicePicture(), folder.getChildFile ("device.png"))
                    && writePng16 (renderFloor(), folder.getChildFile ("floor.png"));

    return ok ? 0 : 1;
}
