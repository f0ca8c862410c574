/*
 * Plays presses and moves into an open preset panel and checks what reaches the processor, the
 * preset box and the files on disk. Points come from the panel's current rows: a test finds a row
 * by name, takes the spot of its trash icon or caption, and sends the mouse there. Deleting takes
 * two presses on the same trash icon, the first arming the row, so most tests here turn on which
 * row is armed. Row indices hold only until the panel is refilled, after which a name has to be
 * looked up again.
 */
#include "tests/MouseEvents.h"
#include "FaceFixture.h"

namespace
{
using namespace pellux::test;
using Kind = pellux::PresetRow::Kind;

struct OpenPanel : PresetBrowsingFixture
{
    void SetUp() override
    {
        // Has to run first: it empties the preset folder, which would otherwise remove the files
        // saved next.
        PresetBrowsingFixture::SetUp();
        addUserPresets ({ "Alpha", "Beta", "Gamma" });
        // Saving the user presets ends with a reset to Init, so the current preset is loaded after
        // it. The tests expect this direct load to leave nothing to undo.
        processor.loadFactoryPreset (4);
        browsing.refreshPresetBox();
        // The centre of the 262 by 40 box; the panel is opened by a real press, so the way from
        // box to panel is covered too.
        pressAt (presetBox, 131.0f, 20.0f);
        ASSERT_TRUE (presetPanel.isVisible());
    }

    void press (juce::Point<float> p) { pressAt (presetPanel, p.x, p.y); }
    // The namespace has to be spelled out, since inside the struct this member hides the free
    // function of the same name.
    void moveTo (juce::Point<float> p) { pellux::test::moveTo (presetPanel, p.x, p.y); }
};

TEST_F (OpenPanel, TheFirstPressOnTheTrashArmsTheSecondDeletesAndThePanelStaysOpen)
{
    const auto beta = rowNamed ("Beta");
    ASSERT_GE (beta, 0);
    moveTo (trashOf (beta));
    EXPECT_TRUE (presetPanel.isHoverOnTrash());

    press (trashOf (beta));
    EXPECT_EQ (presetPanel.getArmedRow(), beta);
    EXPECT_TRUE (folder.getChildFile ("Beta.xml").existsAsFile());

    // No move between the two presses, so the row is still armed for this one.
    press (trashOf (beta));
    EXPECT_FALSE (folder.getChildFile ("Beta.xml").exists());
    EXPECT_TRUE (presetPanel.isVisible());
    // The row list is now a shorter one, so an armed index left over from before would point at
    // another preset.
    EXPECT_EQ (presetPanel.getArmedRow(), -1);
    EXPECT_EQ (rowNamed ("Beta"), -1);
    EXPECT_GE (rowNamed ("Alpha"), 0);
    EXPECT_GE (rowNamed ("Gamma"), 0);

    // The box, the current preset and the history are left alone.
    EXPECT_EQ (processor.getPresetName(), "Helicopter");
    EXPECT_EQ (presetBox.getText(), "Helicopter");
    EXPECT_FALSE (processor.canUndo());
}

struct DisarmingMove
{
    const char* description;
    // A function, because the table is built before a fixture exists and the point depends on rows
    // that are only there once SetUp has run.
    std::function<juce::Point<float> (const OpenPanel&)> to;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base next to the one from OpenPanel.
class Disarm : public OpenPanel, public testing::WithParamInterface<DisarmingMove>
{
};

TEST_P (Disarm, MovingOffTheArmedRowDisarmsItAndTheNextTrashPressArmsAgain)
{
    const auto beta = rowNamed ("Beta");
    press (trashOf (beta));
    ASSERT_EQ (presetPanel.getArmedRow(), beta);

    moveTo (GetParam().to (*this));
    EXPECT_EQ (presetPanel.getArmedRow(), -1);

    moveTo (trashOf (beta));
    EXPECT_EQ (presetPanel.getArmedRow(), -1) << "coming back does not re-arm";
    press (trashOf (beta));
    EXPECT_EQ (presetPanel.getArmedRow(), beta);
    EXPECT_TRUE (folder.getChildFile ("Beta.xml").existsAsFile()) << "a disarmed row is armed again, not deleted";
}

// The last point lies below the card: three user presets in one column make it 447 + 31 + 90 = 568
// high from y 67, so it ends at 635. The description doubles as the test's name, where spaces are
// not allowed, hence the underscores.
INSTANTIATE_TEST_SUITE_P (Table, Disarm,
                          testing::Values (DisarmingMove { "another user row", [] (const OpenPanel& p) { return p.trashOf (p.rowNamed ("Alpha")); } },
                                           DisarmingMove { "a factory row", [] (const OpenPanel& p) { return p.captionOf (3); } },
                                           DisarmingMove { "off the rows", [] (const OpenPanel&) { return juce::Point<float> (5.0f, 900.0f); } }),
                          [] (const auto& test) { return juce::String (test.param.description).replaceCharacter (' ', '_').toStdString(); });

TEST_F (OpenPanel, StayingOnTheArmedRowKeepsItArmedAndLeavingTheComponentDisarms)
{
    const auto beta = rowNamed ("Beta");
    press (trashOf (beta));
    // From the trash to the caption of the same row: the hover leaves the icon, but arming belongs
    // to the whole row.
    moveTo (captionOf (beta));
    EXPECT_EQ (presetPanel.getArmedRow(), beta);
    EXPECT_FALSE (presetPanel.isHoverOnTrash());

    // Called directly, as no real pointer is there to leave the component.
    presetPanel.mouseExit (mouseAt (presetPanel, { -1.0f, -1.0f }));
    EXPECT_EQ (presetPanel.getArmedRow(), -1);
    EXPECT_EQ (presetPanel.getHoverRow(), -1);
}

TEST_F (OpenPanel, APressOnTheArmedRowsCaptionLoadsThatPresetAndCloses)
{
    const auto beta = rowNamed ("Beta");
    press (trashOf (beta));
    press (captionOf (beta));

    EXPECT_FALSE (presetPanel.isVisible());
    EXPECT_TRUE (folder.getChildFile ("Beta.xml").existsAsFile());
    EXPECT_EQ (processor.getPresetName(), "Beta");
    EXPECT_EQ (presetBox.getText(), "Beta");
    // The anchor counts the 13 factory presets without Init as 0 to 12 and the user presets after
    // them, so Alpha is 13, Beta 14 and Gamma 15.
    EXPECT_EQ (processor.getStepAnchorIndex(), 14);
    EXPECT_TRUE (processor.canUndo());
}

struct FactoryPick
{
    int factoryIndex;
    const char* loaded;
    int anchorAfter; // the anchor set before the pick is Gamma, at 15
};

class PickFactory : public OpenPanel, public testing::WithParamInterface<FactoryPick>
{
};

TEST_P (PickFactory, LoadsClosesAndAnchorsEveryRowButInit)
{
    // Starts from an anchor that no factory pick gives, so the Init case can show that it is left
    // at 15, while factory preset 3 moves it to 2.
    processor.setStepAnchorName ("Gamma");
    const auto& rows = presetPanel.getRows();
    int row = 0;
    // The kind is compared as well as the index, so only factory rows can match. The rule after
    // Init shifts the rest by one: factory preset 3 is row 4.
    while (rows[row].kind != Kind::factory || rows[row].factoryIndex != GetParam().factoryIndex)
        ++row;

    press (captionOf (row));

    EXPECT_FALSE (presetPanel.isVisible());
    EXPECT_EQ (processor.getPresetName(), GetParam().loaded);
    EXPECT_EQ (presetBox.getText(), GetParam().loaded);
    EXPECT_EQ (processor.getStepAnchorIndex(), GetParam().anchorAfter);
    // One undo is enough to return to the preset from SetUp, for Init as for the others.
    processor.undo();
    EXPECT_EQ (processor.getPresetName(), "Helicopter");
}

INSTANTIATE_TEST_SUITE_P (Table, PickFactory,
                          testing::Values (FactoryPick { 0, "Init", 15 }, FactoryPick { 3, "Classic Tremolo", 2 },
                                           FactoryPick { 13, "Wide Swirl", 12 }));

TEST_F (OpenPanel, PressesOnHeadingsRulesAndMarginsDoNothingAndOutsideTheCardCloses)
{
    // Compared at the very end, so it covers the presses inside the card and the closing one
    // alike.
    const auto before = saveState (processor);
    const auto& rows = presetPanel.getRows();
    const auto card = presetPanel.getPanelBounds();

    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].kind == Kind::header || rows[i].kind == Kind::separator)
            press (captionOf (i));

    // Both points are inside the card but clear of its rows, which start 8 in from the left and 9
    // down from the top.
    pressAt (presetPanel, (float) card.getX() + 3.0f, (float) card.getY() + 3.0f);
    pressAt (presetPanel, (float) card.getRight() - 2.0f, (float) card.getBottom() - 2.0f);
    EXPECT_TRUE (presetPanel.isVisible());

    pressAt (presetPanel, (float) card.getRight() + 5.0f, (float) card.getY() + 20.0f);
    EXPECT_FALSE (presetPanel.isVisible());
    EXPECT_EQ (saveState (processor), before);
    EXPECT_FALSE (processor.canUndo());
}

// A delete handler that refreshes before it reads its name: the panel hands it a name that outlives
// the rows it came from.
TEST_F (OpenPanel, TheDeleteCallbackSeesItsNameAfterTheRefresh)
{
    juce::String seen;
    // Takes the place of any handler set earlier, so the second press on the trash ends up here
    // and Gamma's row is gone before the name is read.
    presetPanel.onDelete = [&] (const juce::String& name)
    {
        presetPanel.refresh (processor.getFactoryPresetNames(), { "Other" }, "Other");
        seen = name;
    };

    const auto gamma = rowNamed ("Gamma");
    press (trashOf (gamma));
    press (trashOf (gamma));
    EXPECT_EQ (seen, "Gamma");
}

TEST_F (OpenPanel, AnotherInstanceDeletingAFileLeavesThePanelsSnapshotUntilARefresh)
{
    ASSERT_TRUE (folder.getChildFile ("Alpha.xml").deleteFile());
    EXPECT_GE (rowNamed ("Alpha"), 0);

    // Deleting a file that is already gone deletes nothing and refills the panel from the folder.
    press (trashOf (rowNamed ("Alpha")));
    // Arming does not refill the panel, so the stale row is still found by name for the second
    // press.
    press (trashOf (rowNamed ("Alpha")));
    EXPECT_EQ (rowNamed ("Alpha"), -1);
    EXPECT_GE (rowNamed ("Beta"), 0);
}

// The current-row dot sits 10 in from the row's left edge; a user preset named like a factory
// preset carries it in both sections.
TEST_F (PresetBrowsingFixture, TheCurrentPresetsRowsCarryTheDot)
{
    // Uses the plain fixture rather than OpenPanel, because the user list needs a preset that
    // shares its name with factory preset 4.
    addUserPresets ({ "Helicopter", "Other" });
    processor.loadFactoryPreset (4);
    browsing.openPresetPanel();

    const auto image = presetPanel.createComponentSnapshot (presetPanel.getLocalBounds(), false);
    // Samples 12 in, two past the dot's left edge, at the row's mid height. The snapshot covers
    // the whole panel at scale 1, so row bounds serve as pixel positions. The colour is matched as
    // a range (strong red, medium green, little blue) to allow for blending.
    const auto dotAt = [&] (int row) {
        const auto bounds = presetPanel.getRows()[row].bounds;
        const auto colour = image.getPixelAt (bounds.getX() + 12, bounds.getCentreY());
        return colour.getRed() > 180 && colour.getGreen() > 80 && colour.getGreen() < 160 && colour.getBlue() < 60;
    };

    const auto& rows = presetPanel.getRows();
    int dots = 0;
    for (int i = 0; i < rows.size(); ++i)
    {
        if (rows[i].kind != Kind::factory && rows[i].kind != Kind::user)
            continue;
        EXPECT_EQ (dotAt (i), rows[i].name == "Helicopter") << rows[i].caption;
        dots += dotAt (i) ? 1 : 0;
    }
    // The loop alone would also pass if one of the two rows were absent; the count requires both
    // the factory and the user one.
    EXPECT_EQ (dots, 2);
}
} // namespace
