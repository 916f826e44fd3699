// Dialogs are real desktop windows. On a bare X server (xvfb-run, no window manager) some of
// the window-manager atoms JUCE sets do not exist, and Xlib's default handler ends the process
// on the first such error. A standalone JUCE app installs a handler that ignores them; a plug-in
// relies on its host for that, and these tests are the host.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <dlfcn.h>

namespace
{
int ignoreXError (Display*, XErrorEvent*)
{
    return 0;
}

class TolerateXErrors : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // The same libX11 JUCE loads (now or when it opens its first window), so the handler
        // applies to its connection.
        if (auto* x11 = dlopen ("libX11.so.6", RTLD_LAZY))
            if (auto* setHandler = reinterpret_cast<decltype (&XSetErrorHandler)> (dlsym (x11, "XSetErrorHandler")))
                setHandler (ignoreXError);
    }
};

[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment (new TolerateXErrors);
} // namespace
