#include "ManualWindow.h"

#include "support/ComponentRendering.h"
#include "support/KeyboardFocus.h"
#include "support/MessageLoop.h"

#include "themes/ThemeFile.h"

ManualWindow::ManualWindow (const Settings& settings, std::optional<ThemeColours> theme)
{
    processor.HostTimeSigNumerator = 4.0f;
    if (settings)
        settings (processor);
    if (theme)
        ThemeFile (userFiles.get().getChildFile (ThemeFile::fileName)).write (*theme);

    editor = std::make_unique<VantoroAudioProcessorEditor> (processor, userFiles.get());
    editor->stopTimer();
    editor->setSize (width, height);
    // The knobs report the values they opened with, and rewrite their labels, as in a window.
    testsupport::runMessageLoop();
    tick();
    placeSparks();
}

ManualWindow::~ManualWindow()
{
    editor.reset();
    testsupport::runMessageLoop();
}

void ManualWindow::tick (int times)
{
    for (int i = 0; i < times; ++i)
        panel().frameUpdate();
}

bool ManualWindow::press (int keyCode)
{
    if (! editor->isOnDesktop() && ! testsupport::showWithKeyboardFocus (*editor))
        return false;

    editor->getPeer()->handleKeyPress (juce::KeyPress (keyCode));
    testsupport::runMessageLoop();
    return true;
}

juce::Image ManualWindow::picture() const { return testsupport::renderComponent (*editor).convertedToFormat (juce::Image::RGB); }

juce::Image ManualWindow::picture (juce::Rectangle<int> area) const { return picture().getClippedImage (area).createCopy(); }

void ManualWindow::placeSparks()
{
    // Spread along their paths, as they are a moment after the window opened, but always the same.
    juce::Random random (22);
    for (auto& spark : panel().widthDisplay.sparks)
    {
        spark.row = random.nextFloat();
        spark.speed = 0.5f + 1.5f * random.nextFloat();
        spark.progress = random.nextFloat() * 1.2f;
    }
}
