/*
 * Feeds randomly damaged host states and preset files to a processor. Each round restores a common
 * baseline, takes a snapshot, loads one damaged input, and then parses that input independently to
 * decide what to expect. If the root is the state type, the input may change the processor;
 * otherwise the snapshot must be unchanged. Either way the parameters must stay finite, in range
 * and able to survive a save and restore.
 */
#include "PresetFolderFixture.h"

#include <cmath>

namespace
{
using namespace pellux::test;

// Seeded, so a failure names an input that can be replayed.
constexpr int fuzzSeed = 20240611;
constexpr int rounds = 400;

juce::MemoryBlock mutated (const juce::MemoryBlock& valid, juce::Random& random)
{
    juce::MemoryBlock blob (valid);
    auto* bytes = static_cast<juce::uint8*> (blob.getData());
    const auto size = (int) blob.getSize();

    switch (random.nextInt (5))
    {
        // One to seven writes, since the range excludes its end. The offset starts at 8, behind
        // magic and length, and can reach the closing zero byte.
        case 0: // flip bytes of the XML text, the header left intact
            for (int i = random.nextInt ({ 1, 8 }); --i >= 0;)
                bytes[8 + random.nextInt (size - 8)] = (juce::uint8) random.nextInt (256);
            return blob;
        // The new size runs from 0 to size - 1, so the blob may come out empty but is never whole.
        case 1: // cut anywhere
            return { valid.getData(), (size_t) random.nextInt (size) };
        case 2: // random bytes behind a valid magic
        {
            // At least 9 bytes, so something follows the 8-byte header. Only the first four are
            // made valid; the stored length stays random.
            juce::MemoryBlock noise ((size_t) random.nextInt ({ 9, 600 }));
            random.fillBitsRandomly (noise.getData(), noise.getSize());
            std::memcpy (noise.getData(), valid.getData(), 4);
            return noise;
        }
        case 3: // random bytes
        {
            juce::MemoryBlock noise ((size_t) random.nextInt (300));
            random.fillBitsRandomly (noise.getData(), noise.getSize());
            return noise;
        }
        default: // a random stored length
        {
            // nextInt without a limit covers all 32 bits, so the length may be zero, negative or
            // far beyond the data.
            const auto length = juce::ByteOrder::swapIfBigEndian ((juce::uint32) random.nextInt());
            std::memcpy (bytes + 4, &length, 4);
            return blob;
        }
    }
}

// The test's own rule for acceptance, which ignores case as the processor does. A null pointer,
// from text that does not parse, counts as rejected.
bool rootIsTheStateType (const juce::XmlElement* xml)
{
    return xml != nullptr && xml->getTagName().equalsIgnoreCase ("PELLUX");
}

// A failed ASSERT here only leaves this function; the calling loop goes on with its next round.
void expectSaneParameters (PelluxAudioProcessor& processor, const juce::String& input)
{
    for (const auto value : normalisedValues (processor))
        ASSERT_TRUE (std::isfinite (value) && value >= 0.0f && value <= 1.0f) << input;

    // Saving into a second instance shows that whatever was accepted can be written and read again
    // without altering a value.
    PelluxAudioProcessor copy;
    restoreState (copy, saveState (processor));
    ASSERT_EQ (normalisedValues (copy), normalisedValues (processor)) << input;
}

TEST (StateFuzz, DamagedBlobsNeverCrashAndARejectedOneChangesNothing)
{
    PelluxAudioProcessor source;
    source.loadFactoryPreset (7);
    source.setStateProperty ("room", "Attic");
    source.setStateProperty ("editorScale", 1.5);
    const auto valid = saveState (source);

    PelluxAudioProcessor processor;
    const auto baseline = saveState (processor);
    juce::Random random (fuzzSeed);
    auto accepted = 0;

    for (int round = 0; round < rounds; ++round)
    {
        // Without this, an accepted input would carry over into later rounds, and a failure would
        // depend on more than its own input.
        restoreState (processor, baseline);
        setPlainValue (processor, "depth", (float) random.nextInt (101));
        processor.pushUndoState();
        // The snapshot has to follow the depth change and the undo push, or these would look like
        // effects of the damaged blob.
        const auto before = snapshotOf (processor);
        const auto input = mutated (valid, random);
        const auto label = "round " + juce::String (round) + ": " + juce::String::toHexString (input.getData(), (int) input.getSize());

        processor.setStateInformation (input.getData(), (int) input.getSize());

        if (rootIsTheStateType (xmlOf (input).get()))
            ++accepted;
        else
            ASSERT_TRUE (snapshotOf (processor) == before) << label;

        expectSaneParameters (processor, label);
    }

    EXPECT_GT (accepted, 0) << "some damage must leave a readable state, or the accepted path goes untested";
    // At least one round must be rejected too, or the comparison with the snapshot would never
    // run.
    EXPECT_LT (accepted, rounds);
}

using PresetFileFuzz = PresetFolderFixture;

TEST_F (PresetFileFuzz, DamagedPresetFilesNeverCrashAndARejectedOneChangesNothing)
{
    processor.setStateProperty ("room", "Attic");
    processor.loadFactoryPreset (6);
    ASSERT_TRUE (processor.saveUserPreset ("Valid"));
    const auto valid = folder.getChildFile ("Valid.xml").loadFileAsString();
    const auto baseline = saveState (processor);
    const auto file = folder.getChildFile ("Fuzz.xml");
    // A different seed from the blob test, so the two do not share one sequence of draws.
    juce::Random random (fuzzSeed + 1);
    auto accepted = 0;

    for (int round = 0; round < rounds; ++round)
    {
        restoreState (processor, baseline);
        processor.pushUndoState();
        const auto before = snapshotOf (processor);

        juce::MemoryBlock content (valid.toRawUTF8(), valid.getNumBytesAsUTF8());
        auto* bytes = static_cast<juce::uint8*> (content.getData());
        // About half the rounds overwrite one to five bytes anywhere in the text; the others
        // shorten it to between 0 and size - 1 bytes.
        if (random.nextBool())
            for (int i = random.nextInt ({ 1, 6 }); --i >= 0;)
                bytes[random.nextInt ((int) content.getSize())] = (juce::uint8) random.nextInt (256);
        else
            content.setSize ((size_t) random.nextInt ((int) content.getSize()));
        ASSERT_TRUE (file.replaceWithData (content.getData(), content.getSize()));
        const auto label = "round " + juce::String (round) + ": " + content.toString();

        processor.loadUserPreset ("Fuzz");

        // Parses the file itself, so the expectation rests on the same bytes that the processor
        // was given.
        if (rootIsTheStateType (juce::parseXML (file).get()))
            ++accepted;
        else
            ASSERT_TRUE (snapshotOf (processor) == before) << label;

        expectSaneParameters (processor, label);
    }

    EXPECT_GT (accepted, 0);
    EXPECT_LT (accepted, rounds);
}
} // namespace
