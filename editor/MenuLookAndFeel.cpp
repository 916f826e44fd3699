#include "MenuLookAndFeel.h"

namespace
{
const juce::Colour menuBackground { 0xff283237 };
const juce::Colour highlight { 0xff526d82 };
constexpr float itemFontHeight = 15.0f;
constexpr int textInset = 10;
} // namespace

void MenuLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int, int)
{
    // This fills the whole menu, behind all its rows.
    g.fillAll (menuBackground);
}

void MenuLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                                         bool isHighlighted, bool, bool, const juce::String& text,
                                         const juce::String&, const juce::Drawable*, const juce::Colour* textColour)
{
    // A separator is a grey line across the middle of its row. It returns early, so it never takes
    // the highlight or text.
    if (isSeparator)
    {
        const auto y = (float) (area.getY() + area.getHeight() / 2);
        g.setColour (juce::Colours::grey);
        g.drawLine ((float) area.getX(), y, (float) area.getRight(), y);
        return;
    }

    if (isHighlighted)
    {
        g.setColour (highlight);
        g.fillRect (area);
    }

    // A colour the item carries wins. Otherwise a disabled item is grey and an enabled one is
    // white.
    if (textColour != nullptr)
        g.setColour (*textColour);
    else
        g.setColour (isActive ? juce::Colours::white : juce::Colours::grey);

    g.setFont (juce::Font (itemFontHeight));
    // The text is inset 10 pixels on every side, and the last argument shortens text that does not
    // fit with an ellipsis.
    g.drawText (text, area.reduced (textInset), juce::Justification::centredLeft, true);
}
