/*
 * Renders a LookStore's looks and rooms onto tiled PNG sheets and returns their files in the order
 * written, looks before rooms. writeSheets does the paging and passes an item's index and cell
 * rectangle to a callback. For looks the callback draws a title, a device preview and a strip of
 * art images; for rooms it draws one decoded picture. Both go through drawArtCell, which captions
 * an image with its pixel size.
 */
#include "ContactSheets.h"

#include "DevicePreview.h"
#include "editor/looks/VarAccess.h"

namespace pellux::contactsheet
{
namespace
{
// A full sheet of looks is 1980 x 1440 pixels. A full sheet of rooms is 1800 x 978, because a room
// cell is captionHeight taller than roomSide: 3 x 326.
constexpr int tileWidth = 660, tileHeight = 720, tilesPerRow = 3, tileRows = 2;
constexpr int roomSide = 300, roomsPerRow = 6, roomRows = 3;
constexpr float captionHeight = 26;

juce::Font font (float height, bool bold = false)
{
    return juce::Font (height, bold ? juce::Font::bold : juce::Font::plain);
}

// Transparent art shows over a checkerboard; a missing image shows as a red cross.
void drawArtCell (juce::Graphics& g, const juce::Image& art, juce::Rectangle<float> cell, const juce::String& caption)
{
    const auto frame = cell.withTrimmedBottom (captionHeight).reduced (2);
    g.setColour (juce::Colour (0xff3a3e45));
    g.fillRect (frame);
    g.setColour (juce::Colour (0xff4a4f57));
    // Odd rows start 8 pixels further right and x steps by 16, so the lighter squares alternate
    // with the fill beneath. The intersection cuts off squares that would run past the frame's
    // right or bottom edge.
    for (float y = frame.getY(); y < frame.getBottom(); y += 8)
        for (float x = frame.getX() + (((int) ((y - frame.getY()) / 8)) % 2) * 8; x < frame.getRight(); x += 16)
            g.fillRect (juce::Rectangle<float> (x, y, 8, 8).getIntersection (frame));

    if (art.isValid())
    {
        // Centred placement keeps the proportions but also enlarges art smaller than the frame, so
        // the caption is where the true size shows.
        g.drawImage (art, frame.reduced (2), juce::RectanglePlacement::centred);
    }
    else
    {
        g.setColour (juce::Colours::red);
        g.drawLine ({ frame.getTopLeft(), frame.getBottomRight() }, 2);
        g.drawLine ({ frame.getBottomLeft(), frame.getTopRight() }, 2);
    }

    g.setColour (juce::Colour (0xffb9b1a0));
    g.setFont (font (11));
    const auto size = art.isValid() ? juce::String (art.getWidth()) + " x " + juce::String (art.getHeight()) : juce::String ("missing");
    g.drawFittedText (caption + "\n" + size, cell.removeFromBottom (captionHeight).toNearestInt(), juce::Justification::centred, 2);
}

void drawLookTile (juce::Graphics& g, LookStore& store, int lookIndex, juce::Rectangle<float> tile)
{
    const auto& look = store.loadLook (lookIndex);
    g.setColour (juce::Colour (0xff22252b));
    g.fillRect (tile.reduced (4));

    auto area = tile.reduced (10);
    g.setColour (juce::Colours::white);
    g.setFont (font (18, true));
    g.drawText (store.lookLabel (lookIndex) + "  (" + store.lookId (lookIndex) + ")", area.removeFromTop (24),
                juce::Justification::centredLeft);

    // The strip is cut off before the preview is drawn, so the preview gets what remains: a 660 x
    // 720 tile leaves 640 x 700 inside its border, 676 high below the title and 506 above the
    // strip.
    auto strip = area.removeFromBottom (170);
    drawDevicePreview (g, store, lookIndex, area.reduced (4));

    // The order here sets the place in the strip: the first nine entries fill the upper row, the
    // other nine the lower one.
    const std::pair<const juce::Image*, const char*> parts[] = {
        { &look.knobSm, "knobSm" }, { &look.knobLg, "knobLg" }, { &look.knobAmb, "knobAmb" }, { &look.keyUp, "keyUp" },
        { &look.keyDn, "keyDn" },   { &look.fader, "fader" },   { &look.blades, "blades" },   { &look.guard, "guard" },
        { &look.shadow, "shadow" }, { &look.panU[0], "panU0" }, { &look.panU[1], "panU1" }, { &look.panU[2], "panU2" },
        { &look.panU[3], "panU3" }, { &look.panL[0], "panL0" }, { &look.panL[1], "panL1" }, { &look.panL[2], "panL2" },
        { &look.panL[3], "panL3" }, { &look.base, "base" },
    };
    const auto cellWidth = strip.getWidth() / 9;
    // After this cut, strip itself is the lower row. Each removeFromLeft below then eats into its
    // row, so cells run left to right and entry 9, panU0, starts the lower row.
    auto upper = strip.removeFromTop (strip.getHeight() / 2);

    for (size_t i = 0; i < std::size (parts); ++i)
        drawArtCell (g, *parts[i].first, (i < 9 ? upper : strip).removeFromLeft (cellWidth), parts[i].second);
}

juce::File writePng (const juce::Image& sheet, const juce::File& file)
{
    // FileOutputStream appends to an existing file, so without the delete a second run would leave
    // the old image at the front.
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat().writeImageToStream (sheet, out);
    return file;
}

// Draws count items, perSheet to a sheet, into files named prefix-1.png, prefix-2.png and so on.
template <typename DrawItem>
void writeSheets (int count, int columns, int rows, juce::Point<int> cell, const juce::File& folder, const char* prefix,
                  juce::Array<juce::File>& written, DrawItem&& drawItem)
{
    const auto perSheet = columns * rows;

    for (int first = 0, sheetNumber = 1; first < count; first += perSheet, ++sheetNumber)
    {
        const auto onSheet = juce::jmin (perSheet, count - first);
        // Rounding up trims the last sheet to the rows it uses: with 8 looks, the second sheet
        // holds 2, needs (2 + 2) / 3 = 1 row and is 720 pixels high. A count of 0 writes no sheet.
        const auto usedRows = (onSheet + columns - 1) / columns;
        juce::Image sheet (juce::Image::RGB, columns * cell.x, usedRows * cell.y, true);
        juce::Graphics g (sheet);
        g.fillAll (juce::Colour (0xff0b0d10));

        // Items fill a row before the next one starts: with 3 columns, i = 4 is column 1 of row 1,
        // at (660, 720) for looks.
        for (int i = 0; i < onSheet; ++i)
            drawItem (g, first + i, juce::Rectangle<int> ((i % columns) * cell.x, (i / columns) * cell.y, cell.x, cell.y).toFloat());

        written.add (writePng (sheet, folder.getChildFile (juce::String (prefix) + "-" + juce::String (sheetNumber) + ".png")));
    }
}
} // namespace

juce::Array<juce::File> writeContactSheets (LookStore& store, const juce::File& folder)
{
    folder.createDirectory();
    juce::Array<juce::File> written;

    // The extra one makes the indices run from 0 to lookCount() inclusive, so the store has to
    // accept lookCount() itself as a look index.
    writeSheets (store.lookCount() + 1, tilesPerRow, tileRows, { tileWidth, tileHeight }, folder, "looks", written,
                 [&store] (juce::Graphics& g, int index, juce::Rectangle<float> tile) { drawLookTile (g, store, index, tile); });

    const auto& rooms = store.roomList;
    writeSheets (rooms.size(), roomsPerRow, roomRows, { roomSide, roomSide + (int) captionHeight }, folder, "rooms", written,
                 [&rooms] (juce::Graphics& g, int index, juce::Rectangle<float> cell) {
                     const auto& room = elementAt (rooms, index);
                     const auto picture = decodeImage (embeddedResource (textOf (room, "res")));
                     drawArtCell (g, picture, cell.reduced (3),
                                  textOf (room, "label"));
                 });

    return written;
}
} // namespace pellux::contactsheet
