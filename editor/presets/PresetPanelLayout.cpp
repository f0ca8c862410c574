/*
 * Turns the preset names into positioned rows in two passes. Names first become columns of entries
 * that know only their height, and the height available decides whether one column is enough. The
 * column width then follows from the widest caption and the room across, and only after that is
 * the card placed near the anchor and each entry given its bounds. Nothing is kept between calls,
 * so changed names, anchor or area need a new layout.
 */
#include "editor/presets/PresetPanelLayout.h"

#include "editor/Fonts.h"

#include <cmath>
#include <vector>

namespace pellux
{
namespace
{
    using Kind = PresetRow::Kind;

    struct Entry
    {
        Kind kind;
        int factoryIndex;
        juce::String name, caption;
        int height;
    };

    using Column = std::vector<Entry>;

    constexpr int presetRowHeight = 30, ruleHeight = 9, headingHeight = 22;
    constexpr int cardMargin = 12, cardPadding = 9;

    Entry rule() { return { Kind::separator, -1, {}, {}, ruleHeight }; }
    Entry heading (const juce::String& caption) { return { Kind::header, -1, {}, caption, headingHeight }; }
    // The name keeps its own case because it identifies the preset; only the caption is
    // upper-cased.
    Entry user (const juce::String& name, int height) { return { Kind::user, -1, name, name.toUpperCase(), height }; }

    int heightOf (const Column& column)
    {
        auto sum = 0;

        for (const auto& entry : column)
            sum += entry.height;

        return sum;
    }

    Column factoryEntries (const juce::StringArray& factoryNames)
    {
        // An out-of-range StringArray index reads as an empty string, so an empty list still gives
        // the INIT row, with an empty name.
        Column column { { Kind::factory, 0, factoryNames[0], juce::String::fromUTF8 (u8"INIT  ·  FACTORY RESET"), presetRowHeight },
                        rule() };

        for (int i = 1; i < factoryNames.size(); ++i)
            column.push_back ({ Kind::factory, i, factoryNames[i], factoryNames[i].toUpperCase(), presetRowHeight });

        return column;
    }

    std::vector<Column> columnsFor (const juce::StringArray& factoryNames, const juce::StringArray& userNames, int available)
    {
        const auto factory = factoryEntries (factoryNames);
        auto combined = factory;

        if (! userNames.isEmpty())
        {
            combined.push_back (rule());
            combined.push_back (heading ("USER"));

            for (const auto& name : userNames)
                combined.push_back (user (name, presetRowHeight));
        }

        if (userNames.isEmpty() || heightOf (combined) + 2 * cardPadding <= available)
            return { combined };

        // Too tall for one column: the user presets move beside the factory column, shortening their
        // rows once three columns are full.
        const auto n = userNames.size();
        // The 40 is the card's padding (2 * 9) plus the heading (22). With 957 available, 917 / 30
        // gives 30 rows a column; the floor of 1 keeps the next line from dividing by zero in a
        // tiny area.
        const auto fit = juce::jmax (1, (available - 40) / presetRowHeight);
        const auto userColumns = juce::jmin ((n + fit - 1) / fit, 3);
        const auto perColumn = (n + userColumns - 1) / userColumns;
        // 100 user presets at 30 a column would need 4 columns, get 3 of 34 and so rows of 917 /
        // 34 = 26. Rows shrink no further than 22, so a still longer list makes the card too tall.
        // Factory rows keep their full height.
        const auto rowHeight = juce::jlimit (22, presetRowHeight, (available - 40) / perColumn);

        std::vector<Column> columns { factory };

        for (int c = 0; c < userColumns; ++c)
        {
            // Later user columns get a blank heading so that their rows line up with the first
            // one's.
            Column column { heading (c == 0 ? "USER" : "") };

            for (int u = c * perColumn; u < juce::jmin ((c + 1) * perColumn, n); ++u)
                column.push_back (user (userNames[u], rowHeight));

            columns.push_back (column);
        }

        return columns;
    }

    int columnWidthFor (const std::vector<Column>& columns)
    {
        const auto font = sansFont (12.5f, juce::Font::bold);
        auto widest = 240.0f;

        for (const auto& column : columns)
            for (const auto& entry : column)
                if (entry.kind == Kind::factory || entry.kind == Kind::user)
                    widest = juce::jmax (widest, font.getStringWidthFloat (entry.caption) + 1.2f * (float) entry.caption.length() + 70.0f);

        return juce::jmin ((int) std::ceil (widest), columns.size() == 1 ? 340 : 280);
    }
} // namespace

PresetPanelLayout layOutPresetPanel (const juce::StringArray& factoryNames, const juce::StringArray& userNames,
                                     juce::Rectangle<int> anchor, int areaWidth, int areaHeight)
{
    const auto columns = columnsFor (factoryNames, userNames, areaHeight - 2 * cardMargin);
    // Three user columns beside the factory column always run past the face's right edge, two do
    // once long captions widen them: out of reach, so the columns narrow instead, and long captions
    // end in an ellipsis.
    const auto columnCount = (int) columns.size();
    // In an area 860 wide, four columns get 830 / 4 - 10 = 197 each, below the usual minimum of
    // 240.
    const auto widestFitting = (areaWidth - 2 * cardMargin - 6) / columnCount - 10;
    const auto columnWidth = juce::jmin (columnWidthFor (columns), widestFitting);
    const auto stride = columnWidth + 10;

    auto tallest = 0;

    for (const auto& column : columns)
        tallest = juce::jmax (tallest, heightOf (column));

    // Each stride ends in a 10 pixel gap; with rows starting 8 in, the extra 6 leaves 8 at the
    // right as well.
    const auto width = columnCount * stride + 6;
    const auto height = tallest + 2 * cardPadding;
    const auto centredX = anchor.getWidth() / 2 + anchor.getX() - width / 2;
    const auto x = centredX < cardMargin ? cardMargin : juce::jmin (centredX, areaWidth - width - cardMargin);
    // The top margin is applied last, so a card too tall for the area loses its bottom rows, not
    // its top ones.
    const auto y = juce::jmax (cardMargin, juce::jmin (areaHeight - height - cardMargin, anchor.getBottom() + 8));

    PresetPanelLayout layout;
    layout.panelBounds = { x, y, width, height };

    for (size_t c = 0; c < columns.size(); ++c)
    {
        const auto columnX = x + 8 + (int) c * stride;
        auto rowY = y + cardPadding;

        if (c > 0)
            layout.dividers.add (columnX - 5);

        for (const auto& entry : columns[c])
        {
            layout.rows.add ({ { columnX, rowY, columnWidth, entry.height }, entry.kind, entry.factoryIndex, entry.name, entry.caption });
            rowY += entry.height;
        }
    }

    return layout;
}
} // namespace pellux
