#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Flat dark popup menus: plain text rows, a blue-grey highlight, no ticks, arrows or shortcuts. */
class MenuLookAndFeel : public juce::LookAndFeel_V4
{
public:
    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;
};
