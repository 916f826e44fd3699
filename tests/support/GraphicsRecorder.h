#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>
#include <vector>

namespace testsupport
{
/** A graphics context that draws nothing and records what was drawn, in the painted component's
    coordinates, so tests can assert on geometry and colours:

        GraphicsRecorder recorder ({ 0, 0, 594, 172 });
        juce::Graphics g (recorder);
        display.paint (g);

    Every fill (rectangles, paths, strokes, which arrive as filled outlines, and images) becomes a
    Fill with its outline and fill type; hairlines become Lines; text becomes Glyphs, one per
    visible character, with the character recovered from the font.
*/
class GraphicsRecorder : public juce::LowLevelGraphicsContext
{
public:
    struct Fill
    {
        juce::Path outline;
        juce::FillType fill;
    };

    struct Line
    {
        juce::Line<float> line;
        juce::FillType fill;
    };

    struct Glyph
    {
        juce::juce_wchar character;
        juce::Point<float> baseline;
        juce::FillType fill;
        float fontHeight;
    };

    /** Text found among the glyphs: where its first glyph sits, in which colour and size. */
    struct Text
    {
        juce::Point<float> baseline;
        juce::FillType fill;
        float fontHeight;
    };

    explicit GraphicsRecorder (juce::Rectangle<int> area) { state.clip = area; }

    std::vector<Fill> fills;
    std::vector<Line> lines;
    std::vector<Glyph> glyphs;

    /** Every run of consecutive glyphs on one baseline in one fill that spells the text (its spaces
        are not drawn, so they are not matched). */
    std::vector<Text> findText (const juce::String& text) const
    {
        const auto wanted = text.removeCharacters (" ");
        std::vector<Text> found;

        for (size_t start = 0; start + (size_t) wanted.length() <= glyphs.size(); ++start)
        {
            const auto& first = glyphs[start];
            auto matches = wanted.isNotEmpty();

            for (int i = 0; matches && i < wanted.length(); ++i)
            {
                const auto& glyph = glyphs[start + (size_t) i];
                matches = glyph.character == wanted[i] && glyph.baseline.y == first.baseline.y
                       && glyph.fill == first.fill && glyph.fontHeight == first.fontHeight;
            }

            if (matches)
                found.push_back ({ first.baseline, first.fill, first.fontHeight });
        }

        return found;
    }

    bool isVectorDevice() const override { return false; }
    void setOrigin (juce::Point<int> origin) override { addTransform (juce::AffineTransform::translation (origin)); }
    void addTransform (const juce::AffineTransform& t) override { state.transform = t.followedBy (state.transform); }
    float getPhysicalPixelScaleFactor() override { return 1.0f; }

    bool clipToRectangle (const juce::Rectangle<int>& r) override
    {
        state.clip = state.clip.getIntersection (toDevice (r));
        return ! state.clip.isEmpty();
    }

    bool clipToRectangleList (const juce::RectangleList<int>& list) override { return clipToRectangle (list.getBounds()); }
    void excludeClipRectangle (const juce::Rectangle<int>&) override {}
    void clipToPath (const juce::Path& path, const juce::AffineTransform& t) override { clipToRectangle (path.getBoundsTransformed (t).getSmallestIntegerContainer()); }
    void clipToImageAlpha (const juce::Image& image, const juce::AffineTransform& t) override { clipToRectangle (image.getBounds().toFloat().transformedBy (t).getSmallestIntegerContainer()); }
    bool clipRegionIntersects (const juce::Rectangle<int>& r) override { return state.clip.intersects (toDevice (r)); }
    juce::Rectangle<int> getClipBounds() const override { return state.clip.toFloat().transformedBy (state.transform.inverted()).getSmallestIntegerContainer(); }
    bool isClipEmpty() const override { return state.clip.isEmpty(); }

    void saveState() override { savedStates.push_back (state); }
    void restoreState() override
    {
        state = savedStates.back();
        savedStates.pop_back();
    }

    void beginTransparencyLayer (float) override {}
    void endTransparencyLayer() override {}

    void setFill (const juce::FillType& fill) override { state.fill = fill; }
    void setOpacity (float opacity) override { state.fill.setOpacity (opacity); }
    void setInterpolationQuality (juce::Graphics::ResamplingQuality) override {}

    void fillRect (const juce::Rectangle<int>& r, bool) override { fillRect (r.toFloat()); }
    void fillRect (const juce::Rectangle<float>& r) override
    {
        juce::Path outline;
        outline.addRectangle (r);
        fillPath (outline, {});
    }

    void fillRectList (const juce::RectangleList<float>& list) override
    {
        for (const auto& r : list)
            fillRect (r);
    }

    void fillPath (const juce::Path& path, const juce::AffineTransform& t) override
    {
        auto outline = path;
        outline.applyTransform (t.followedBy (state.transform));
        fills.push_back ({ outline, state.fill });
    }

    void drawImage (const juce::Image& image, const juce::AffineTransform& t) override
    {
        juce::Path outline;
        outline.addRectangle (image.getBounds().toFloat());
        outline.applyTransform (t.followedBy (state.transform));
        fills.push_back ({ outline, juce::FillType (image, t.followedBy (state.transform)) });
    }

    void drawLine (const juce::Line<float>& line) override
    {
        lines.push_back ({ { line.getStart().transformedBy (state.transform), line.getEnd().transformedBy (state.transform) }, state.fill });
    }

    void setFont (const juce::Font& font) override { state.font = font; }
    const juce::Font& getFont() override { return state.font; }

    void drawGlyph (int glyphNumber, const juce::AffineTransform& t) override
    {
        glyphs.push_back ({ characterOf (glyphNumber), juce::Point<float>().transformedBy (t.followedBy (state.transform)),
                            state.fill, state.font.getHeight() });
    }

private:
    struct State
    {
        juce::AffineTransform transform;
        juce::Rectangle<int> clip;
        juce::FillType fill;
        juce::Font font;
    };

    juce::Rectangle<int> toDevice (juce::Rectangle<int> r) const { return r.toFloat().transformedBy (state.transform).getSmallestIntegerContainer(); }

    /** Glyph numbers belong to a typeface: look the printable ASCII characters up in the current one. */
    juce::juce_wchar characterOf (int glyphNumber)
    {
        auto& characters = charactersByTypeface[state.font.getTypefaceName() + "/" + state.font.getTypefaceStyle()];

        if (characters.empty())
        {
            for (juce::juce_wchar c = 33; c < 127; ++c)
            {
                juce::Array<int> numbers;
                juce::Array<float> offsets;
                state.font.getGlyphPositions (juce::String::charToString (c), numbers, offsets);
                if (numbers.size() == 1)
                    characters.emplace (numbers[0], c);
            }
        }

        const auto found = characters.find (glyphNumber);
        return found != characters.end() ? found->second : 0;
    }

    State state;
    std::vector<State> savedStates;
    std::map<juce::String, std::map<int, juce::juce_wchar>> charactersByTypeface;
};
/** Sizes a component, paints it (without its children) into a new recorder and returns that. */
inline GraphicsRecorder recordPaint (juce::Component& component, int width, int height)
{
    component.setSize (width, height);
    GraphicsRecorder recorder (component.getLocalBounds());
    juce::Graphics g (recorder);
    component.paint (g);
    return recorder;
}
} // namespace testsupport
