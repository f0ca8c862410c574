/*
 * Checks the geometry and the row list of the preset panel's card for a face 860 wide and 981
 * high, without creating a component. The layout is computed from the factory names, a list of
 * user names and the preset box's bounds, and the tests read back the card, the rows and the
 * dividers. The first group follows the split into columns as the number of user presets grows,
 * the second the kinds and captions of the rows, and the third how the widest caption sets the
 * width that all columns share.
 */
#include "editor/Fonts.h"
#include "editor/presets/PresetPanelLayout.h"
#include "processor/FactoryPresets.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using Kind = pellux::PresetRow::Kind;

const juce::Rectangle<int> presetBoxBounds { 226, 19, 262, 40 };

juce::StringArray userNames (int count, const juce::String& stem = "Pad ")
{
    juce::StringArray names;

    for (int i = 1; i <= count; ++i)
        names.add (stem + juce::String (i));

    return names;
}

pellux::PresetPanelLayout faceLayout (const juce::StringArray& users)
{
    return pellux::layOutPresetPanel (pellux::factoryPresetNames(), users, presetBoxBounds, 860, 981);
}

// userColumns counts the columns beside the factory one. Zero means the user presets continue in
// the factory column, and firstUserColumnRows is then not checked.
struct ColumnCase
{
    int users;
    int userColumns;
    int firstUserColumnRows;
    int userRowHeight;
    int cardHeight;
    int cardY;
};

// Lets GoogleTest name the case in a failure message instead of dumping the struct's bytes.
std::ostream& operator<< (std::ostream& out, const ColumnCase& c)
{
    return out << c.users << " user presets";
}

class PanelColumns : public testing::TestWithParam<ColumnCase>
{
};

TEST_P (PanelColumns, SplitTheUserPresetsIntoColumnsThatFitTheFace)
{
    const auto& c = GetParam();
    const auto layout = faceLayout (userNames (c.users));
    const auto& rows = layout.rows;
    const auto card = layout.panelBounds;

    EXPECT_EQ (card.getHeight(), c.cardHeight);
    EXPECT_EQ (card.getY(), c.cardY);

    // Columns: distinct row x positions, one divider between each pair.
    juce::SortedSet<int> columnXs;
    // The set sorts and drops duplicates, so index 0 is the leftmost column, which holds the
    // factory rows, and index 1 the first user column.
    for (const auto& row : rows)
        columnXs.add (row.bounds.getX());

    const auto columns = c.userColumns == 0 ? 1 : c.userColumns + 1;
    // Fatal, because the checks below index columnXs by column number.
    ASSERT_EQ (columnXs.size(), columns);
    EXPECT_EQ (layout.dividers.size(), columns - 1);

    const auto columnWidth = rows[0].bounds.getWidth();
    const auto stride = columnWidth + 10;
    // At least the usual 240 where that fits, and never a card running past the face's edges.
    EXPECT_GE (columnWidth, juce::jmin (240, (860 - 24 - 6) / columns - 10));
    EXPECT_LE (columnWidth, columns == 1 ? 340 : 280);
    // The sum is 8 of margin on either side plus a gap of 10 between columns: n * width + (n - 1)
    // * 10 + 16 equals n * (width + 10) + 6.
    EXPECT_EQ (card.getWidth(), columns * stride + 6);
    EXPECT_GE (card.getX(), 12);
    EXPECT_LE (card.getRight(), 860 - 12);

    for (int column = 0; column < columns; ++column)
    {
        EXPECT_EQ (columnXs[column], card.getX() + 8 + column * stride);
        if (column > 0)
        {
            // Five to the left of a column is the middle of the gap of 10.
            EXPECT_EQ (layout.dividers[column - 1], columnXs[column] - 5);
        }
    }

    // Centred under the preset box when the card fits, else held 12 in from the left edge.
    const auto centred = 262 / 2 + 226 - card.getWidth() / 2;
    // The box's centre is at 226 + 131 = 357. Four columns of 197 make a card 4 * 207 + 6 = 834
    // wide, whose centred x would be 357 - 417 = -60, so it is held at 12.
    EXPECT_EQ (card.getX(), centred < 12 ? 12 : juce::jmin (centred, 860 - card.getWidth() - 12));

    // Every column starts 9 below the card's top and stacks its rows without gaps.
    for (const auto x : columnXs)
    {
        auto y = card.getY() + 9;
        for (const auto& row : rows)
        {
            // Rows of all columns share one list, so the other columns' rows are skipped and y
            // adds up only this column's heights.
            if (row.bounds.getX() != x)
                continue;
            EXPECT_EQ (row.bounds.getY(), y);
            EXPECT_EQ (row.bounds.getWidth(), columnWidth);
            y += row.bounds.getHeight();
        }
        // Less than or equal, since a column shorter than the tallest one leaves more room below
        // it.
        EXPECT_LE (y + 9, card.getBottom());
    }

    // Every user preset has one row, in order.
    juce::StringArray listed;
    int firstColumnRows = 0;
    for (const auto& row : rows)
    {
        if (row.kind != Kind::user)
            continue;
        listed.add (row.name);
        EXPECT_EQ (row.caption, row.name.toUpperCase());
        EXPECT_EQ (row.bounds.getHeight(), c.userRowHeight);
        EXPECT_EQ (row.factoryIndex, -1);
        // Counts user rows only; the heading on top of the column was skipped above.
        if (columns > 1 && row.bounds.getX() == columnXs[1])
            ++firstColumnRows;
    }
    EXPECT_EQ (listed, userNames (c.users));
    if (columns > 1)
    {
        EXPECT_EQ (firstColumnRows, c.firstUserColumnRows);
    }
}

// Heights add 9 above and below the rows. Fifteen user presets in one column give 14 * 30 + 9 for
// the factory part, 9 + 22 for the rule and heading, 15 * 30 and 18, in total 928. A sixteenth
// would need 958, more than 981 - 24 = 957, so the user presets move to their own column of 22 +
// 480 + 18 = 520. With 100 presets in three columns, 34 rows at 30 would be too tall, and at 26
// they give 22 + 884 + 18 = 924.
INSTANTIATE_TEST_SUITE_P (Face, PanelColumns,
                          testing::Values (ColumnCase { 0, 0, 0, 30, 447, 67 }, ColumnCase { 15, 0, 0, 30, 928, 41 },
                                           ColumnCase { 16, 1, 16, 30, 520, 67 }, ColumnCase { 30, 1, 30, 30, 940, 29 },
                                           ColumnCase { 31, 2, 16, 30, 520, 67 }, ColumnCase { 61, 3, 21, 30, 670, 67 },
                                           ColumnCase { 100, 3, 34, 26, 924, 45 }, ColumnCase { 127, 3, 43, 22, 986, 12 }));

TEST (PanelRows, TheFactoryColumnListsInitThenARuleThenTheThirteenPresets)
{
    const auto layout = faceLayout ({});
    const auto& rows = layout.rows;
    const auto factory = pellux::factoryPresetNames();
    // Init, the rule and thirteen presets make 15 rows. The rule takes a row of its own, which is
    // why factory preset i is found at row i + 1 below.
    ASSERT_EQ (rows.size(), 15);

    EXPECT_EQ (rows[0].kind, Kind::factory);
    EXPECT_EQ (rows[0].factoryIndex, 0);
    EXPECT_EQ (rows[0].name, "Init");
    EXPECT_EQ (rows[0].caption, juce::String::fromUTF8 (u8"INIT  ·  FACTORY RESET"));
    EXPECT_EQ (rows[0].bounds.getHeight(), 30);
    EXPECT_EQ (rows[1].kind, Kind::separator);
    EXPECT_EQ (rows[1].bounds.getHeight(), 9);

    for (int i = 1; i <= 13; ++i)
    {
        EXPECT_EQ (rows[i + 1].kind, Kind::factory);
        EXPECT_EQ (rows[i + 1].factoryIndex, i);
        EXPECT_EQ (rows[i + 1].name, factory[i]);
        EXPECT_EQ (rows[i + 1].caption, factory[i].toUpperCase());
    }
}

TEST (PanelRows, OneColumnPutsARuleAndTheUserHeadingAboveTheUserPresets)
{
    const auto rows = faceLayout ({ "Mine" }).rows;
    ASSERT_EQ (rows.size(), 18);
    EXPECT_EQ (rows[15].kind, Kind::separator);
    EXPECT_EQ (rows[16].kind, Kind::header);
    EXPECT_EQ (rows[16].caption, "USER");
    EXPECT_EQ (rows[16].bounds.getHeight(), 22);
    EXPECT_EQ (rows[17].caption, "MINE");
}

// The factory column adds no heading, so three entries mean three user columns. The later two
// still get a heading row, with an empty caption.
TEST (PanelRows, SplitColumnsEachStartWithAHeadingOnlyTheFirstCaptioned)
{
    juce::StringArray headings;
    for (const auto& row : faceLayout (userNames (61)).rows)
        if (row.kind == Kind::header)
            headings.add (row.caption);

    EXPECT_EQ (headings, juce::StringArray ({ "USER", "", "" }));
}

struct WidthCase
{
    int users;
    const char* name;
    int limit;
};

class PanelWidth : public testing::TestWithParam<WidthCase>
{
};

// Columns take the widest caption with room for the dot and the trash icon, up to a limit.
TEST_P (PanelWidth, ALongNameWidensTheColumnsUpToTheLimit)
{
    // One fewer generated name, so that users counts the long one too.
    auto users = userNames (GetParam().users - 1);
    users.add (GetParam().name);
    const auto layout = faceLayout (users);
    const auto width = layout.rows[0].bounds.getWidth();
    const auto font = pellux::sansFont (12.5f, juce::Font::bold);
    const auto caption = juce::String (GetParam().name).toUpperCase();
    // A lower bound that leaves out the extra room per character, so below the limit the width may
    // be larger than this but not smaller.
    const auto wanted = font.getStringWidthFloat (caption) + 70.0f;

    if (wanted > (float) GetParam().limit)
        EXPECT_EQ (width, GetParam().limit);
    else
        EXPECT_GE ((float) width, wanted);

    for (const auto& row : layout.rows)
        EXPECT_EQ (row.bounds.getWidth(), width);
}

// In the last row the face sets the limit: 70 presets need three user columns, four in all, and
// (860 - 24 - 6) / 4 is 207 in whole numbers, less the gap of 10 gives 197.
INSTANTIATE_TEST_SUITE_P (Table, PanelWidth,
                          testing::Values (WidthCase { 1, "A rather long preset name for one column", 340 },
                                           WidthCase { 20, "A rather long preset name for two columns", 280 },
                                           WidthCase { 1, "Medium length name", 340 },
                                           WidthCase { 70, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", 197 }));

// Each character of the widest caption adds 1.2 to its measured width, 70 more leave room for the
// current-row dot and the trash icon.
TEST (PanelWidth, TheWidestCaptionSetsTheWidthWithRoomPerCharacter)
{
    const juce::String caption ("MIDNIGHT CATHEDRAL SWELL");
    const auto font = pellux::sansFont (12.5f, juce::Font::bold);
    // For these 24 characters the extra room is 1.2 * 24 = 28.8. Rounding up keeps a fraction of a
    // unit from cutting into the caption.
    const auto expected = (int) std::ceil (font.getStringWidthFloat (caption) + 1.2f * (float) caption.length() + 70.0f);
    // These two checks keep the test meaningful: at the limit, or below the widest factory
    // caption, the width would not come from this name.
    ASSERT_LT (expected, 340);
    ASSERT_GT (expected, faceLayout ({}).rows[0].bounds.getWidth()) << "wider than every factory caption";

    EXPECT_EQ (faceLayout ({ "Midnight Cathedral Swell" }).rows[0].bounds.getWidth(), expected);
}

// Comparing with an empty user list avoids writing down a width that depends on the font.
TEST (PanelWidth, AShortNameLeavesTheWidthToTheFactoryCaptions)
{
    EXPECT_EQ (faceLayout ({ "A" }).rows[0].bounds.getWidth(), faceLayout ({}).rows[0].bounds.getWidth());
}
} // namespace
