/*
 * Presses the preset box's arrows and calls stepPreset to check which preset loads, where the
 * anchor lands and that a step can be undone. A table case gives the user presets, the anchor and
 * the direction, which the test turns into saved presets, processor state and one press. The other
 * tests cover an anchor whose preset was deleted, a full round that passes over Init, and the
 * box's text and middle press.
 */
#include "tests/MouseEvents.h"
#include "FaceFixture.h"

namespace
{
using namespace pellux::test;

struct StepCase
{
    std::initializer_list<const char*> userPresets;
    const char* anchor; // "" for none
    int delta;
    const char* loaded;
    int anchorAfter;
};

std::ostream& operator<< (std::ostream& out, const StepCase& c)
{
    return out << "from '" << c.anchor << "' by " << c.delta << " with " << c.userPresets.size() << " user presets";
}

// An initializer_list does not own its elements, so this table must keep static lifetime:
// GoogleTest copies the cases, and the copies still point at these arrays. Positions follow
// natural order, 2 Pad 13, 10 Pad 14 and a Pad 15, whatever order the names are written in.
const StepCase stepCases[] = {
    { {}, "", 1, "Brelo Talk", 0 },
    { {}, "", -1, "Wide Swirl", 12 },
    { { "10 Pad", "2 Pad", "a Pad" }, "", -1, "a Pad", 15 },
    { { "10 Pad", "2 Pad", "a Pad" }, "", 1, "Brelo Talk", 0 },
    { { "10 Pad", "2 Pad", "a Pad" }, "Wide Swirl", 1, "2 Pad", 13 },
    { { "10 Pad", "2 Pad", "a Pad" }, "2 Pad", -1, "Wide Swirl", 12 },
    { { "10 Pad", "2 Pad", "a Pad" }, "10 Pad", 1, "a Pad", 15 },
    { { "10 Pad", "2 Pad", "a Pad" }, "a Pad", 1, "Brelo Talk", 0 },
    { {}, "Brelo Talk", -1, "Wide Swirl", 12 },
    { {}, "Helicopter", 1, "Sidechain Pump", 4 },
};

class Stepping : public PresetBrowsingFixture, public testing::WithParamInterface<StepCase>
{
};

TEST_P (Stepping, LoadsTheNeighbourOfTheAnchorWrappingAndAnchorsIt)
{
    const auto& c = GetParam();
    addUserPresets (juce::StringArray (c.userPresets.begin(), (int) c.userPresets.size()));
    processor.setStepAnchorName (c.anchor);
    setPlainValue (processor, "depth", 3.0f); // so the step has something to undo

    // 5 hits the back arrow near the left end and 255 the forward arrow near the right.
    pressAt (presetBox, c.delta < 0 ? 5.0f : 255.0f, 20.0f);

    EXPECT_EQ (processor.getPresetName(), c.loaded);
    EXPECT_EQ (presetBox.getText(), c.loaded);
    EXPECT_EQ (processor.getStepAnchorIndex(), c.anchorAfter);
    EXPECT_TRUE (processor.canUndo());
    EXPECT_FALSE (processor.isPresetDirty());

    processor.undo();
    EXPECT_EQ (plainValue (processor, "depth"), 3.0f);
}

INSTANTIATE_TEST_SUITE_P (Table, Stepping, testing::ValuesIn (stepCases));

// With the anchored preset deleted, stepping counts from the place it held.
class SteppingPastADeletedAnchor : public PresetBrowsingFixture, public testing::WithParamInterface<std::pair<int, const char*>>
{
};

TEST_P (SteppingPastADeletedAnchor, CountsFromTheAnchorsStoredPosition)
{
    addUserPresets ({ "Alpha", "Beta", "Gamma" });
    processor.setStepAnchorName ("Beta");
    ASSERT_TRUE (processor.deleteUserPreset ("Beta"));

    browsing.stepPreset (GetParam().first);
    EXPECT_EQ (processor.getPresetName(), GetParam().second);
}

// Beta held 14 in a list that now has 15 entries, so one step on wraps from 14 to 0 and one back
// is Alpha at 13; Gamma, now at 14 itself, is passed over.
INSTANTIATE_TEST_SUITE_P (Table, SteppingPastADeletedAnchor,
                          testing::Values (std::pair (1, "Brelo Talk"), std::pair (-1, "Alpha")));

TEST_F (PresetBrowsingFixture, SteppingNeverReachesInit)
{
    juce::StringArray seen;

    // There are 13 presets to step through, so the fourteenth step shows the wrap.
    for (int step = 0; step < 14; ++step)
    {
        browsing.stepPreset (1);
        seen.add (processor.getPresetName());
    }

    EXPECT_FALSE (seen.contains ("Init"));
    EXPECT_EQ (seen[0], "Brelo Talk");
    EXPECT_EQ (seen[12], "Wide Swirl");
    EXPECT_EQ (seen[13], "Brelo Talk");
}

TEST_F (PresetBrowsingFixture, TheBoxShowsTheCurrentNameAfterARefreshAndTheMiddleOpensThePanel)
{
    EXPECT_EQ (presetBox.getText(), "Init");
    processor.loadFactoryPreset (7);
    browsing.refreshPresetBox();
    EXPECT_EQ (presetBox.getText(), "Random Chops");

    pressAt (presetBox, 30.0f, 20.0f);
    EXPECT_TRUE (presetPanel.isVisible());
    // JUCE draws children in index order, so the last one is on top.
    EXPECT_EQ (face.getIndexOfChildComponent (&presetPanel), face.getNumChildComponents() - 1) << "raised to the front";
}
} // namespace
