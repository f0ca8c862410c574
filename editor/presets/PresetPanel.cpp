/*
 * Shows the factory and user presets as rows in a panel and turns presses into load or delete
 * callbacks. open and refresh both rebuild the layout through populate; hit-testing and painting
 * then read the same row bounds, so they agree on where a row is. Deleting takes two presses on a
 * row's trash area: the first arms the row, the second calls onDelete. hoverRow and armedRow are
 * indices into the current rows, with -1 for none, so they must be reset whenever the rows are
 * rebuilt.
 */
#include "editor/presets/PresetPanel.h"

#include "editor/Fonts.h"
#include "editor/Palette.h"
#include "editor/presets/PresetColours.h"
#include "editor/presets/TrashIcon.h"

namespace pellux
{
namespace
{
    using Kind = PresetRow::Kind;
} // namespace

void PresetPanel::open (const juce::StringArray& factoryNames, const juce::StringArray& userNames,
                        const juce::String& currentPresetName, juce::Rectangle<int> anchor)
{
    // Kept because refresh gets no anchor and lays the panel out at the same place again.
    anchorBounds = anchor;
    hoverRow = armedRow = -1;
    hoverTrash = false;
    populate (factoryNames, userNames, currentPresetName);
    setVisible (true);
    toFront (true);
    repaint();
}

void PresetPanel::refresh (const juce::StringArray& factoryNames, const juce::StringArray& userNames,
                           const juce::String& currentPresetName)
{
    // The old indices could point at a different preset in the new rows, and a row left armed
    // would then be deleted by a single press.
    hoverRow = armedRow = -1;
    hoverTrash = false;
    populate (factoryNames, userNames, currentPresetName);
    repaint();
}

void PresetPanel::populate (const juce::StringArray& factoryNames, const juce::StringArray& userNames,
                            const juce::String& currentPresetName)
{
    currentName = currentPresetName;
    // The layout depends on this component's size, so the size has to be set before the panel is
    // opened.
    layout = layOutPresetPanel (factoryNames, userNames, anchorBounds, getWidth(), getHeight());
}

int PresetPanel::rowAt (juce::Point<int> point) const
{
    // Headers and separators count as rows here; callers check the kind where it matters.
    for (int i = 0; i < layout.rows.size(); ++i)
        if (layout.rows.getReference (i).bounds.contains (point))
            return i;

    return -1;
}

bool PresetPanel::isOnTrash (int row, float x) const
{
    // Also keeps the -1 that rowAt gives for "no row" from being used as an index below.
    if (row < 0)
        return false;

    const auto& r = layout.rows.getReference (row);
    // Only the horizontal position is tested, since the row is already known. In a user row ending
    // at 300, anything right of 271 counts, which is a wider target than the icon's 279 to 292.
    return r.kind == Kind::user && x > (float) (r.bounds.getRight() - 29);
}

void PresetPanel::mouseMove (const juce::MouseEvent& event)
{
    const auto row = rowAt (event.getPosition());
    const auto trash = isOnTrash (row, event.position.x);
    // A row stays armed only while the pointer is on it: with row 4 armed, moving to row 5 or off
    // the rows gives -1.
    const auto armed = armedRow == -1 || armedRow == row ? armedRow : -1;

    if (row == hoverRow && trash == hoverTrash && armed == armedRow)
        return;

    hoverRow = row;
    hoverTrash = trash;
    armedRow = armed;
    repaint();
}

void PresetPanel::mouseExit (const juce::MouseEvent&)
{
    hoverRow = armedRow = -1;
    hoverTrash = false;
    repaint();
}

void PresetPanel::mouseDown (const juce::MouseEvent& event)
{
    const auto index = rowAt (event.getPosition());

    if (index < 0)
    {
        // A press between the rows but inside the panel does nothing; one outside closes it.
        if (! layout.panelBounds.contains (event.getPosition()))
            setVisible (false);

        return;
    }

    // A copy: deleting refreshes the panel, which rebuilds the rows under any reference into them.
    const auto row = layout.rows[index];

    if (row.kind == Kind::user && isOnTrash (index, event.position.x))
    {
        // Pressing the trash of another row moves the arming there, so both presses must fall on
        // the same row.
        if (armedRow != index)
        {
            armedRow = index;
            repaint();
        }
        else if (onDelete)
        {
            // The panel is not hidden here, so several presets can be deleted in turn.
            onDelete (row.name);
        }
    }
    else if (row.kind == Kind::user)
    {
        // An armed row pressed left of its trash area still loads. The panel is hidden before the
        // callback runs.
        setVisible (false);

        if (onUser)
            onUser (row.name);
    }
    else if (row.kind == Kind::factory)
    {
        // Headers and separators match none of the branches, so pressing them leaves the panel
        // open.
        setVisible (false);

        if (onFactory)
            onFactory (row.factoryIndex);
    }
}

void PresetPanel::paint (juce::Graphics& g)
{
    const auto card = layout.panelBounds.toFloat();
    g.setColour (juce::Colour (0xf0141820));
    g.fillRoundedRectangle (card, 8.0f);
    g.setColour (PresetColours::outline);
    g.drawRoundedRectangle (card.reduced (0.5f), 8.0f, 1.0f);

    g.setColour (juce::Colour (0xff2a2f36));

    for (const auto x : layout.dividers)
        g.fillRect (x, layout.panelBounds.getY() + 12, 1, layout.panelBounds.getHeight() - 24);

    for (int i = 0; i < layout.rows.size(); ++i)
        paintRow (g, i);
}

void PresetPanel::paintRow (juce::Graphics& g, int index) const
{
    const auto& row = layout.rows.getReference (index);
    const auto x = row.bounds.getX(), y = row.bounds.getY(), w = row.bounds.getWidth(), h = row.bounds.getHeight();

    if (row.kind == Kind::separator)
    {
        g.setColour (Palette::accentOrange.withAlpha (0.25f));
        g.fillRect (x + 10, y + (h - 1) / 2, w - 20, 1);
        // Separators and headers return before the highlight code, so they never light up even
        // when hoverRow points at them.
        return;
    }

    if (row.kind == Kind::header)
    {
        g.setColour (Palette::labelGrey.withAlpha (0.6f));
        g.setFont (sansFont (9.5f, juce::Font::bold, 0.18f));
        g.drawText (row.caption, row.bounds, juce::Justification::centred, true);
        return;
    }

    const auto armed = row.kind == Kind::user && index == armedRow;
    const juce::Rectangle<float> highlight ((float) x + 2.0f, (float) y + 1.0f, (float) w - 4.0f, (float) h - 2.0f);

    // Arming takes precedence over hovering, so an armed row under the pointer gets the red tint.
    if (armed || index == hoverRow)
    {
        g.setColour (armed ? juce::Colour (0x33ff6b6b) : Palette::accentOrange.withAlpha (0.14f));
        g.fillRoundedRectangle (highlight, 5.0f);
    }

    g.setFont (sansFont (12.5f, juce::Font::bold, 0.06f));
    const auto middle = (float) y + (float) h * 0.5f;

    if (armed)
    {
        g.setColour (PresetColours::warning);
        g.drawText ("DELETE?", row.bounds, juce::Justification::centred, true);
    }
    else
    {
        // Compares the preset's name, not the caption, which is what gets drawn.
        const auto current = row.name == currentName;
        g.setColour (current ? PresetColours::textLit : PresetColours::text);
        g.drawText (row.caption, row.bounds, juce::Justification::centred, true);

        if (current)
        {
            g.setColour (Palette::accentOrange);
            g.fillEllipse ((float) x + 10.0f, middle - 2.5f, 5.0f, 5.0f);
        }
    }

    // The icon appears only on the user row that is hovered or armed, although the trash area is
    // active on each user row.
    if (row.kind == Kind::user && (armed || index == hoverRow))
    {
        g.setColour (armed ? PresetColours::warning : hoverTrash ? PresetColours::textLit : Palette::accentOrange.withAlpha (0.75f));
        // Half of the 13-pixel icon is 6.5, which centres it on the row's middle; it ends 8 pixels
        // before the right edge.
        drawTrashIcon (g, { (float) (x + w - 21), middle - 6.5f, 13.0f, 13.0f });
    }
}
} // namespace pellux
