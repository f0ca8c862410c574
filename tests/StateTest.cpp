/*
 * Pins down the host state: its binary layout, what a round trip keeps, and how incomplete, odd or
 * damaged blobs are treated. Most tests save from one processor or build a blob from XML text,
 * restore it into another processor and compare what can be observed. Tests of rejected input
 * compare snapshots taken before and after, so a partial restore fails as well. Tests that need
 * user presets use the preset folder fixture.
 */
#include "PresetFolderFixture.h"

namespace
{
using namespace pellux::test;

using HostState = PresetFolderFixture;

juce::MemoryBlock blobOfText (const juce::String& xmlText)
{
    // The text must be well formed: parseXML returns null otherwise, and the result is
    // dereferenced unchecked.
    const auto xml = juce::parseXML (xmlText);
    return blobOf (*xml);
}

TEST_F (HostState, TheBlobIsTheFrameworksBinaryXmlWithTheBookkeepingAndAllFourteenParameters)
{
    processor.loadFactoryPreset (5);
    processor.setStepAnchorName ("Sidechain Pump");
    processor.setStateProperty ("room", "Attic");

    const auto blob = saveState (processor);
    const auto* bytes = static_cast<const juce::uint8*> (blob.getData());

    // Nine bytes surround the text: four of magic, four of length and a closing zero. The length
    // therefore has to equal the blob size minus 9.
    ASSERT_GT (blob.getSize(), 9u);
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes), 0x21324356u);
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), blob.getSize() - 9);
    EXPECT_EQ (bytes[blob.getSize() - 1], 0);

    const auto text = juce::String::fromUTF8 (reinterpret_cast<const char*> (bytes + 8), (int) blob.getSize() - 9);
    EXPECT_TRUE (text.startsWith ("<?xml")) << text;
    EXPECT_TRUE (text.contains ("UTF-8"));

    const auto xml = juce::parseXML (text);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "PELLUX");
    EXPECT_EQ (xml->getStringAttribute ("presetName"), "Sidechain Pump");
    EXPECT_EQ (xml->getStringAttribute ("presetDirty"), "0");
    EXPECT_EQ (xml->getStringAttribute ("stepAnchor"), "Sidechain Pump");
    EXPECT_EQ (xml->getStringAttribute ("room"), "Attic");

    juce::StringArray ids;
    for (const auto* child : xml->getChildWithTagNameIterator ("PARAM"))
        ids.add (child->getStringAttribute ("id"));
    EXPECT_EQ (ids.size(), 14);
    EXPECT_TRUE (ids.contains ("bypass"));
    // The preset name is written to the blob only, so the live tree must still lack the property
    // after saving.
    EXPECT_TRUE (processor.getStateProperty ("presetName").isVoid()) << "a save leaves the live state alone";
}

TEST_F (HostState, ARoundTripIntoAFreshInstanceKeepsValuesBookkeepingAndTheEditorsProperties)
{
    ASSERT_TRUE (processor.saveUserPreset ("Mine"));
    processor.loadFactoryPreset (11);
    // Moving the rate away from the preset makes it dirty, so the flag has to travel along with
    // the name.
    setPlainValue (processor, "rate", 7.77f);
    setPlainValue (processor, "bypass", 1.0f);
    processor.updatePresetDirty();
    processor.setStepAnchorName ("Mine");
    processor.setStateProperty ("room", "Attic");
    processor.setStateProperty ("brelo", "chrome");
    processor.setStateProperty ("editorScale", 1.25);
    processor.pushUndoState();

    PelluxAudioProcessor fresh;
    restoreState (fresh, saveState (processor));

    EXPECT_EQ (normalisedValues (fresh), normalisedValues (processor));
    EXPECT_EQ (plainValue (fresh, "bypass"), 1.0f) << "bypass travels in the host state";
    EXPECT_EQ (fresh.getPresetName(), "Leslie Fast");
    EXPECT_TRUE (fresh.isPresetDirty());
    // The anchor is stored by name, so the new instance has to find "Mine" among the presets again
    // and arrive at the same index.
    EXPECT_EQ (fresh.getStepAnchorIndex(), 13);
    EXPECT_EQ (fresh.getStateProperty ("room").toString(), "Attic");
    EXPECT_EQ (fresh.getStateProperty ("brelo").toString(), "chrome");
    EXPECT_EQ ((double) fresh.getStateProperty ("editorScale"), 1.25);
    // An undo state was pushed on the source, but the history is not part of the blob.
    EXPECT_FALSE (fresh.canUndo());
    // Comparing whole blobs also catches differences in properties that the lines above do not
    // name.
    EXPECT_EQ (saveState (fresh), saveState (processor));
}

TEST_F (HostState, ARestoredDirtyPresetStaysDirtyWhenEveryValueIsSetBack)
{
    processor.loadFactoryPreset (3);
    setPlainValue (processor, "depth", 10.0f);
    processor.updatePresetDirty();
    const auto blob = saveState (processor);

    PelluxAudioProcessor fresh;
    restoreState (fresh, blob);
    // The blob was saved at depth 10, so the restored instance measures changes from there and a
    // move to 60 cannot clear the flag.
    setPlainValue (fresh, "depth", 60.0f);
    fresh.updatePresetDirty();

    EXPECT_TRUE (fresh.isPresetDirty());
    // Once the flag is cleared at depth 60, going back to 10 must raise it again.
    fresh.markPresetClean();
    setPlainValue (fresh, "depth", 10.0f);
    fresh.updatePresetDirty();
    EXPECT_TRUE (fresh.isPresetDirty()) << "the reference is the restored values";
}

TEST_F (HostState, AnAnchorOnAMissingUserPresetLeavesTheAnchorAsItWas)
{
    ASSERT_TRUE (processor.saveUserPreset ("Gone"));
    processor.setStepAnchorName ("Gone");
    // Saved while the preset still exists, so the blob holds an anchor name that can no longer be
    // found after the deletion.
    const auto blob = saveState (processor);
    ASSERT_TRUE (processor.deleteUserPreset ("Gone"));

    PelluxAudioProcessor fresh;
    restoreState (fresh, blob);
    EXPECT_EQ (fresh.getStepAnchorIndex(), -1);
    EXPECT_EQ (fresh.getPresetName(), "Gone");

    // The first instance had no anchor, so -1 alone could also mean a reset. Starting from 6 tells
    // the two apart.
    PelluxAudioProcessor anchored;
    anchored.setStepAnchorIndex (6);
    restoreState (anchored, blob);
    EXPECT_EQ (anchored.getStepAnchorIndex(), 6);
}

struct RootCase
{
    const char* root;
    bool accepted;
};

// GoogleTest finds this overload through the argument's namespace and uses it to show the
// parameter; without it the struct would be printed as raw bytes.
void PrintTo (const RootCase& c, std::ostream* os)
{
    *os << c.root;
}

struct RootTag : testing::TestWithParam<RootCase>
{
};

TEST_P (RootTag, IsComparedWithoutRegardToCaseAndAnyOtherRootChangesNothing)
{
    const auto& c = GetParam();
    PelluxAudioProcessor processor;
    const auto before = snapshotOf (processor);
    // The blob carries a preset name, a free property and a parameter, so each kind of content is
    // checked for being taken over or left out.
    const auto blob = blobOfText (juce::String ("<") + c.root + " presetName=\"Taken\" room=\"Hall\">"
                                  + "<PARAM id=\"depth\" value=\"12\"/></" + c.root + ">");

    restoreState (processor, blob);

    if (! c.accepted)
    {
        EXPECT_TRUE (snapshotOf (processor) == before);
        return;
    }

    EXPECT_FLOAT_EQ (plainValue (processor, "depth"), 12.0f);
    EXPECT_EQ (processor.getPresetName(), "Taken");
    EXPECT_EQ (processor.getStateProperty ("room").toString(), "Hall");
    EXPECT_EQ (xmlOf (saveState (processor))->getTagName(), "PELLUX") << "the live tree keeps its type";
}

// "PELLUX2" makes sure that the whole tag is compared and not just its beginning.
INSTANTIATE_TEST_SUITE_P (Roots, RootTag,
                          testing::Values (RootCase { "PELLUX", true }, RootCase { "pellux", true },
                                           RootCase { "Pellux", true }, RootCase { "OTHER", false },
                                           RootCase { "PELLUX2", false }));

// The blob leaves out depth, preset name and step anchor, and names mix without a value. Depth
// stays at 10 and the anchor at 4, whereas mix goes from 20 to its default of 100 and the preset
// reads as a clean "Init".
TEST (HostStateMissingParts, ParameterWithoutChildKeepsItsValueAndChildWithoutValueGivesTheDefault)
{
    PelluxAudioProcessor processor;
    setPlainValue (processor, "depth", 10.0f);
    setPlainValue (processor, "mix", 20.0f);
    processor.setStepAnchorIndex (4);

    restoreState (processor, blobOfText ("<PELLUX><PARAM id=\"mix\"/><PARAM id=\"unknown\" value=\"3\"/><EXTRA a=\"1\"/></PELLUX>"));

    EXPECT_FLOAT_EQ (plainValue (processor, "depth"), 10.0f);
    EXPECT_FLOAT_EQ (plainValue (processor, "mix"), 100.0f);
    EXPECT_EQ (processor.getPresetName(), "Init");
    EXPECT_FALSE (processor.isPresetDirty());
    EXPECT_EQ (processor.getStepAnchorIndex(), 4);

    const auto xml = xmlOf (saveState (processor));
    EXPECT_NE (xml->getChildByName ("EXTRA"), nullptr) << "children the parameters do not own are carried along";
    // The 14 parameters plus the unknown PARAM and EXTRA make 16; mix is one of the 14 and must
    // not appear twice.
    EXPECT_EQ (xml->getNumChildElements(), 16);
}

TEST (HostStateMissingParts, ANonFiniteValueGivesTheDefault)
{
    PelluxAudioProcessor processor;
    // The values are set away from their defaults of 60, 5 and 0, so that a reset can be told from
    // a value left alone.
    setPlainValue (processor, "depth", 10.0f);
    setPlainValue (processor, "rate", 10.0f);
    setPlainValue (processor, "output", -5.0f);

    // 1e40 is finite as a double but exceeds the largest float, about 3.4e38, so it becomes
    // infinite only when narrowed.
    restoreState (processor, blobOfText ("<PELLUX><PARAM id=\"depth\" value=\"nan\"/><PARAM id=\"rate\" value=\"-inf\"/>"
                                         "<PARAM id=\"output\" value=\"1e40\"/></PELLUX>"));

    EXPECT_FLOAT_EQ (plainValue (processor, "depth"), 60.0f);
    EXPECT_FLOAT_EQ (plainValue (processor, "rate"), 5.0f);
    EXPECT_FLOAT_EQ (plainValue (processor, "output"), 0.0f);
}

TEST (HostStateLength, AStoredLengthLargerThanTheDataIsReadToTheEnd)
{
    PelluxAudioProcessor source;
    setPlainValue (source, "depth", 44.0f);
    auto blob = saveState (source);
    auto* bytes = static_cast<juce::uint8*> (blob.getData());
    // The length is stored little-endian at offset 4. The whole blob size plus 1000 exceeds the
    // text behind the header, so the reader has to limit itself to the bytes it was given.
    const auto longer = juce::ByteOrder::swapIfBigEndian ((juce::uint32) blob.getSize() + 1000);
    std::memcpy (bytes + 4, &longer, 4);

    PelluxAudioProcessor processor;
    restoreState (processor, blob);
    EXPECT_FLOAT_EQ (plainValue (processor, "depth"), 44.0f);
}

// One way of spoiling a valid blob. The function receives its own copy, so it may change that in
// place and return it.
struct Rejected
{
    const char* description;
    std::function<juce::MemoryBlock (juce::MemoryBlock)> damage;
};

void PrintTo (const Rejected& r, std::ostream* os)
{
    *os << r.description;
}

struct RejectedBlob : testing::TestWithParam<Rejected>
{
};

TEST_P (RejectedBlob, ChangesNothingAtAll)
{
    // The source differs from the target in preset, swing and room, so anything taken over from
    // the damaged blob shows up in the snapshot.
    PelluxAudioProcessor source;
    source.loadFactoryPreset (9);
    setPlainValue (source, "swing", 70.0f);
    source.setStateProperty ("room", "Foreign");
    const auto damaged = GetParam().damage (saveState (source));

    PelluxAudioProcessor processor;
    processor.loadFactoryPreset (2);
    processor.setStepAnchorIndex (1);
    processor.setStateProperty ("room", "Attic");
    // Pushed before the depth change, so the target has both an undo history and an edit that a
    // rejected blob must leave alone.
    processor.pushUndoState();
    setPlainValue (processor, "depth", 3.0f);
    const auto before = snapshotOf (processor);

    processor.setStateInformation (damaged.getData(), (int) damaged.getSize());

    EXPECT_TRUE (snapshotOf (processor) == before) << GetParam().description;
}

// The count must not exceed the blob's size, as the bytes are copied straight from its data.
juce::MemoryBlock firstBytes (const juce::MemoryBlock& blob, size_t count)
{
    return { blob.getData(), count };
}

// Overwrites only the length field behind the four magic bytes; the text stays intact, so a
// rejection is due to the length alone.
juce::MemoryBlock withLength (juce::MemoryBlock blob, juce::uint32 length)
{
    const auto stored = juce::ByteOrder::swapIfBigEndian (length);
    std::memcpy (static_cast<char*> (blob.getData()) + 4, &stored, 4);
    return blob;
}

INSTANTIATE_TEST_SUITE_P (
    Damage, RejectedBlob,
    testing::Values (Rejected { "empty", [] (juce::MemoryBlock) { return juce::MemoryBlock(); } },
                     Rejected { "header only", [] (juce::MemoryBlock b) { return firstBytes (b, 8); } },
                     Rejected { "cut inside the XML", [] (juce::MemoryBlock b) { return firstBytes (b, b.getSize() / 2); } },
                     Rejected { "wrong magic",
                                [] (juce::MemoryBlock b) {
                                    // Flipping one bit of the first byte is enough to spoil the
                                    // magic, while length and text remain valid.
                                    static_cast<char*> (b.getData())[0] ^= 0x40;
                                    return b;
                                } },
                     Rejected { "zero length", [] (juce::MemoryBlock b) { return withLength (b, 0); } },
                     Rejected { "negative length", [] (juce::MemoryBlock b) { return withLength (b, 0x80000000u); } },
                     Rejected { "plain XML without the header",
                                [] (juce::MemoryBlock) {
                                    // The XML itself would be acceptable, but its first four bytes
                                    // are "<PEL" and not the magic, so it must not be read as a
                                    // state.
                                    const juce::String text ("<PELLUX><PARAM id=\"depth\" value=\"9\"/></PELLUX>");
                                    return juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8());
                                } },
                     Rejected { "garbage after the header",
                                [] (juce::MemoryBlock b) {
                                    // Magic and length stay valid, so the blob gets as far as the
                                    // XML parser and has to fail there. The letters start with 'I'
                                    // at offset 8 and also replace the closing zero.
                                    for (size_t i = 8; i < b.getSize(); ++i)
                                        static_cast<char*> (b.getData())[i] = char ('A' + i % 26);
                                    return b;
                                } }));
} // namespace
