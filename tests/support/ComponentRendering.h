#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace testsupport
{
/** Paints a component and its children into a new ARGB image of the component's size; with
    ignoringAlpha, at full opacity whatever alpha the component is set to (an overlay faded out). */
inline juce::Image renderComponent (juce::Component& component, bool ignoringAlpha = false)
{
    juce::Image image (juce::Image::ARGB, juce::jmax (1, component.getWidth()), juce::jmax (1, component.getHeight()), true);
    juce::Graphics g (image);
    component.paintEntireComponent (g, ignoringAlpha);
    return image;
}

/** The folder test pictures go to: $VANTORO_TEST_OUTPUT, else <temp>/vantoro-test-output. */
inline juce::File testOutputFolder()
{
    const auto fromEnvironment = juce::SystemStats::getEnvironmentVariable ("VANTORO_TEST_OUTPUT", {});
    auto folder = fromEnvironment.isNotEmpty() ? juce::File (fromEnvironment)
                                               : juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("vantoro-test-output");
    folder.createDirectory();
    return folder;
}

/** Writes an image as <name>.png into the test output folder and returns the file, so a failing
    check can point at a picture of what was drawn. */
inline juce::File writePng (const juce::Image& image, const juce::String& name)
{
    auto file = testOutputFolder().getChildFile (name + ".png");
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat().writeImageToStream (image, out);
    return file;
}
} // namespace testsupport
