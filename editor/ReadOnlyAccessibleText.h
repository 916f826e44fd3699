#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** A control's value as a screen reader reads it and cannot change it, read anew when asked. */
class ReadOnlyAccessibleText : public juce::AccessibilityTextValueInterface
{
public:
    explicit ReadOnlyAccessibleText (std::function<juce::String()> textNow)
        : readText (std::move (textNow))
    {
    }

    bool isReadOnly() const override { return true; }
    juce::String getCurrentValueAsString() const override { return readText(); }
    void setValueAsString (const juce::String&) override {}

private:
    std::function<juce::String()> readText;
};
