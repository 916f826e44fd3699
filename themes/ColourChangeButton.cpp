/*
 * A text button that opens a colour picker in a call-out box when clicked and takes each picked
 * colour as its own fill. clicked builds the selector, seeds it with the current fill, registers
 * this button as its listener and launches the box, keeping SafePointers to both. Every change the
 * selector broadcasts reaches changeListenerCallback, whose setColour call leads to colourChanged,
 * which keeps the text readable. The destructor unhooks and dismisses a picker still open.
 */
#include "themes/ColourChangeButton.h"

namespace
{
constexpr int selectorEdgeGap = 4;
constexpr int selectorWidth = 300;
constexpr int selectorHeight = 400;
} // namespace

ColourChangeButton::ColourChangeButton()
    : juce::TextButton ("Click to change colour...")
{
    // The height must be set first: changeWidthToFitText sizes the width from the current height.
    setSize (10, 24);
    changeWidthToFitText();
}

ColourChangeButton::~ColourChangeButton()
{
    // A picker still open would report its next change to a button that no longer exists.
    if (openSelector != nullptr)
        openSelector->removeChangeListener (this);

    // Dismissing the box also deletes the selector it owns, so no picker is left on screen for a
    // deleted button.
    if (openBox != nullptr)
        openBox->dismiss();
}

void ColourChangeButton::clicked()
{
    auto selector = std::make_unique<juce::ColourSelector> (juce::ColourSelector::showAlphaChannel | juce::ColourSelector::showColourAtTop
                                                                | juce::ColourSelector::editableColour | juce::ColourSelector::showSliders
                                                                | juce::ColourSelector::showColourspace,
                                                            selectorEdgeGap);
    selector->setName ("background");
    selector->setCurrentColour (findColour (juce::TextButton::buttonColourId));
    selector->addChangeListener (this);
    selector->setColour (juce::ColourSelector::backgroundColourId, juce::Colours::transparentBlack);
    selector->setSize (selectorWidth, selectorHeight);

    // The raw pointer is taken before the move hands ownership to the box; both SafePointers turn
    // null once the box deletes itself and the selector. A second click opens a new box, and they
    // then track only the newest one.
    openSelector = selector.get();
    openBox = &juce::CallOutBox::launchAsynchronously (std::move (selector), getScreenBounds(), nullptr);
}

void ColourChangeButton::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Broadcasters other than a ColourSelector are ignored.
    if (auto* selector = dynamic_cast<juce::ColourSelector*> (source))
        setColour (juce::TextButton::buttonColourId, selector->getCurrentColour());
}

void ColourChangeButton::colourChanged()
{
    // The text stays readable on whatever colour the button shows.
    const auto readable = findColour (juce::TextButton::buttonColourId).contrasting();
    // The on and off text colours both get the same contrasting colour, so the text stays readable
    // in either toggle state.
    setColour (juce::TextButton::textColourOffId, readable);
    setColour (juce::TextButton::textColourOnId, readable);
    juce::TextButton::colourChanged();
}
