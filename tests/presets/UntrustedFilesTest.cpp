// Preset and theme files from outside: crafted ones are refused by every reader before JUCE's
// parser can overflow the stack or run out of memory on them, and every file the product writes
// still reads.

#include "PresetTestSupport.h"
#include "presets/PresetFile.h"
#include "presets/PropertiesXml.h"
#include "presets/UntrustedXml.h"
#include "themes/ThemeFile.h"

#include <filesystem>

using namespace presettest;

namespace
{
/** One crafted file, put wherever a test needs it. */
struct CraftedFile
{
    juce::String name;
    std::function<void (const juce::File&)> writeTo;
};

/** The crafted files of the fuzzing seed corpus, plus one too large to keep there: each would
    crash, exhaust or fool a reader that trusted it. */
std::vector<CraftedFile> craftedFiles()
{
    std::vector<CraftedFile> files;
    auto fromCorpus = juce::File (VANTORO_CRAFTED_FILES).findChildFiles (juce::File::findFiles, false);
    fromCorpus.sort();
    for (const auto& source : fromCorpus)
        files.push_back ({ source.getFileName(), [source] (const juce::File& f) { ASSERT_TRUE (source.copyFileTo (f)); } });

    // A real preset at its start, then eight gigabytes of nothing (sparse, so it costs no disk).
    files.push_back ({ "eight gigabytes", [] (const juce::File& f)
                       {
                           ASSERT_TRUE (f.replaceWithText ("<PROPERTIES><VALUE name=\"Level\" val=\"2.0\"/></PROPERTIES><!--"));
                           std::filesystem::resize_file (f.getFullPathName().toStdString(), std::uintmax_t (8) << 30);
                       } });
    return files;
}

class UntrustedFiles : public MenuBarFixture
{
protected:
    void SetUp() override { ASSERT_GE (crafted.size(), 6u) << "the crafted files are in " << VANTORO_CRAFTED_FILES; }

    TemporaryFolder scratch;
    const std::vector<CraftedFile> crafted = craftedFiles();
};
} // namespace

TEST_F (UntrustedFiles, EveryReaderRefusesTheCraftedFiles)
{
    std::vector<DelayPreset> loaded;
    bar->loadPresetCallback = [&] (DelayPreset p) { loaded.push_back (p); };
    processor.Level = 0.25f;

    for (const auto& file : crafted)
    {
        SCOPED_TRACE (file.name);
        const auto loose = scratch.get().getChildFile ("loose.preset");
        loose.deleteFile();
        file.writeTo (loose);
        EXPECT_FALSE (PresetFile::read (loose, "loose").has_value());

        // The preset menu's Load: the user is told, and nothing changes.
        folderFile().deleteRecursively();
        folderFile().createDirectory();
        file.writeTo (presetFile ("Crafted"));
        choose ({ "Crafted", "Load" });
        ASSERT_EQ (titleOf (openDialog()), "Load Failed");
        EXPECT_EQ (messageOf (*openDialog()), "The preset \"Crafted\" could not be loaded: its file is missing, damaged or not a preset. Nothing was changed.");
        press ("OK");
        EXPECT_TRUE (loaded.empty());

        // Overwriting it: the old file cannot be read, so it is replaced by a whole new preset.
        saveAs ("Crafted");
        ASSERT_EQ (titleOf (openDialog()), "Overwrite Preset?");
        press ("Overwrite");
        ASSERT_EQ (titleOf (openDialog()), "Preset Saved");
        press ("OK");
        const auto rewritten = PresetFile::read (presetFile ("Crafted"), "Crafted");
        ASSERT_TRUE (rewritten.has_value());
        EXPECT_EQ (rewritten->level, 2.5f);

        // As the theme file, read whenever a window opens: the default colours, without a message.
        const auto theme = scratch.get().getChildFile (ThemeFile::fileName);
        theme.deleteFile();
        file.writeTo (theme);
        EXPECT_TRUE (ThemeFile (theme).read() == ThemeColours::defaults());
    }
}

TEST_F (UntrustedFiles, AFileThatIsNotAPresetIsNotLoaded)
{
    std::vector<DelayPreset> loaded;
    bar->loadPresetCallback = [&] (DelayPreset p) { loaded.push_back (p); };

    const std::pair<const char*, juce::String> notPresets[] = {
        { "empty", "" },
        { "not XML", "Level=2" },
        { "foreign XML", "<svg><VALUE name=\"Level\" val=\"2\"/></svg>" },
        { "no preset key", "<PROPERTIES><VALUE name=\"level\" val=\"2\"/></PROPERTIES>" },
    };
    for (const auto& [what, text] : notPresets)
    {
        writePresetText ("Odd", text);
        choose ({ "Odd", "Load" });
        EXPECT_EQ (titleOf (openDialog()), "Load Failed") << what;
        press ("OK");
    }

    // A file gone since the menu was built is no preset either.
    const auto menu = bar->buildPresetMenu();
    ASSERT_TRUE (presetFile ("Odd").deleteFile());
    ASSERT_NO_FATAL_FAILURE (act (menu, { "Odd", "Load" }));
    runMessageLoop();
    EXPECT_EQ (titleOf (openDialog()), "Load Failed");
    press ("OK");
    EXPECT_TRUE (loaded.empty());
}

TEST (UntrustedXmlScreen, PassesWellFormedFilesAndRefusesWhatCouldMisleadTheParser)
{
    const auto nested = [] (int depth)
    {
        return juce::String::repeatedString ("<a>", depth) + juce::String::repeatedString ("</a>", depth);
    };

    const std::pair<const char*, juce::String> passing[] = {
        { "as JUCE writes it", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<PROPERTIES>\n  <VALUE name=\"Level\" val=\"4.5\"/>\n</PROPERTIES>\n" },
        { "a declaration, comments and CDATA", "<?xml version=\"1.0\"?><!-- c --><P a = 'x' <!-- in a tag -->><![CDATA[ <a> ]]></P>" },
        { "character references", "<P v=\"&amp;&lt;&gt;&quot;&apos;&#10;&#x41;&#1114111;\">&AMP;&#x10FFFF;</P>" },
        { "markup characters in values", "<P v=\"a > b\" w='say \"hi\"'>x &gt; y</P>" },
        { "a space after the bracket", "< P></P>" },
        { "nested as deep as allowed", nested (UntrustedXml::maximumDepth) },
        { "as many elements as allowed", "<P>" + juce::String::repeatedString ("<a/>", UntrustedXml::maximumElements - 1) + "</P>" },
    };
    for (const auto& [what, text] : passing)
        EXPECT_TRUE (UntrustedXml::passesScreen (text)) << what;

    const std::pair<const char*, juce::String> refused[] = {
        { "a DOCTYPE", "<!DOCTYPE P><P/>" },
        { "an entity declaration", "<P><!ENTITY a \"b\"></P>" },
        { "an entity of a DTD", "<P>&a;</P>" },
        { "a reference without its semicolon", "<P>&amp</P>" },
        { "a code point beyond Unicode", "<P>&#x110000;</P>" },
        { "the code point zero", "<P>&#0;</P>" },
        { "nested one level too deep", nested (UntrustedXml::maximumDepth + 1) },
        { "one element too many", "<P>" + juce::String::repeatedString ("<a/>", UntrustedXml::maximumElements) + "</P>" },
        { "an instruction between elements", "<P><?pi x?>text</P>" },
        { "an instruction inside a tag", "<P <?pi x?>/>" },
        { "a quote without an equals sign", "<P x\"><a><a>\"/></P>" },
        { "a value without quotes", "<P x=1 y=\"<a><a>\"/></P>" },
        { "a bracket inside a tag", "<P <a>></P>" },
        { "a name the parser reads further", juce::String (juce::CharPointer_UTF8 ("<P\xc3\xa9 v=\"<a>\"/>")) },
        { "an unclosed comment", "<P><!-- </P>" },
        { "an unclosed CDATA section", "<P><![CDATA[ </P>" },
        { "an unclosed value", "<P v=\"</P>" },
        { "an unclosed tag", "<P" },
        { "a closing tag too many", "<P></P></P>" },
    };
    for (const auto& [what, text] : refused)
        EXPECT_FALSE (UntrustedXml::passesScreen (text)) << what;
}

// The files the product writes read back, and so do properties files JUCE's own writer made.
TEST (UntrustedXmlScreen, EveryFileWrittenReadsBack)
{
    TemporaryFolder folder;
    const auto file = folder.get().getChildFile ("Written.preset");

    juce::PropertySet properties;
    properties.setValue ("Level", 4.5);
    properties.setValue ("Note", "a < b & \"c\"\nnew line");
    properties.setValue ("Nested", "<a x=\"1\"><b>text</b></a>");
    ASSERT_TRUE (PropertiesXml::write (properties.getAllProperties(), file));
    juce::PropertySet readBack;
    ASSERT_TRUE (PropertiesXml::readFile (file, readBack));
    EXPECT_TRUE (readBack.getAllProperties() == properties.getAllProperties());

    juce::PropertiesFile::Options options;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    {
        juce::PropertiesFile written (folder.get().getChildFile ("ByJuce.preset"), options);
        written.setValue ("Level", 4.5);
        written.setValue ("Nested", "<a x=\"1\"><b>text</b></a>");
        ASSERT_TRUE (written.saveIfNeeded());
    }
    juce::PropertySet byJuce;
    ASSERT_TRUE (PropertiesXml::readFile (folder.get().getChildFile ("ByJuce.preset"), byJuce));
    EXPECT_EQ (byJuce.getValue ("Level"), "4.5");
    EXPECT_EQ (byJuce.getValue ("Nested"), "<a x=\"1\"><b>text</b></a>");
}

TEST (UntrustedXmlScreen, AValueHoldingDeepXmlIsWrittenAsText)
{
    TemporaryFolder folder;
    const auto file = folder.get().getChildFile ("Deep.preset");
    juce::PropertySet properties;
    const auto deep = juce::String::repeatedString ("<a>", 5000);
    properties.setValue ("Note", deep);

    ASSERT_TRUE (PropertiesXml::write (properties.getAllProperties(), file));
    juce::PropertySet readBack;
    ASSERT_TRUE (PropertiesXml::readFile (file, readBack));
    EXPECT_EQ (readBack.getValue ("Note"), deep);
}

// JUCE's own reader crashes on such a file: its single-line writer meets an element that
// follows text and has elements inside.
TEST (UntrustedXmlScreen, AValueOfMixedXmlReadsAsTheSameXml)
{
    const juce::String text = "<PROPERTIES><VALUE name=\"Level\" val=\"2.0\"/>"
                              "<VALUE name=\"Note\"><a x=\"1\">text<b><c/></b>more</a></VALUE></PROPERTIES>";
    juce::PropertySet properties;
    ASSERT_TRUE (PropertiesXml::read (text.toRawUTF8(), text.getNumBytesAsUTF8(), properties));
    EXPECT_EQ (properties.getValue ("Level"), "2.0");

    const auto note = juce::parseXML (properties.getValue ("Note"));
    ASSERT_NE (note, nullptr);
    EXPECT_TRUE (note->isEquivalentTo (juce::parseXML ("<a x=\"1\">text<b><c/></b>more</a>").get(), false));
}
