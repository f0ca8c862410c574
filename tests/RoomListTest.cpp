/*
 * Tests the drop-down list on its own, with a parent component and a callback that records picks.
 * Opening it places a panel under an anchor, and after that presses and pointer moves are turned
 * into rows by position. A press on a row reports it but leaves the list open, a press in a margin
 * does nothing, and one outside the panel closes the list.
 */
#include "tests/MouseEvents.h"

#include "editor/looks/RoomList.h"

#include <gtest/gtest.h>

namespace
{
using namespace pellux::test;

// Three rows under a box at (14, 88, 196, 26): the panel is (14, 118, 196, 84), rows from y 124.
struct ThreeRowList : testing::Test
{
    ThreeRowList()
    {
        parent.setBounds (0, 0, 860, 981);
        // Added hidden, so the list is visible in the tests because open showed it.
        parent.addChildComponent (list);
        // The list covers the whole parent and not just its panel, so it also receives the presses
        // beside the panel that close it.
        list.setBounds (parent.getLocalBounds());
        list.onPick = [this] (int row) { picks.add (row); };
        list.open ({ "ONE", "TWO", "THREE" }, 1, { 14, 88, 196, 26 });
    }

    juce::Component parent;
    pellux::RoomList list;
    juce::Array<int> picks;
};

// A point in the list's coordinates and the row expected there, with -1 for none.
struct PointRow
{
    int x, y, row;
};

std::ostream& operator<< (std::ostream& out, const PointRow& p)
{
    return out << "(" << p.x << ", " << p.y << ")";
}

class RowAt : public ThreeRowList, public testing::WithParamInterface<PointRow>
{
};

TEST_P (RowAt, FindsTheRowOverThePanelsWholeWidthAndNoneInTheMargins)
{
    EXPECT_EQ (list.rowAt ({ GetParam().x, GetParam().y }), GetParam().row);
}

// Rows are 24 high: y 124 to 147 is row 0, 148 to 171 row 1 and 172 to 195 row 2. The 6 pixels
// above and below belong to the panel but to no row. Across, 14 to 209 counts and 210 is already
// outside.
INSTANTIATE_TEST_SUITE_P (Table, RowAt,
                          testing::Values (PointRow { 100, 118, -1 }, PointRow { 100, 123, -1 }, PointRow { 100, 124, 0 },
                                           PointRow { 14, 124, 0 }, PointRow { 209, 147, 0 }, PointRow { 210, 147, -1 },
                                           PointRow { 13, 150, -1 }, PointRow { 100, 148, 1 }, PointRow { 100, 195, 2 },
                                           PointRow { 100, 196, -1 }, PointRow { 100, 201, -1 }, PointRow { 100, 202, -1 },
                                           PointRow { 100, 60, -1 }));

TEST_F (ThreeRowList, OpensUnderTheAnchorRaisedWithNoHoverRow)
{
    EXPECT_TRUE (list.isVisible());
    EXPECT_EQ (list.getPanel(), juce::Rectangle<int> (14, 118, 196, 84));
    EXPECT_EQ (list.getCurrentIndex(), 1);
    EXPECT_EQ (list.getHoverIndex(), -1);
    // The row's rectangle is 5 narrower than the panel on each side, although a point in that
    // strip still finds the row. Its top is 124 + 2 * 24 = 172.
    EXPECT_EQ (list.rowBounds (2), juce::Rectangle<int> (19, 172, 186, 24));
}

TEST_F (ThreeRowList, APressOnARowPicksItAndLeavesClosingToThePick)
{
    pressAt (list, 30.0f, 180.0f);
    EXPECT_EQ (picks, juce::Array<int> (2));
    // The callback here does not close the list, so it stays open. Whoever handles the pick has to
    // close it.
    EXPECT_TRUE (list.isVisible());
}

struct MissPress
{
    float x, y;
    bool closes;
};

std::ostream& operator<< (std::ostream& out, const MissPress& p)
{
    return out << "(" << p.x << ", " << p.y << ")";
}

class PressOnNoRow : public ThreeRowList, public testing::WithParamInterface<MissPress>
{
};

// The panel's margins do nothing; anywhere outside the panel closes the list.
TEST_P (PressOnNoRow, NeverPicksAndClosesOnlyOutsideThePanel)
{
    pressAt (list, GetParam().x, GetParam().y);
    EXPECT_TRUE (picks.isEmpty());
    EXPECT_EQ (list.isVisible(), ! GetParam().closes);
}

// The edges decide: y 201 is the last line of the panel and 202 is outside, as are x 13 and x 210.
// The fraction in 123.4 must not round up into the first row at 124.
INSTANTIATE_TEST_SUITE_P (Table, PressOnNoRow,
                          testing::Values (MissPress { 100, 118, false }, MissPress { 100, 123.4f, false },
                                           MissPress { 100, 196, false }, MissPress { 200, 201, false },
                                           MissPress { 100, 100, true }, MissPress { 100, 202, true },
                                           MissPress { 13, 150, true }, MissPress { 210, 150, true },
                                           MissPress { 600, 900, true }));

TEST_F (ThreeRowList, TheHoverRowFollowsThePointerAndReopeningClearsIt)
{
    moveTo (list, 100.0f, 150.0f);
    EXPECT_EQ (list.getHoverIndex(), 1);
    moveTo (list, 100.0f, 120.0f);
    EXPECT_EQ (list.getHoverIndex(), -1);
    // Leaves a row hovered, so that reopening has something to clear.
    moveTo (list, 100.0f, 130.0f);
    EXPECT_EQ (list.getHoverIndex(), 0);

    list.open ({ "A", "B" }, 0, { 14, 88, 196, 26 });
    EXPECT_EQ (list.getHoverIndex(), -1);
    EXPECT_EQ (list.getItems(), juce::StringArray ({ "A", "B" }));
    // Two rows of 24 and two margins of 6, so the panel is measured again for the new items.
    EXPECT_EQ (list.getPanel().getHeight(), 60);
}
} // namespace
