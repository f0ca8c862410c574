/*
 * Pins down how the processor remembers the place from which the preset arrows step. The anchor
 * has a name and a position in the step list, which holds the 13 factory presets without Init and
 * then the user presets; the name counts while it is listed, and the position stands in once it is
 * gone. The tests step through a short-lived PresetBrowsing or set the anchor directly, then read
 * back the index or the loaded name.
 */
#include "PresetFolderFixture.h"

#include "editor/presets/PresetBrowsing.h"

namespace
{
using namespace pellux::test;

using StepAnchor = PresetFolderFixture;

// What the preset box's arrows do: step from the anchor, wrap at both ends, load, move the anchor.
void step (PelluxAudioProcessor& processor, int delta)
{
    // The components are declared first so that they outlive the temporary PresetBrowsing working
    // on them. The anchor lives in the processor, so the next call carries on from it.
    juce::Component face;
    pellux::PresetBox box;
    pellux::PresetPanel panel;
    pellux::SaveSheet sheet;
    pellux::PresetBrowsing (processor, box, panel, sheet, face).stepPreset (delta);
}

TEST_F (StepAnchor, FromNoAnchorNextIsTheFirstFactoryPresetAndPreviousTheLastEntry)
{
    step (processor, 1);
    EXPECT_EQ (processor.getPresetName(), "Brelo Talk");

    PelluxAudioProcessor other;
    step (other, -1);
    EXPECT_EQ (other.getPresetName(), "Wide Swirl");
}

TEST_F (StepAnchor, StepsWrapBothWaysThroughTheUserPresets)
{
    for (const auto* name : { "10 Pad", "2 Pad", "a Pad" })
        ASSERT_TRUE (processor.saveUserPreset (name));

    // Saving sets no anchor: stepping back from none gives the last entry, a Pad at 15, where an
    // anchor on a Pad would have given 10 Pad.
    step (processor, -1);
    EXPECT_EQ (processor.getPresetName(), "a Pad");
    EXPECT_EQ (processor.getStepAnchorIndex(), 15);

    step (processor, 1);
    EXPECT_EQ (processor.getPresetName(), "Brelo Talk");
    step (processor, -1);
    EXPECT_EQ (processor.getPresetName(), "a Pad");
    step (processor, -1);
    EXPECT_EQ (processor.getPresetName(), "10 Pad");
    step (processor, -1);
    EXPECT_EQ (processor.getPresetName(), "2 Pad");
    step (processor, -1);
    EXPECT_EQ (processor.getPresetName(), "Wide Swirl");
}

TEST_F (StepAnchor, TheStepListIsTheFactoryPresetsWithoutInitThenTheUserPresets)
{
    ASSERT_TRUE (processor.saveUserPreset ("Helicopter"));
    const auto list = processor.getPresetStepList();
    ASSERT_EQ (list.size(), 14);
    EXPECT_EQ (list[0], "Brelo Talk");
    EXPECT_EQ (list[12], "Wide Swirl");
    EXPECT_EQ (list[13], "Helicopter");

    processor.setStepAnchorName ("Helicopter");
    EXPECT_EQ (processor.getStepAnchorIndex(), 3) << "a name listed twice anchors on the factory entry";
}

TEST_F (StepAnchor, WhenTheAnchoredPresetIsDeletedItsPositionStandsIn)
{
    for (const auto* name : { "Alpha", "Beta", "Gamma" })
        ASSERT_TRUE (processor.saveUserPreset (name));
    processor.setStepAnchorName ("Beta");
    ASSERT_EQ (processor.getStepAnchorIndex(), 14);

    ASSERT_TRUE (processor.deleteUserPreset ("Beta"));
    EXPECT_EQ (processor.getStepAnchorIndex(), 14);
    EXPECT_EQ (processor.getPresetStepList()[14], "Gamma");

    ASSERT_TRUE (processor.deleteUserPreset ("Gamma"));
    // Gamma had moved up to 14, Beta's old place. With it gone too, the list has 14 entries and
    // the stored 14 is cut to the last index, 13.
    EXPECT_EQ (processor.getStepAnchorIndex(), 13) << "limited to the shortened list";

    ASSERT_TRUE (processor.saveUserPreset ("Beta"));
    EXPECT_EQ (processor.getStepAnchorIndex(), 14) << "while the name is listed, its current place counts";
}

TEST_F (StepAnchor, IndexesAreLimitedToTheListAndBelowMinusOneClearTheAnchor)
{
    processor.setStepAnchorIndex (99);
    EXPECT_EQ (processor.getStepAnchorIndex(), 12);
    processor.setStepAnchorIndex (-1);
    EXPECT_EQ (processor.getStepAnchorIndex(), -1);
    processor.setStepAnchorIndex (5);
    // A name that is not in the list leaves the anchor where it was.
    processor.setStepAnchorName ("Nowhere");
    EXPECT_EQ (processor.getStepAnchorIndex(), 5);
    processor.setStepAnchorIndex (-7);
    EXPECT_EQ (processor.getStepAnchorIndex(), -1);
    EXPECT_EQ (processor.getPresetName(), "Init") << "moving the anchor loads nothing";
}
} // namespace
