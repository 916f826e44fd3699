/*
 * Checks PresetFolder's listing of preset files and its proposal of a new preset name, each in a
 * fresh temporary folder. Listing takes only regular .preset files directly inside the folder,
 * sorted by name without regard to case, and never creates a missing folder. Proposing a name
 * creates the folder and skips names already taken by files.
 */
#include "presets/PresetFolder.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

using testsupport::TemporaryFolder;

namespace
{
juce::StringArray namesOf (const juce::Array<juce::File>& files)
{
    juce::StringArray names;
    for (const auto& f : files)
        names.add (f.getFileNameWithoutExtension());
    return names;
}
} // namespace

TEST (PresetFolder, ListsOnlyPresetFilesDirectlyInsideInNameOrderIgnoringCase)
{
    TemporaryFolder temporary;
    const auto& root = temporary.get();
    // Written out of order and in mixed case, beside a text file and a backup whose name only
    // contains .preset.
    for (const auto* name : { "gamma.preset", "Chorus.preset", "beta.preset", "Alpha.preset", "notes.txt", "Chorus.preset.bak" })
        ASSERT_TRUE (root.getChildFile (name).replaceWithText ("<PROPERTIES/>"));
    // A folder named like a preset and a preset one level down must both be left out.
    ASSERT_TRUE (root.getChildFile ("Old.preset").createDirectory());
    ASSERT_TRUE (root.getChildFile ("Sub").getChildFile ("Deep.preset").create());

    EXPECT_EQ (namesOf (PresetFolder (root).listPresetFiles()), juce::StringArray ({ "Alpha", "beta", "Chorus", "gamma" }));
}

TEST (PresetFolder, AMissingFolderListsNothingAndIsNotCreatedByListing)
{
    TemporaryFolder temporary;
    const auto missing = temporary.get().getChildFile ("UserPresets");

    EXPECT_TRUE (PresetFolder (missing).listPresetFiles().isEmpty());
    EXPECT_FALSE (missing.exists());
}

TEST (PresetFolder, ProposesTheFirstFreeMyPresetName)
{
    struct Case
    {
        juce::StringArray files;
        juce::StringArray folders;
        const char* expected;
    };
    // The number after My Preset starts at 1 and the lowest free one wins: with My Preset and My
    // Preset2 taken, My Preset1 is proposed.
    const Case cases[] = {
        { {}, {}, "My Preset" },
        { { "My Preset" }, {}, "My Preset1" },
        { { "My Preset", "My Preset1" }, {}, "My Preset2" },
        { { "My Preset", "My Preset2" }, {}, "My Preset1" },
        { {}, { "My Preset" }, "My Preset" }, // a folder of that name is no preset
    };

    for (const auto& c : cases)
    {
        TemporaryFolder temporary;
        // Two folder levels that exist only once a case's files create them.
        const auto folder = temporary.get().getChildFile ("Velmora").getChildFile ("UserPresets");
        for (const auto& name : c.files)
            ASSERT_TRUE (folder.getChildFile (name + ".preset").create());
        for (const auto& name : c.folders)
            ASSERT_TRUE (folder.getChildFile (name + ".preset").createDirectory());

        EXPECT_EQ (PresetFolder (folder).proposeNewName(), c.expected) << c.files.joinIntoString (", ");
        EXPECT_TRUE (folder.isDirectory()) << "proposing a name creates the folder and its parents";
    }
}
