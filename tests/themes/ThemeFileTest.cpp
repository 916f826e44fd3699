/*
 * Checks the theme file on its own, with no window. It checks that every colour and its alpha come
 * back as written, that the file is a properties XML with three eight-digit hex values, and that
 * missing folders are made on write. It also checks that a write that cannot happen reports false,
 * and that reading never touches the disk. The parameterised cases check that each damaged or
 * unreadable key falls back to its own default while good keys beside it are kept. Every test
 * works inside its own temporary folder.
 */
#include "ThemeTestSupport.h"

#include "support/TemporaryFolder.h"
#include "themes/ThemeFile.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
// The eq colour has the lowest alpha a theme colour may have.
const ThemeColours picked { juce::Colour (0xffff2020), juce::Colour (0x80ffd000), juce::Colour (0x1aff8000) };

// Gives each test a fresh temporary folder, so no test sees a theme file left by another.
class ThemeFileIn : public ::testing::Test
{
protected:
    // Only builds the path; the file itself exists only once a test writes it.
    juce::File themeFile() const { return folder.get().getChildFile (ThemeFile::fileName); }

    testsupport::TemporaryFolder folder;
};

TEST_F (ThemeFileIn, KeepsEveryColourWithItsAlpha)
{
    const ThemeFile file (themeFile());
    ASSERT_TRUE (file.write (picked));
    EXPECT_EQ (file.read(), picked);

    // Alpha 0x1a is 26, the lowest alpha a read keeps, so this value must survive as well.
    const ThemeColours again { juce::Colour (0xff000000), juce::Colour (0xffffffff), juce::Colour (0x1a123456) };
    ASSERT_TRUE (file.write (again));
    // A fresh ThemeFile reads the disk again, so the check cannot pass on anything the first
    // object held.
    EXPECT_EQ (ThemeFile (themeFile()).read(), again) << "a second save replaces the first";
}

TEST_F (ThemeFileIn, IsAPropertiesFileOfThreeEightDigitColours)
{
    // The eq alpha 0x0a (10) is below what a read accepts, yet write stores it as given; only the
    // text on disk is checked here.
    ASSERT_TRUE (ThemeFile (themeFile()).write ({ picked.left, picked.right, juce::Colour (0x0aff8000) }));

    const auto xml = juce::parseXML (themeFile());
    ASSERT_NE (xml, nullptr);
    EXPECT_TRUE (xml->hasTagName ("PROPERTIES"));

    juce::StringPairArray values;
    // Collects each VALUE by name; a repeated name would overwrite its entry, so the size check
    // counts distinct keys.
    for (auto* value : xml->getChildWithTagNameIterator ("VALUE"))
        values.set (value->getStringAttribute ("name"), value->getStringAttribute ("val"));

    EXPECT_EQ (values.size(), 3);
    EXPECT_EQ (values["leftColour"], "ffff2020");
    EXPECT_EQ (values["rightColour"], "80ffd000");
    EXPECT_EQ (values["eqColour"], "0aff8000") << "leading zeros kept";
}

TEST_F (ThemeFileIn, CreatesMissingFoldersOnWrite)
{
    // Neither folder exists yet, so write must create both before the file can be saved.
    const auto nested = folder.get().getChildFile ("Velmora").getChildFile ("Vantoro").getChildFile (ThemeFile::fileName);
    ASSERT_TRUE (ThemeFile (nested).write (picked));
    EXPECT_EQ (ThemeFile (nested).read(), picked);
}

TEST_F (ThemeFileIn, ReportsAWriteThatFailed)
{
    // A regular file where the folder should be: no user can write there, root included.
    const auto blocker = folder.get().getChildFile ("Vantoro");
    // A file named Vantoro takes the place of the folder, so the theme file's parent can never be
    // created.
    ASSERT_TRUE (blocker.replaceWithText ("not a folder"));

    const ThemeFile file (blocker.getChildFile (ThemeFile::fileName));
    EXPECT_FALSE (file.write (picked));
    // The path that could not be written reads as the defaults, so no partial file appeared under
    // it.
    EXPECT_EQ (file.read(), ThemeColours::defaults());
    // Proves the failed write did not replace the blocking file to make room for a folder.
    EXPECT_EQ (blocker.loadFileAsString(), "not a folder");
}

TEST_F (ThemeFileIn, ReadingNeverWrites)
{
    const ThemeFile missing (folder.get().getChildFile ("Missing").getChildFile (ThemeFile::fileName));
    EXPECT_EQ (missing.read(), ThemeColours::defaults());
    // Reading a file under a missing folder must not create that folder.
    EXPECT_FALSE (missing.getFile().getParentDirectory().exists());

    // A bad value that read turns into a default; the next checks prove read does not rewrite the
    // file to repair it.
    ASSERT_TRUE (themeFile().replaceWithText ("<PROPERTIES><VALUE name=\"leftColour\" val=\"zz\"/></PROPERTIES>"));
    const auto before = themeFile().loadFileAsString();
    ThemeFile (themeFile()).read();
    EXPECT_EQ (themeFile().loadFileAsString(), before);
}

/** One damaged file and what each key reads as; 0 stands for that key's default. */
struct DamagedCase
{
    // Also the test's printed name, through PrintTo and the name generator of the suite.
    const char* name;
    std::optional<juce::String> text; // none: no file at all
    // A zero here stands for the default, which works because an alpha of 0 is never a colour that
    // read keeps.
    juce::uint32 left, right, eq;
};

// Lets gtest name a failing row by its name instead of dumping the raw struct bytes.
void PrintTo (const DamagedCase& row, std::ostream* out) { *out << row.name; }

// Builds a well-formed properties file, so only the three values decide what read keeps.
juce::String valuesXml (const char* left, const char* right, const char* eq)
{
    return juce::String ("<?xml version=\"1.0\"?>\n<PROPERTIES>\n") + "  <VALUE name=\"leftColour\" val=\"" + left + "\"/>\n"
         + "  <VALUE name=\"rightColour\" val=\"" + right + "\"/>\n" + "  <VALUE name=\"eqColour\" val=\"" + eq + "\"/>\n</PROPERTIES>\n";
}

class DamagedThemeFile : public ThemeFileIn, public ::testing::WithParamInterface<DamagedCase>
{
};

TEST_P (DamagedThemeFile, GivesTheDefaultsKeyByKey)
{
    const auto& row = GetParam();
    // A row with no text writes nothing, so the Missing case reads a path that does not exist.
    if (row.text.has_value())
    {
        ASSERT_TRUE (themeFile().replaceWithText (*row.text));
    }

    const auto defaults = ThemeColours::defaults();
    // Maps each row's zero to that key's own default, so one row can mix kept and defaulted keys.
    const auto orDefault = [] (juce::uint32 argb, juce::Colour fallback) { return argb != 0 ? juce::Colour (argb) : fallback; };
    const ThemeColours expected { orDefault (row.left, defaults.left), orDefault (row.right, defaults.right), orDefault (row.eq, defaults.eq) };

    EXPECT_EQ (ThemeFile (themeFile()).read(), expected);
}

// Traced by row: "green" and the seven-digit "ff12345" fall back while "ffff2020" stays. Alpha
// 0x00 and 0x19 (25) fall back while "ffffd000" stays. Nine digits, a "#" prefix and a "0x" prefix
// all fall back. Surrounding spaces and capitals still read as the same colour.
INSTANTIATE_TEST_SUITE_P (
    ThemeFile,
    DamagedThemeFile,
    ::testing::Values (
        DamagedCase { "Missing", std::nullopt, 0, 0, 0 },
        DamagedCase { "Empty", juce::String(), 0, 0, 0 },
        DamagedCase { "ForeignXml", "<?xml version=\"1.0\"?><svg><VALUE name=\"leftColour\" val=\"ffff2020\"/></svg>", 0, 0, 0 },
        DamagedCase { "PropertiesOfAnotherProgram", "<PROPERTIES><VALUE name=\"windowWidth\" val=\"800\"/></PROPERTIES>", 0, 0, 0 },
        DamagedCase { "NotXml", "leftColour=ffff2020\n\x01\x02 garbage", 0, 0, 0 },
        DamagedCase { "CutShort", "<PROPERTIES><VALUE name=\"leftColour\" val=\"ffff2020\"/><VALUE name=\"rightCol", 0, 0, 0 },
        DamagedCase { "NotAColourBesideAGoodOne", valuesXml ("ffff2020", "green", "ff12345"), 0xffff2020, 0, 0 },
        // Below a tenth of full opacity (alpha 26) a colour would hide the echoes.
        DamagedCase { "TooTransparent", valuesXml ("00ff2020", "ffffd000", "19ffffff"), 0, 0xffffd000, 0 },
        DamagedCase { "NotEightHexDigits", valuesXml ("ffff20201", "#ffffd000", "0xff8000"), 0, 0, 0 },
        DamagedCase { "SpacesAndCapitalsAccepted", valuesXml ("ffff2020", " 80FFD000 ", "1aff8000"), 0xffff2020, 0x80ffd000, 0x1aff8000 }),
    [] (const auto& row) { return std::string (row.param.name); });
} // namespace
