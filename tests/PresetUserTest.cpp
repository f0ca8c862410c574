/*
 * Exercises user presets as XML files: saving, listing, loading and deleting through the
 * processor, with the results read back from parameters, state properties and the folder. A save
 * writes 13 parameters plus room and brelo, and leaves out bypass, editor scale and bookkeeping; a
 * load puts back what the file names and keeps the rest. Refused names, failed writes and
 * unreadable files must leave the preset name and the dirty flag as they were. Files made by hand
 * with presetXml cover contents that a normal save would not write.
 */
#include "PresetFolderFixture.h"

namespace
{
using namespace pellux::test;

using UserPresets = PresetFolderFixture;

juce::String presetXml (const juce::String& rootAttributes, const juce::String& children, const char* root = "PELLUX")
{
    // Attributes and children go in as raw text, so callers supply their own quotes and escapes.
    // The first literal is wrapped in a juce::String because adding two char pointers would not
    // compile.
    return juce::String ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<") + root + " " + rootAttributes + ">" + children
           + "</" + root + ">";
}

TEST_F (UserPresets, SaveListLoadDeleteRoundTripCarriesRoomAndLookAndKeepsBypassAndEditorScale)
{
    processor.loadFactoryPreset (6);
    setPlainValue (processor, "depth", 42.0f);
    setPlainValue (processor, "rate", 7.25f);
    processor.setStateProperty ("room", "Attic");
    processor.setStateProperty ("brelo", "chrome");
    processor.setStateProperty ("editorScale", 1.25);
    const auto saved = normalisedValues (processor);

    ASSERT_TRUE (processor.saveUserPreset ("Shimmer"));
    EXPECT_EQ (processor.getUserPresetNames(), juce::StringArray ("Shimmer"));
    EXPECT_EQ (processor.getPresetName(), "Shimmer");

    // Another preset and other values for everything set above make sure that what returns after
    // the load comes from the file.
    processor.loadFactoryPreset (10);
    processor.setStateProperty ("room", "Cellar");
    processor.setStateProperty ("brelo", "classic");
    processor.setStateProperty ("editorScale", 0.75);
    setPlainValue (processor, "bypass", 1.0f);

    processor.loadUserPreset ("Shimmer");

    auto expected = saved;
    // Bypass is index 0 in the order that normalisedValues returns.
    expected[0] = 1.0f; // bypass stays as the session had it
    EXPECT_EQ (normalisedValues (processor), expected);
    EXPECT_EQ (processor.getStateProperty ("room").toString(), "Attic");
    EXPECT_EQ (processor.getStateProperty ("brelo").toString(), "chrome");
    EXPECT_EQ ((double) processor.getStateProperty ("editorScale"), 0.75);
    EXPECT_EQ (processor.getPresetName(), "Shimmer");
    EXPECT_FALSE (processor.isPresetDirty());

    EXPECT_TRUE (processor.deleteUserPreset ("Shimmer"));
    EXPECT_TRUE (processor.getUserPresetNames().isEmpty());
    EXPECT_FALSE (folder.getChildFile ("Shimmer.xml").exists());
    EXPECT_EQ (processor.getPresetName(), "Shimmer") << "deleting the current preset leaves its name";
    EXPECT_FALSE (processor.deleteUserPreset ("Shimmer"));
}

TEST_F (UserPresets, TheFileHoldsThirteenParametersAndOnlyTheSoundsProperties)
{
    processor.setStateProperty ("room", "Attic");
    processor.setStateProperty ("brelo", "chrome");
    processor.setStateProperty ("editorScale", 1.5);
    setPlainValue (processor, "bypass", 1.0f);
    restoreState (processor, saveState (processor)); // puts the bookkeeping keys onto the live tree
    ASSERT_TRUE (processor.saveUserPreset ("Plain"));

    const auto xml = juce::parseXML (folder.getChildFile ("Plain.xml"));
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "PELLUX");
    EXPECT_EQ (xml->getStringAttribute ("room"), "Attic");
    EXPECT_EQ (xml->getStringAttribute ("brelo"), "chrome");
    // The restore above put these keys on the live tree, so their absence here shows that the save
    // filters them out.
    for (const auto* key : { "editorScale", "presetName", "presetDirty", "stepAnchor" })
        EXPECT_FALSE (xml->hasAttribute (key)) << key;

    juce::StringArray ids;
    for (const auto* child : xml->getChildWithTagNameIterator ("PARAM"))
    {
        ids.add (child->getStringAttribute ("id"));
        EXPECT_TRUE (child->hasAttribute ("value"));
    }
    EXPECT_EQ (ids.size(), 13);
    EXPECT_FALSE (ids.contains ("bypass"));
    // loadFileAsString leaves line endings as they are, so this checks the CRLF in the file
    // itself.
    EXPECT_TRUE (folder.getChildFile ("Plain.xml").loadFileAsString().contains ("\r\n"));
}

TEST_F (UserPresets, ANameIsSavedTrimmedAndSavingItAgainReplacesTheFile)
{
    setPlainValue (processor, "depth", 10.0f);
    ASSERT_TRUE (processor.saveUserPreset ("  Lead  "));
    EXPECT_EQ (processor.getPresetName(), "Lead");
    EXPECT_TRUE (folder.getChildFile ("Lead.xml").existsAsFile());

    // Three different depths keep the outcomes apart: 10 would mean the old file survived, 50 that
    // nothing was loaded.
    setPlainValue (processor, "depth", 90.0f);
    ASSERT_TRUE (processor.saveUserPreset ("Lead"));
    setPlainValue (processor, "depth", 50.0f);
    processor.loadUserPreset ("Lead");

    EXPECT_FLOAT_EQ (plainValue (processor, "depth"), 90.0f);
    EXPECT_EQ (processor.getUserPresetNames(), juce::StringArray ("Lead"));
}

struct RefusedName : PresetFolderFixture, testing::WithParamInterface<const char*>
{
};

TEST_P (RefusedName, WritesNothingLoadsNothingDeletesNothingAndKeepsNameAndFlag)
{
    processor.loadFactoryPreset (2);
    setPlainValue (processor, "depth", 1.0f);
    // The flag is brought up to date before the snapshot, so a refused save that cleared it would
    // show.
    processor.updatePresetDirty();
    const auto before = snapshotOf (processor);

    EXPECT_FALSE (processor.saveUserPreset (GetParam()));
    processor.loadUserPreset (GetParam());
    EXPECT_FALSE (processor.deleteUserPreset (GetParam()));

    EXPECT_TRUE (snapshotOf (processor) == before);
    EXPECT_EQ (processor.getPresetName(), "Gritty 8th Note");
    EXPECT_TRUE (processor.isPresetDirty());
    // Folders are counted as well, since a name such as a/b could otherwise leave a folder named a
    // behind.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}

INSTANTIATE_TEST_SUITE_P (Names, RefusedName, testing::Values ("a/b", "a\\b", "a:b", "why?", "NUL", "", "   "));

struct PathLikeName : PresetFolderFixture, testing::WithParamInterface<const char*>
{
};

TEST_P (PathLikeName, StillNamesAFileDirectlyInsideTheFolder)
{
    const juce::String name (GetParam());
    // The path is joined as text because JUCE on macOS takes a child name that begins with a tilde
    // as an absolute path, so getChildFile would point outside the folder.
    const auto inside = juce::File (folder.getFullPathName() + "/" + name + ".xml");
    // The leading ./ keeps the tilde from coming first in this path. A file left by an earlier run
    // is deleted next, so that the later check speaks for this save alone.
    const auto besideCwd = juce::File::getCurrentWorkingDirectory().getChildFile ("./" + name + ".xml");
    besideCwd.deleteFile();

    ASSERT_TRUE (processor.saveUserPreset (name));

    EXPECT_TRUE (inside.existsAsFile());
    EXPECT_EQ (inside.getParentDirectory(), folder);
    EXPECT_FALSE (besideCwd.existsAsFile());
    EXPECT_EQ (processor.getUserPresetNames(), juce::StringArray (name));

    setPlainValue (processor, "depth", 3.0f);
    processor.loadUserPreset (name);
    // 60 is the depth at the time of the save, the parameter's default; the 3 set afterwards must
    // give way to it.
    EXPECT_FLOAT_EQ (plainValue (processor, "depth"), 60.0f);
    EXPECT_TRUE (processor.deleteUserPreset (name));
    EXPECT_FALSE (inside.exists());
}

INSTANTIATE_TEST_SUITE_P (Names, PathLikeName, testing::Values ("~tilde", "~", "~root", "..", "."));

TEST_F (UserPresets, APresetListedFromAnUpperCaseExtensionLoadsAndDeletesThroughThatFile)
{
    const auto file = writePresetFile ("Loud.XML", presetXml ("room=\"Hall\"", "<PARAM id=\"depth\" value=\"77\"/>"));
    ASSERT_EQ (processor.getUserPresetNames(), juce::StringArray ("Loud"));

    processor.loadUserPreset ("Loud");
    EXPECT_FLOAT_EQ (plainValue (processor, "depth"), 77.0f);
    EXPECT_EQ (processor.getPresetName(), "Loud");

    setPlainValue (processor, "depth", 5.0f);
    ASSERT_TRUE (processor.saveUserPreset ("Loud"));
    // Were a Loud.xml written beside Loud.XML, a case-sensitive volume would list Loud twice and a
    // delete would leave one of them.
    EXPECT_EQ (processor.getUserPresetNames(), juce::StringArray ("Loud")) << "saving replaces the listed file";

    EXPECT_TRUE (processor.deleteUserPreset ("Loud"));
    EXPECT_FALSE (file.exists());
    EXPECT_TRUE (processor.getUserPresetNames().isEmpty());
}

TEST_F (UserPresets, AFailedWriteIsReportedAndKeepsTheOldNameAndFlag)
{
    // A folder in the way of the file, with something in it, cannot be replaced by the write.
    const auto blocker = folder.getChildFile ("Blocked.xml");
    ASSERT_TRUE (blocker.createDirectory());
    ASSERT_TRUE (blocker.getChildFile ("keep").create());

    processor.loadFactoryPreset (4);
    setPlainValue (processor, "wave", 12.0f);
    // The flag is set first, so a failed save that reset it would be noticed.
    processor.updatePresetDirty();

    EXPECT_FALSE (processor.saveUserPreset ("Blocked"));
    EXPECT_EQ (processor.getPresetName(), "Helicopter");
    EXPECT_TRUE (processor.isPresetDirty());
}

TEST_F (UserPresets, AFileWithAnotherRootOrBrokenXmlDoesNotLoad)
{
    writePresetFile ("Foreign.xml", presetXml ("", "<PARAM id=\"depth\" value=\"5\"/>", "OTHER"));
    writePresetFile ("Broken.xml", "<PELLUX><PARAM id=\"depth\" value=\"5\"/>");
    processor.loadFactoryPreset (3);
    const auto before = snapshotOf (processor);

    // The names stand for a wrong root tag, a missing closing tag and a file that does not exist.
    for (const auto* name : { "Foreign", "Broken", "Missing" })
    {
        processor.loadUserPreset (name);
        EXPECT_TRUE (snapshotOf (processor) == before) << name;
    }

    // The live tree kept its type, so a host restore still works afterwards.
    PelluxAudioProcessor other;
    setPlainValue (other, "depth", 33.0f);
    restoreState (processor, saveState (other));
    EXPECT_FLOAT_EQ (plainValue (processor, "depth"), 33.0f);
}

TEST_F (UserPresets, AFileWithSomeParametersChangesOnlyThoseAndKeepsRoomAndLookItDoesNotName)
{
    processor.setStateProperty ("room", "Attic");
    processor.setStateProperty ("brelo", "chrome");
    setPlainValue (processor, "mix", 40.0f);
    // Depth is named with a value, rate without one and mix not at all, which gives three
    // outcomes: 12.5 from the file, 5 as the default and 40 kept.
    writePresetFile ("Partial.xml", presetXml ("brelo=\"\"", "<PARAM id=\"depth\" value=\"12.5\"/><PARAM id=\"rate\"/>"));

    processor.loadUserPreset ("Partial");

    EXPECT_FLOAT_EQ (plainValue (processor, "depth"), 12.5f);
    EXPECT_FLOAT_EQ (plainValue (processor, "rate"), 5.0f) << "a PARAM without a value gives the default";
    EXPECT_FLOAT_EQ (plainValue (processor, "mix"), 40.0f);
    EXPECT_EQ (processor.getStateProperty ("room").toString(), "Attic");
    EXPECT_EQ (processor.getStateProperty ("brelo").toString(), "chrome");
}

TEST_F (UserPresets, ALoadCreatesNoEditorScaleWhereThereWasNone)
{
    writePresetFile ("Scaled.xml", presetXml ("editorScale=\"2\" room=\"Hall\"", "<PARAM id=\"depth\" value=\"20\"/>"));

    processor.loadUserPreset ("Scaled");

    // The file's scale of 2 must not reach the live state, nor may a key be created for it; a void
    // var means the property is absent.
    EXPECT_TRUE (processor.getStateProperty ("editorScale").isVoid());
    EXPECT_FALSE (xmlOf (saveState (processor))->hasAttribute ("editorScale"));
    EXPECT_EQ (processor.getStateProperty ("room").toString(), "Hall");
}

TEST_F (UserPresets, ANonFiniteValueInAFileGivesTheDefault)
{
    setPlainValue (processor, "depth", 10.0f);
    setPlainValue (processor, "rate", 10.0f);
    setPlainValue (processor, "output", 3.0f);
    // 1e999 overflows to infinity even as a double. -1e300 is finite as a double but beyond the
    // range of a float, and it too must give the default, 100, rather than a clamp to the low end
    // of the range.
    writePresetFile ("Bad.xml", presetXml ("", "<PARAM id=\"depth\" value=\"nan\"/><PARAM id=\"rate\" value=\"inf\"/>"
                                               "<PARAM id=\"output\" value=\"1e999\"/><PARAM id=\"mix\" value=\"-1e300\"/>"));

    processor.loadUserPreset ("Bad");

    EXPECT_FLOAT_EQ (plainValue (processor, "depth"), 60.0f);
    EXPECT_FLOAT_EQ (plainValue (processor, "rate"), 5.0f);
    EXPECT_FLOAT_EQ (plainValue (processor, "output"), 0.0f);
    EXPECT_FLOAT_EQ (plainValue (processor, "mix"), 100.0f);
    for (const auto value : normalisedValues (processor))
        EXPECT_TRUE (std::isfinite (value));
}

TEST_F (UserPresets, TheListIsInNaturalOrderWithoutRegardToCase)
{
    // Extensions match in any case and dot files are listed, while notes.txt and the folder
    // Sub.xml are not. Numbers compare by value, so 2 Pad precedes 10 Pad, and case is ignored, so
    // a Pad precedes B pad.
    for (const auto* name : { "a Pad.xml", "10 Pad.xml", "2 Pad.xml", "B pad.Xml", ".hidden.xml", "notes.txt" })
        writePresetFile (name, presetXml ("", ""));
    ASSERT_TRUE (folder.getChildFile ("Sub.xml").createDirectory());

    EXPECT_EQ (processor.getUserPresetNames(), juce::StringArray ({ ".hidden", "2 Pad", "10 Pad", "a Pad", "B pad" }));
}

TEST_F (UserPresets, TheFolderIsMadeWhenMissing)
{
    ASSERT_TRUE (folder.deleteRecursively());
    // Asking for the folder is what creates it, so this call must come before the isDirectory
    // check.
    EXPECT_EQ (processor.getUserPresetFolder(), folder);
    EXPECT_TRUE (folder.isDirectory());
    // On macOS JUCE's userApplicationDataDirectory is the Library folder, so Application Support
    // has to be part of the expected path.
    EXPECT_TRUE (folder.getFullPathName().endsWith ("Application Support/Velquor/VQ-BRELO/Presets"));
    EXPECT_TRUE (folder.isAChildOf (juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)));
}
} // namespace
