/*
 * Checks where the panel puts its children and how it sizes its text. A table of cases gives
 * bounds for the default 1101×540 window and for half that size. A second table checks that label
 * fonts follow the height: 0.04 of it for the large labels and 0.03 for the small ones. Other
 * tests fix the children's stacking order and check how the website link shows and is drawn. A
 * last test checks that the machine has the typeface that stands in for Arial.
 */
#include "PanelRig.h"

#include "support/GraphicsRecorder.h"

#include <functional>

namespace
{
using ChildOf = std::function<juce::Component& (AppGUI&)>;

// One child's expected bounds after open() at the given window size.
struct PlacementCase
{
    const char* name;
    int width, height;
    ChildOf child;
    juce::Rectangle<int> bounds;
};

void PrintTo (const PlacementCase& c, std::ostream* os) { *os << c.name; }

// Returns a reference from the panel passed in, so each case can reach its child once the fixture
// has opened the panel.
#define CHILD(member) [] (AppGUI& panel) -> juce::Component& { return panel.member; }

// The window on a display 1080 pixels high, and the same panel at half that size: every bound
// is the same fraction of the size, truncated; only the theme panel keeps its pixel box.
const PlacementCase placementCases[] = {
    { "levelKnob", 1101, 540, CHILD (levelKnob), { 79, 124, 71, 71 } },
    { "feedbackKnob", 1101, 540, CHILD (feedbackKnob), { 154, 124, 71, 71 } },
    { "noteKnobInTheTimeKnobsPlace", 1101, 540, CHILD (noteKnob), { 79, 248, 71, 71 } },
    { "timeKnob", 1101, 540, CHILD (timeKnob), { 79, 248, 71, 71 } },
    { "rightLevelKnob", 1101, 540, CHILD (rightLevelKnob), { 950, 324, 71, 71 } },
    { "echoDisplay", 1101, 540, CHILD (echoDisplay), { 253, 205, 594, 172 } },
    { "eqDisplay", 1101, 540, CHILD (eqDisplay), { 253, 205, 594, 172 } },
    { "eqOverlay", 1101, 540, CHILD (eqOverlay), { 253, 205, 594, 172 } },
    { "echoOverlay", 1101, 540, CHILD (echoOverlay), { 253, 205, 594, 172 } },
    { "widthDisplay", 1101, 540, CHILD (widthDisplay), { 253, 388, 594, 21 } },
    { "powerButton", 1101, 540, CHILD (powerButton), { 902, 110, 99, 45 } },
    { "muteRightButton", 1101, 540, CHILD (muteRightButton), { 957, 259, 60, 29 } },
    { "eqViewButton", 1101, 540, CHILD (eqViewButton), { 438, 438, 59, 29 } },
    { "noteSelectButton", 1101, 540, CHILD (noteSelectButton), { 726, 142, 66, 37 } },
    { "highPassValueLabel", 1101, 540, CHILD (highPassValueLabel), { 279, 178, 88, 16 } },
    { "leftLevelValueLabel", 1101, 540, CHILD (leftLevelValueLabel), { 682, 178, 77, 16 } },
    { "timeValueLabel", 1101, 540, CHILD (timeValueLabel), { 710, 151, 88, 21 } },
    { "widthValueLabel", 1101, 540, CHILD (widthValueLabel), { 561, 407, 77, 21 } },
    { "websiteLink", 1101, 540, CHILD (websiteLink), { 473, 502, 154, 21 } },
    { "menuBar", 1101, 540, CHILD (menuBar), { 0, 0, 1101, 43 } },
    { "floorImage", 1101, 540, CHILD (floorImage), { 0, 0, 1101, 540 } },
    { "panelFace", 1101, 540, CHILD (panelFace), { 0, 0, 1101, 540 } },
    { "darkLayer", 1101, 540, CHILD (darkLayer), { 0, 0, 1101, 540 } },
    { "themeSettings", 1101, 540, CHILD (themeSettings), { 100, 100, 300, 400 } },

    { "halfSizeLevelKnob", 550, 270, CHILD (levelKnob), { 39, 62, 35, 35 } },
    { "halfSizeRightLevelKnob", 550, 270, CHILD (rightLevelKnob), { 474, 162, 35, 35 } },
    { "halfSizeEchoDisplay", 550, 270, CHILD (echoDisplay), { 126, 102, 297, 86 } },
    { "halfSizeWidthDisplay", 550, 270, CHILD (widthDisplay), { 126, 194, 297, 10 } },
    { "halfSizePowerButton", 550, 270, CHILD (powerButton), { 451, 55, 49, 22 } },
    { "halfSizeNoteSelectButton", 550, 270, CHILD (noteSelectButton), { 363, 71, 33, 18 } },
    { "halfSizeLeftLevelValueLabel", 550, 270, CHILD (leftLevelValueLabel), { 341, 89, 38, 8 } },
    { "halfSizeTimeValueLabel", 550, 270, CHILD (timeValueLabel), { 354, 75, 44, 10 } },
    { "halfSizeWebsiteLink", 550, 270, CHILD (websiteLink), { 236, 251, 77, 10 } },
    { "halfSizeMenuBar", 550, 270, CHILD (menuBar), { 0, 0, 550, 21 } },
    { "halfSizeThemeSettings", 550, 270, CHILD (themeSettings), { 100, 100, 300, 400 } },
};

class PanelPlacement : public testsupport::PanelRig, public ::testing::WithParamInterface<PlacementCase>
{
};

TEST_P (PanelPlacement, PutsTheChildAtItsFractionOfThePanel)
{
    // open() sets the size and runs the message loop, so the bounds are the ones resized()
    // produced.
    auto& p = open (GetParam().width, GetParam().height);
    EXPECT_EQ (GetParam().child (p).getBounds(), GetParam().bounds);
}

INSTANTIATE_TEST_SUITE_P (Children, PanelPlacement, ::testing::ValuesIn (placementCases),
                          [] (const auto& row) { return std::string (row.param.name); });

struct FontCase
{
    const char* name;
    ChildOf label;
    // 21.6 is 0.04 × 540 and 10.8 is 0.04 × 270; 16.2 is 0.03 × 540 and 8.1 is 0.03 × 270.
    float heightAt540, heightAt270;
};

void PrintTo (const FontCase& c, std::ostream* os) { *os << c.name; }

const FontCase fontCases[] = {
    { "levelCaption", CHILD (levelCaption), 21.6f, 10.8f },
    { "levelValueLabel", CHILD (levelValueLabel), 21.6f, 10.8f },
    { "feedbackValueLabel", CHILD (feedbackValueLabel), 21.6f, 10.8f },
    { "timeValueLabel", CHILD (timeValueLabel), 21.6f, 10.8f },
    { "highPassCaption", CHILD (highPassCaption), 16.2f, 8.1f },
    { "lowPassValueLabel", CHILD (lowPassValueLabel), 16.2f, 8.1f },
    { "rightLevelValueLabel", CHILD (rightLevelValueLabel), 16.2f, 8.1f },
    { "widthValueLabel", CHILD (widthValueLabel), 16.2f, 8.1f },
};

class PanelFonts : public testsupport::PanelRig, public ::testing::WithParamInterface<FontCase>
{
};

TEST_P (PanelFonts, FollowTheHeight)
{
    auto& p = open();
    auto& label = dynamic_cast<juce::Label&> (GetParam().label (p));
    EXPECT_FLOAT_EQ (label.getFont().getHeight(), GetParam().heightAt540);

    // setSize runs resized() before it returns, so the fonts have changed by the next line without
    // a message loop.
    p.setSize (550, 270);
    EXPECT_FLOAT_EQ (label.getFont().getHeight(), GetParam().heightAt270);
}

INSTANTIATE_TEST_SUITE_P (Labels, PanelFonts, ::testing::ValuesIn (fontCases), [] (const auto& row) { return std::string (row.param.name); });

#undef CHILD

using PanelStacking = testsupport::PanelRig;

// JUCE keeps children back to front, so the first entry is drawn at the bottom. Three children are
// on top of the rest: the dark layer, the theme panel and finally the menu bar.
TEST_F (PanelStacking, LaysTheChildrenInTheirOrderBottomToTop)
{
    auto& p = open();
    const std::vector<juce::Component*> expected {
        &p.floorImage, &p.effectBaseImage, &p.panelFace,
        &p.eqDisplay, &p.echoDisplay, &p.eqOverlay, &p.echoOverlay, &p.widthDisplay,
        &p.levelKnob, &p.lowPassKnob, &p.highPassKnob, &p.leftLevelKnob, &p.rightLevelKnob, &p.widthKnob,
        &p.powerButton, &p.websiteLink,
        &p.bpmModeButton, &p.msModeButton, &p.muteLeftButton, &p.muteRightButton, &p.clearButton, &p.pingPongButton, &p.eqViewButton,
        &p.delayViewButton,
        &p.timeKnob, &p.noteKnob, &p.feedbackKnob,
        &p.timeValueLabel, &p.levelCaption, &p.feedbackCaption, &p.highPassCaption, &p.lowPassCaption, &p.levelValueLabel,
        &p.feedbackValueLabel, &p.lowPassValueLabel, &p.highPassValueLabel, &p.leftLevelValueLabel, &p.rightLevelValueLabel,
        &p.widthValueLabel,
        &p.noteSelectButton,
        &p.darkLayer, &p.themeSettings,
        &p.menuBar,
    };

    EXPECT_EQ (std::vector<juce::Component*> (p.getChildren().begin(), p.getChildren().end()), expected);
}

using WebsiteLink = testsupport::PanelRig;

TEST_F (WebsiteLink, ShowsTheCompanyAddressInArialInTheFloorsBlue)
{
    auto& p = open();
    const juce::URL address (VANTORO_COMPANY_WEBSITE);
    // toString(false) leaves out URL parameters, so the comparison is of the address alone.
    EXPECT_EQ (p.websiteLink.getURL().toString (false), address.toString (false));

    auto recorder = testsupport::recordPaint (p.websiteLink, p.websiteLink.getWidth(), p.websiteLink.getHeight());
    // The painted text is only the domain, found exactly once, in the floor palette's second
    // colour and at 0.03 × 540 = 16.2 high.
    const auto shown = recorder.findText (address.getDomain());
    ASSERT_EQ (shown.size(), 1u) << "the link shows the address without its scheme";
    EXPECT_EQ (shown.front().fill.colour, p.floorImage.palette[1]);
    EXPECT_FLOAT_EQ (shown.front().fontHeight, 16.2f);
}

// Needs the Liberation Sans typeface to be installed: the test stops at the first check without
// it.
TEST (LinkFont, ArialIsSetInLiberationSans)
{
    // JUCE on Linux sets a typeface it lacks in its default sans-serif, which is Liberation Sans
    // (metric-compatible with Arial) once fonts-liberation is installed; without it the link
    // would fall back to whatever sans-serif the machine has.
    const auto widthIn = [] (const char* typeface) { return juce::Font (typeface, 16.2f, juce::Font::plain).getStringWidthFloat ("velmora.audio"); };

    ASSERT_TRUE (juce::Font::findAllTypefaceNames().contains ("Liberation Sans")) << "install fonts-liberation";
    EXPECT_EQ (juce::Font (16.2f).getTypefacePtr()->getName(), "Liberation Sans");
    // Equal widths for the same text show that asking for "Arial" gives Liberation Sans's metrics.
    EXPECT_FLOAT_EQ (widthIn ("Arial"), widthIn ("Liberation Sans"));
}
} // namespace
