/*
 * Lays out, draws and hit-tests a list of text rows in a panel under an anchor. open sets the rows
 * and the panel; the mouse handlers and paint then work from those, with rowAt and rowBounds
 * translating between points and rows. Picking only calls onPick, so closing the list after a pick
 * is left to whoever set that callback.
 */
#include "editor/looks/RoomList.h"

#include "editor/Fonts.h"
#include "editor/Palette.h"

namespace pellux
{
void RoomList::open (const juce::StringArray& rowTexts, int currentRow, juce::Rectangle<int> anchor)
{
    items = rowTexts;
    currentIndex = currentRow;
    hoverIndex = -1;
    // Four pixels below the anchor and as wide; five rows give a height of 24 * 5 + 2 * 6 = 132.
    panel = { anchor.getX(), anchor.getBottom() + 4, anchor.getWidth(), rowHeight * items.size() + 2 * margin };

    setVisible (true);
    toFront (true);
    repaint();
}

juce::Rectangle<int> RoomList::rowBounds (int row) const
{
    return { panel.getX() + 5, panel.getY() + margin + rowHeight * row, panel.getWidth() - 10, rowHeight };
}

int RoomList::rowAt (juce::Point<int> point) const
{
    // The top margin needs its own test because integer division rounds towards zero: 3 pixels
    // into the panel, (3 - 6) / 24 would be 0 and hit the first row.
    if (! panel.contains (point) || point.y < panel.getY() + margin)
        return -1;

    const auto row = (point.y - panel.getY() - margin) / rowHeight;
    // Catches the bottom margin: with five rows, 129 pixels down gives (129 - 6) / 24 = 5, which
    // is no row.
    return row < items.size() ? row : -1;
}

void RoomList::mouseMove (const juce::MouseEvent& event)
{
    const auto row = rowAt (event.getPosition());

    // Repaints only when the pointer crosses into another row, not on each move.
    if (row == hoverIndex)
        return;

    hoverIndex = row;
    repaint();
}

void RoomList::mouseExit (const juce::MouseEvent&)
{
    if (hoverIndex == -1)
        return;

    hoverIndex = -1;
    repaint();
}

void RoomList::mouseDown (const juce::MouseEvent& event)
{
    const auto position = event.getPosition();

    if (const auto row = rowAt (position); row >= 0)
    {
        if (onPick)
            onPick (row);
    }
    else if (! panel.contains (position))
    {
        setVisible (false);
    }
}

void RoomList::paint (juce::Graphics& g)
{
    const auto p = panel.toFloat();

    g.setColour (juce::Colour (0xe60a0c10));
    g.fillRoundedRectangle (p, 10.0f);

    const juce::Rectangle<float> outline (p.getX() + 0.5f, p.getY() + 0.5f, juce::jmax (p.getWidth() - 1.0f, 0.0f),
                                          juce::jmax (p.getHeight() - 1.0f, 0.0f));
    g.setColour (juce::Colours::white.withAlpha (0.16f));
    g.drawRoundedRectangle (outline, 9.5f, 1.0f);

    g.setFont (sansFont (10.5f, juce::Font::bold, 0.12f));

    for (int i = 0; i < items.size(); ++i)
    {
        const auto row = rowBounds (i);
        const auto rowF = row.toFloat();

        if (i == hoverIndex)
        {
            g.setColour (Palette::accentOrange.withAlpha (0.16f));
            g.fillRoundedRectangle (rowF, 6.0f);
        }

        g.setColour (i == currentIndex ? juce::Colours::white : juce::Colour (0xffd9d1bf));
        g.drawText (items[i], row, juce::Justification::centred, true);

        if (i == currentIndex)
        {
            g.setColour (Palette::accentOrange);
            // The dot is 5 high, so an offset of 9.5 centres it in a 24-pixel row. A change of
            // rowHeight has to change this too.
            g.fillEllipse (rowF.getX() + 9.0f, rowF.getY() + 9.5f, 5.0f, 5.0f);
        }
    }
}
} // namespace pellux
