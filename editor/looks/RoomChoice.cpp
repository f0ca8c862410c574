/*
 * Keeps the shown room, the room box's label and the stored state in step. Arrow clicks and menu
 * picks go through selectRoom with persist on, while syncRoomFromState goes the other way and
 * leaves the state as it was. Both end in the same index check, so a picture is decoded only when
 * the room changes.
 */
#include "editor/looks/RoomChoice.h"

#include "editor/looks/VarAccess.h"
#include "processor/PelluxAudioProcessor.h"
#include "processor/StateKeys.h"

#include <utility>

namespace pellux
{
namespace
{
    const juce::Identifier fileKey { "file" }, labelKey { "label" }, resKey { "res" };
} // namespace

RoomChoice::RoomChoice (PelluxAudioProcessor& processorToUse, const juce::var& rooms, RoomBox& box, RoomList& menu,
                        juce::Component& repaintTarget, ResourceLookup pictures)
    : processor (processorToUse), roomList (rooms), roomBox (box), roomMenu (menu), face (repaintTarget),
      lookup (std::move (pictures))
{
}

int RoomChoice::roomCount() const
{
    return roomList.isArray() ? roomList.size() : 0;
}

void RoomChoice::selectRoom (int index, bool persist)
{
    const auto n = roomCount();

    if (n == 0)
        return;

    // The remainder keeps the sign of index, hence the added n: with 5 rooms, -1 gives (5 - 1) % 5
    // = 4, and 5 gives 0.
    const auto i = (n + index % n) % n;
    const auto& room = elementAt (roomList, i);

    // Stored even when the room is already shown: a pick of the current row confirms it.
    if (persist)
        processor.setStateProperty (StateKeys::room, textOf (room, fileKey));

    if (i == shownIndex)
        return;

    shownIndex = i;
    shownImage = {}; // let the old picture go before the next one is decoded
    shownImage = decodeImage (lookup (textOf (room, resKey)));
    roomBox.setName (textOf (room, labelKey));
    face.repaint();
}

void RoomChoice::syncRoomFromState()
{
    const auto id = processor.getStateProperty (StateKeys::room).toString();
    auto index = 0;

    // An empty id skips the search and an unknown one finds nothing; both leave room 0. If two
    // rooms share a "file", the first wins.
    for (int i = 0; id.isNotEmpty() && i < roomCount(); ++i)
    {
        if (textOf (elementAt (roomList, i), fileKey) == id)
        {
            index = i;
            break;
        }
    }

    // shownIndex starts at -1, so the first sync loads a picture even for room 0.
    if (index != shownIndex)
        selectRoom (index, false);
}

juce::StringArray RoomChoice::roomLabels() const
{
    juce::StringArray labels;

    for (int i = 0; i < roomCount(); ++i)
        labels.add (textOf (elementAt (roomList, i), labelKey));

    return labels;
}

void RoomChoice::openMenu()
{
    roomMenu.open (roomLabels(), shownIndex, roomBox.getBounds());
}

void RoomChoice::installCallbacks()
{
    roomBox.onPrevious = [this] { selectRoom (shownIndex - 1, true); };
    roomBox.onNext = [this] { selectRoom (shownIndex + 1, true); };
    roomBox.onOpen = [this] { openMenu(); };
    roomMenu.onPick = [this] (int row)
    {
        selectRoom (row, true);
        // The list does not close itself on a pick, so it is hidden here, also when the current
        // row was picked.
        roomMenu.setVisible (false);
    };
}
} // namespace pellux
