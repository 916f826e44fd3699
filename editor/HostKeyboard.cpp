// JUCE's X11 declarations (the display connection, the X functions it loads), which only a file
// that asks for them before any JUCE include sees.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "editor/HostKeyboard.h"

#if JUCE_LINUX
namespace
{
juce::X11Symbols& x11() { return *juce::X11Symbols::getInstance(); }
::Display* display() { return juce::XWindowSystem::getInstance()->getDisplay(); }

void focusOn (::Window window)
{
    juce::XWindowSystemUtilities::ScopedXLock lock;
    x11().xSetInputFocus (display(), window, RevertToParent, CurrentTime);
}

/** Whether the window is one of this plug-in's own: its editor, a menu, a dialog. */
bool isOurs (::Window window)
{
    for (int i = 0; i < juce::ComponentPeer::getNumPeers(); ++i)
        if ((::Window) juce::ComponentPeer::getPeer (i)->getNativeHandle() == window)
            return true;
    return false;
}

/** Whether a value is being typed into a text field of the window, or a menu or dialog is open. */
bool needsTheKeys (juce::Component& top)
{
    if (juce::ModalComponentManager::getInstance()->getNumModalComponents() > 0)
        return true;
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    return dynamic_cast<juce::TextEditor*> (focused) != nullptr && top.isParentOf (focused);
}

/** Whether a click here opens something to type into: an editable label, or a text field. */
bool opensTyping (juce::Component* clicked)
{
    if (auto* label = dynamic_cast<juce::Label*> (clicked); label != nullptr && label->isEditableOnSingleClick())
        return true;
    return clicked != nullptr && clicked->findParentComponentOfClass<juce::TextEditor>() != nullptr;
}
} // namespace

HostKeyboard::HostKeyboard (juce::Component& editorToWatch, bool insideAHost)
    : editor (editorToWatch)
    , active (insideAHost)
{
    if (! active)
        return;

    editor.addComponentListener (this);
    editor.addMouseListener (this, true);
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

HostKeyboard::~HostKeyboard()
{
    if (! active)
        return;

    juce::Desktop::getInstance().removeFocusChangeListener (this);
    if (auto* top = keysHeardOn.getComponent())
        top->removeKeyListener (this);
    editor.removeMouseListener (this);
    editor.removeComponentListener (this);
    giveFocusBack();
}

bool HostKeyboard::isInsideAHost (juce::AudioProcessor::WrapperType type)
{
    return type != juce::AudioProcessor::wrapperType_Standalone && type != juce::AudioProcessor::wrapperType_Undefined;
}

unsigned long HostKeyboard::window() const
{
    auto* peer = editor.getPeer();
    return peer != nullptr ? (unsigned long) peer->getNativeHandle() : 0;
}

unsigned long HostKeyboard::foreignFocus() const
{
    ::Window focus = 0;
    int revertTo = 0;
    juce::XWindowSystemUtilities::ScopedXLock lock;
    x11().xGetInputFocus (display(), &focus, &revertTo);

    const bool nowhere = focus == None || focus == PointerRoot || focus == x11().xDefaultRootWindow (display());
    return nowhere || isOurs (focus) ? 0 : focus;
}

void HostKeyboard::componentParentHierarchyChanged (juce::Component&)
{
    if (window() == 0 || window() == marked)
        return;

    marked = window();
    if (auto* top = keysHeardOn.getComponent())
        top->removeKeyListener (this);
    keysHeardOn = editor.getTopLevelComponent();
    keysHeardOn->addKeyListener (this);

    // A time older than any focus change: the X server ignores a request for the focus made at
    // it, and JUCE makes every request for this window at the time this property gives.
    const long longAgo = 1;
    juce::XWindowSystemUtilities::ScopedXLock lock;
    const auto userTime = x11().xInternAtom (display(), "_NET_WM_USER_TIME", False);
    x11().xChangeProperty (display(), window(), userTime, XA_CARDINAL, 32, PropModeReplace, (const unsigned char*) &longAgo, 1);
    keysSelected = true;
    update();
}

void HostKeyboard::mouseDown (const juce::MouseEvent& e)
{
    // The host's window that has the keys now gets them back when whatever this click opens is done.
    if (const auto focus = foreignFocus(); focus != 0)
        lender = focus;

    // A label opens for typing on the button's release, and takes the keyboard focus then, which
    // JUCE gives only to a window that has the X input focus already.
    if (opensTyping (e.eventComponent))
        takeFocus();
}

void HostKeyboard::mouseUp (const juce::MouseEvent&) { update(); }

void HostKeyboard::globalFocusChanged (juce::Component*) { update(); }

bool HostKeyboard::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    // Heard by the top-level component only when no component has the keyboard focus.
    if (! key.isKeyCode (juce::KeyPress::tabKey) || juce::Component::getCurrentlyFocusedComponent() != nullptr)
        return false;

    focusOn (window());
    lender = 0;
    borrowed = false;
    editor.grabKeyboardFocus();
    if (auto* focused = juce::Component::getCurrentlyFocusedComponent())
        focused->moveKeyboardFocusToSibling (! key.getModifiers().isShiftDown());
    update();
    return true;
}

void HostKeyboard::update()
{
    if (! active || window() == 0)
        return;

    auto& top = *editor.getTopLevelComponent();
    const bool needed = needsTheKeys (top);
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    const bool keyboardInUse = focused != nullptr && (focused == &top || top.isParentOf (focused));
    selectKeys (needed || keyboardInUse);

    // A control has the keys without a loan: the host handed them over, and they stay here.
    if (keyboardInUse && ! borrowed)
        lender = 0;

    if (needed)
        takeFocus();
    else
        giveFocusBack();
}

void HostKeyboard::takeFocus()
{
    if (borrowed)
        return;

    if (const auto focus = foreignFocus(); focus != 0)
    {
        lender = focus;
        focusOn (window());
        borrowed = true;
    }
    else
    {
        // A dialog of ours took it itself, from the window the last click found with it.
        borrowed = lender != 0;
    }
}

void HostKeyboard::giveFocusBack()
{
    if (! borrowed)
        return;

    borrowed = false;
    // Unless the user has gone on to another window meanwhile.
    if (lender == 0 || foreignFocus() != 0)
        return;

    XWindowAttributes attributes {};
    const bool viewable = [&]
    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        return x11().xGetWindowAttributes (display(), lender, &attributes) != 0 && attributes.map_state == IsViewable;
    }();
    if (viewable)
        focusOn (lender);
}

void HostKeyboard::selectKeys (bool select)
{
    if (select == keysSelected)
        return;

    keysSelected = select;
    juce::XWindowSystemUtilities::ScopedXLock lock;
    XWindowAttributes attributes {};
    if (x11().xGetWindowAttributes (display(), window(), &attributes) == 0)
        return;

    const long keys = KeyPressMask | KeyReleaseMask;
    x11().xSelectInput (display(), window(), select ? (attributes.your_event_mask | keys) : (attributes.your_event_mask & ~keys));
}

#else

HostKeyboard::HostKeyboard (juce::Component& editorToWatch, bool)
    : editor (editorToWatch), active (false)
{
}

HostKeyboard::~HostKeyboard() = default;
bool HostKeyboard::isInsideAHost (juce::AudioProcessor::WrapperType) { return false; }
void HostKeyboard::update() {}
void HostKeyboard::componentParentHierarchyChanged (juce::Component&) {}
void HostKeyboard::mouseDown (const juce::MouseEvent&) {}
void HostKeyboard::mouseUp (const juce::MouseEvent&) {}
void HostKeyboard::globalFocusChanged (juce::Component*) {}
bool HostKeyboard::keyPressed (const juce::KeyPress&, juce::Component*) { return false; }

#endif
