// README.md and the pages in docs/ link to each other, to the pictures and sounds and to files of
// the checkout: every relative link and image path must lead to a file that exists, and an
// anchor into a page to one of its headings.

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace
{
const juce::File checkout (VANTORO_SOURCE_FOLDER);

/** The pages: the README and every Markdown file in docs/. */
juce::Array<juce::File> pages()
{
    juce::Array<juce::File> found { checkout.getChildFile ("README.md") };
    found.addArray (checkout.getChildFile ("docs").findChildFiles (juce::File::findFiles, false, "*.md"));
    return found;
}

/** A page's lines outside its code blocks: fenced ones, and lines indented by four spaces that
    start after a blank line (an indented line right after text continues it, as in a list). */
juce::StringArray proseLines (const juce::String& page)
{
    juce::StringArray prose;
    bool fenced = false, indentedCode = false;
    juce::String previous;
    for (const auto& line : juce::StringArray::fromLines (page))
    {
        if (line.trimStart().startsWith ("```"))
            fenced = ! fenced;
        else if (! fenced)
        {
            indentedCode = line.startsWith ("    ") && (previous.trim().isEmpty() || indentedCode);
            if (! indentedCode)
                prose.add (line);
        }
        previous = line;
    }
    return prose;
}

/** A page's text without its code, blocks and spans, where brackets and parentheses are not
    links. */
std::string withoutCode (const juce::String& page)
{
    return std::regex_replace (proseLines (page).joinIntoString ("\n").toStdString(), std::regex ("`[^`\n]*`"), "");
}

/** Every link target and image path of a page: Markdown's (target) after a ], and HTML's src
    and href. */
std::vector<std::string> targetsOf (const juce::String& page)
{
    const auto text = withoutCode (page);
    std::vector<std::string> targets;
    for (const auto& pattern : { std::regex (R"re(\]\(\s*<?([^)\s>]+)>?(\s+"[^"]*")?\s*\))re"), std::regex (R"re((?:src|href)\s*=\s*"([^"]+)")re") })
        for (auto match = std::sregex_iterator (text.begin(), text.end(), pattern); match != std::sregex_iterator(); ++match)
            targets.push_back ((*match)[1]);
    return targets;
}

/** The anchors a page's headings get, as the common Markdown renderers make them: lower case,
    punctuation dropped, spaces as hyphens. */
std::set<std::string> anchorsOf (const juce::String& page)
{
    std::set<std::string> anchors;
    for (const auto& line : proseLines (page))
    {
        if (! line.startsWith ("#"))
            continue;
        std::string anchor;
        for (const auto c : line.trimCharactersAtStart ("#").trim().removeCharacters ("`").toLowerCase().toStdString())
            if (std::isalnum ((unsigned char) c) || c == '-' || c == '_' || (c & 0x80) != 0)
                anchor += c;
            else if (c == ' ')
                anchor += '-';
        anchors.insert (anchor);
    }
    return anchors;
}

bool isRelative (const std::string& target) { return ! std::regex_search (target, std::regex ("^[a-zA-Z][a-zA-Z0-9+.-]*:")); }

TEST (DocLinks, EveryRelativeLinkAndImageOfTheReadmeAndTheDocsLeadsToWhatExists)
{
    int checked = 0;
    for (const auto& page : pages())
    {
        const auto text = page.loadFileAsString();
        const auto shownPage = page.getRelativePathFrom (checkout);
        for (const auto& target : targetsOf (text))
        {
            if (! isRelative (target))
                continue;
            ++checked;

            const auto path = juce::URL::removeEscapeChars (juce::String (target).upToFirstOccurrenceOf ("#", false, false));
            const auto anchor = juce::String (target).fromFirstOccurrenceOf ("#", false, false).toStdString();
            const auto file = path.isEmpty() ? page : page.getParentDirectory().getChildFile (path);

            if (! file.exists())
            {
                ADD_FAILURE() << shownPage << " links to " << target << ", which does not exist";
                continue;
            }
            if (! anchor.empty() && file.hasFileExtension ("md"))
            {
                EXPECT_EQ (anchorsOf (file.loadFileAsString()).count (anchor), 1u)
                    << shownPage << " links to " << target << ", but " << file.getRelativePathFrom (checkout) << " has no heading for #" << anchor;
            }
        }
    }
    EXPECT_GT (checked, 0) << "no relative link found in the README or docs/";
}

TEST (DocLinks, AnchorsAreMadeAsRenderersMakeThem)
{
    EXPECT_EQ (anchorsOf ("## Keyboard, tooltips and screen readers\n"), std::set<std::string> { "keyboard-tooltips-and-screen-readers" });
    EXPECT_EQ (anchorsOf ("## The display: delay and eq\n"), std::set<std::string> { "the-display-delay-and-eq" });
    EXPECT_EQ (anchorsOf ("## Compared with Debian's delay plug-ins\n"), std::set<std::string> { "compared-with-debians-delay-plug-ins" });
}

TEST (DocLinks, CodeHoldsNoLinks)
{
    EXPECT_TRUE (targetsOf ("    tool IN [--a B](c)\n\n`[x](y)`\n```\n[p](q)\n```\n").empty());
    EXPECT_EQ (targetsOf ("- a list item\n    continued with [a link](x.md)\n"), std::vector<std::string> { "x.md" });
    EXPECT_EQ (targetsOf ("see [the manual](docs/manual.md#presets) and ![it](a%20b.png \"title\")\n"),
               (std::vector<std::string> { "docs/manual.md#presets", "a%20b.png" }));
}
} // namespace
