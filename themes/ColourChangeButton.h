#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <juce_gui_extra/juce_gui_extra.h>

/** A button whose fill colour is picked in a colour selector that opens in a call-out box. */
class ColourChangeButton : public juce::TextButton, public juce::ChangeListener
{
public:
    ColourChangeButton();
    ~ColourChangeButton() override;

    using juce::TextButton::clicked;
    void clicked() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void colourChanged() override;

private:
    // The open picker, if any: it lives on the desktop, so it can outlast this button.
    juce::Component::SafePointer<juce::ColourSelector> openSelector;
    juce::Component::SafePointer<juce::CallOutBox> openBox;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ColourChangeButton)
};
