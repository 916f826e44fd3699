/*
 * Produces pointer and keyboard input through the XTEST extension on its own X connection. The
 * connection is kept only when XTEST is present; otherwise display stays null and isAvailable()
 * reports false. click() and press() end with XSync, so the server has handled the events before
 * they return.
 */
#include "XTestInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace
{
Display* asDisplay (void* d) { return static_cast<Display*> (d); }
} // namespace

XTestInput::XTestInput()
{
    auto* d = XOpenDisplay (nullptr);
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (d != nullptr && ! XTestQueryExtension (d, &eventBase, &errorBase, &major, &minor))
    {
        XCloseDisplay (d);
        d = nullptr;
    }
    display = d;
}

XTestInput::~XTestInput()
{
    if (display != nullptr)
        XCloseDisplay (asDisplay (display));
}

bool XTestInput::isAvailable() const { return display != nullptr; }

void XTestInput::click (juce::Point<int> onScreen)
{
    auto* d = asDisplay (display);
    XTestFakeMotionEvent (d, DefaultScreen (d), onScreen.x, onScreen.y, CurrentTime);
    // The last argument is a delay in milliseconds: the press comes 20 ms after the move, the
    // release 60 ms later.
    XTestFakeButtonEvent (d, 1, True, 20);
    XTestFakeButtonEvent (d, 1, False, 60);
    XSync (d, False);
}

void XTestInput::press (unsigned long keysym, bool withControl)
{
    auto* d = asDisplay (display);
    const auto control = XKeysymToKeycode (d, XK_Control_L);
    const auto key = XKeysymToKeycode (d, (KeySym) keysym);
    if (withControl)
        XTestFakeKeyEvent (d, control, True, 0);
    XTestFakeKeyEvent (d, key, True, 10);
    XTestFakeKeyEvent (d, key, False, 30);
    if (withControl)
        XTestFakeKeyEvent (d, control, False, 10);
    XSync (d, False);
}

void XTestInput::type (const juce::String& text)
{
    for (auto character : text)
        press (character == '.' ? XK_period : character == ' ' ? XK_space : (unsigned long) character);
}

unsigned long XTestInput::focusWindow() const
{
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus (asDisplay (display), &focus, &revertTo);
    return focus;
}
