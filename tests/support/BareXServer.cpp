// Linked into every GUI suite. Under a bare X server (xvfb-run starts one without a window manager) the atoms a window
// manager registers do not exist yet. JUCE 7.0.5 looks them up without creating them and then
// sets window properties with atom 0, which the server rejects, and Xlib ends the process at
// the first desktop window. Registering them before JUCE looks them up lets these tests open
// real popup menus, dialogs and call-out boxes.

#include <X11/Xlib.h>

#include <initializer_list>

namespace
{
/** Registers the atoms and keeps its connection open: a bare server forgets its atoms when its
    last client disconnects. */
struct WindowManagerAtoms
{
    WindowManagerAtoms()
    {
        if (display == nullptr)
            return;

        for (const auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_CHANGE_STATE", "WM_STATE",
                                  "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN" })
            XInternAtom (display, name, False);
        XFlush (display);
    }

    ~WindowManagerAtoms()
    {
        if (display != nullptr)
            XCloseDisplay (display);
    }

    Display* const display = XOpenDisplay (nullptr);
};

// Built before main(), so before JUCE connects to the display.
const WindowManagerAtoms windowManagerAtoms;
} // namespace
