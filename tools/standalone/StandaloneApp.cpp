// The Standalone app: JUCE's standalone plug-in window, started as JUCE's own standalone
// application starts it, with the app icon on the window.

#include <juce_audio_plugin_client/juce_audio_plugin_client.h>
#include <juce_audio_utils/juce_audio_utils.h>

#include <juce_audio_plugin_client/Standalone/juce_StandaloneFilterWindow.h>

#include "presets/UntrustedXml.h"

#include <VantoroIcon.h>

namespace
{
/** JUCE reads its settings file with a parser that a crafted file can crash before the window
    appears. One that fails the check every file from outside passes is moved aside, kept for
    the user to look at, and the app starts with fresh settings. */
void setAsideIfUnsafe (const juce::File& settingsFile)
{
    if (settingsFile.existsAsFile() && UntrustedXml::parseFile (settingsFile, "PROPERTIES") == nullptr)
        settingsFile.moveFileTo (settingsFile.getNonexistentSibling().withFileExtension (".settings-damaged"));
}

/** JUCE's standalone application, whose window carries the app icon: in its own title bar,
    and for the desktop's task bar and window switcher. */
class StandaloneApp final : public juce::JUCEApplication
{
public:
    StandaloneApp()
    {
        // Where and how JUCE's own standalone application keeps its settings, so a user's
        // audio device choice carries over.
        juce::PropertiesFile::Options options;
        options.applicationName = getApplicationName();
        options.filenameSuffix = ".settings";
        options.folderName = "~/.config";
        setAsideIfUnsafe (options.getDefaultFile());
        settings.setStorageParameters (options);
    }

    const juce::String getApplicationName() override { return JucePlugin_Name; }
    const juce::String getApplicationVersion() override { return JucePlugin_VersionString; }
    bool moreThanOneInstanceAllowed() override { return true; }
    void anotherInstanceStarted (const juce::String&) override {}

    void initialise (const juce::String&) override
    {
        const auto background = juce::LookAndFeel::getDefaultLookAndFeel().findColour (juce::ResizableWindow::backgroundColourId);
        window = std::make_unique<juce::StandaloneFilterWindow> (getApplicationName(), background, settings.getUserSettings(), false);

        const auto icon = juce::ImageCache::getFromMemory (VantoroIcon::vantoro_png, VantoroIcon::vantoro_pngSize);
        window->setIcon (icon);
        if (auto* peer = window->getPeer())
            peer->setIcon (icon);

        window->setVisible (true);
    }

    void shutdown() override
    {
        window = nullptr;
        settings.saveIfNeeded();
    }

    void systemRequestedQuit() override
    {
        if (window != nullptr)
            window->pluginHolder->savePluginState();

        // An open dialog is closed first; the quit is asked again once it has gone.
        if (juce::ModalComponentManager::getInstance()->cancelAllModalComponents())
        {
            juce::Timer::callAfterDelay (100, []
                                         {
                                             if (auto* app = juce::JUCEApplicationBase::getInstance())
                                                 app->systemRequestedQuit(); });
        }
        else
        {
            quit();
        }
    }

private:
    juce::ApplicationProperties settings;
    std::unique_ptr<juce::StandaloneFilterWindow> window;
};
} // namespace

JUCE_CREATE_APPLICATION_DEFINE (StandaloneApp)
