#include "editor/ClickFocusGuard.h"

ClickFocusGuard::ClickFocusGuard (juce::Component& guarded)
    : panel (guarded)
{
    keepClicksFromFocusing (panel);
    panel.addComponentListener (this);
    panel.addMouseListener (this, true);
}

ClickFocusGuard::~ClickFocusGuard()
{
    panel.removeMouseListener (this);
    panel.removeComponentListener (this);
}

void ClickFocusGuard::keepClicksFromFocusing (juce::Component& component)
{
    // A text field is clicked to type into it: it needs the keys.
    if (dynamic_cast<juce::TextEditor*> (&component) != nullptr)
        return;

    component.setMouseClickGrabsKeyboardFocus (false);
    for (auto* child : component.getChildren())
        keepClicksFromFocusing (*child);
}

void ClickFocusGuard::componentChildrenChanged (juce::Component&)
{
    keepClicksFromFocusing (panel);
}

void ClickFocusGuard::mouseDown (const juce::MouseEvent& e)
{
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    if (focused == nullptr || ! (focused == &panel || panel.isParentOf (focused)))
        return;

    // A click into the text field that holds the focus goes on typing there.
    const bool inFocusedField = dynamic_cast<juce::TextEditor*> (focused) != nullptr
                                && (focused == e.eventComponent || focused->isParentOf (e.eventComponent));
    if (inFocusedField)
        return;

    focused->giveAwayKeyboardFocus();
}
