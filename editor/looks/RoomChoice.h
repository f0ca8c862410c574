#pragma once

#include "editor/looks/EmbeddedResource.h"
#include "editor/looks/RoomBox.h"
#include "editor/looks/RoomList.h"

class PelluxAudioProcessor;

namespace pellux
{
/** Which room the device stands in: follows the state's "room" (a room's "file"), shows its label in
    the room box and holds its decoded picture. Only the shown room's picture is kept, and it is decoded
    only when the room changes. Message thread only; the state is reached through the processor's
    guarded accessors, since a host may save or restore it on another thread. */
class RoomChoice
{
public:
    /** rooms is the parsed room list (anything but an array is a list of no rooms); the pictures are
        found by their "res" through pictures. repaintTarget is what shows the picture. */
    RoomChoice (PelluxAudioProcessor& processorToUse, const juce::var& rooms, RoomBox& box, RoomList& menu,
                juce::Component& repaintTarget, ResourceLookup pictures = embeddedResource);

    /** Shows the room at index, wrapped into the list both ways; persist also stores its "file". */
    void selectRoom (int index, bool persist);

    /** Shows the room that the state names (room 0 when it names none) without writing the state. */
    void syncRoomFromState();

    /** The room box's callbacks and the menu's pick. */
    void installCallbacks();

    /** Opens the menu under the room box with every room's label, the shown room marked. */
    void openMenu();

    int roomIndex() const noexcept { return shownIndex; }
    const juce::Image& roomImage() const noexcept { return shownImage; }
    juce::StringArray roomLabels() const;

private:
    int roomCount() const;

    PelluxAudioProcessor& processor;
    const juce::var roomList;
    RoomBox& roomBox;
    RoomList& roomMenu;
    juce::Component& face;
    const ResourceLookup lookup;

    int shownIndex = -1;
    juce::Image shownImage;

    JUCE_DECLARE_NON_COPYABLE (RoomChoice)
};
} // namespace pellux
