#pragma once

#include "PresetFolderFixture.h"

#include "editor/looks/ClassicResources.h"
#include "editor/looks/RoomChoice.h"

namespace pellux::test
{
// The embedded room list and pictures behind a room box and its menu, as the Face wires them, with
// a count of the pictures looked up (each lookup is followed by a decode).
struct RoomFixture : PresetFolderFixture
{
    RoomFixture()
    {
        face.setBounds (0, 0, 860, 981);
        face.addAndMakeVisible (roomBox);
        roomBox.setBounds (14, 88, 196, 26);
        face.addChildComponent (roomMenu);
        roomMenu.setBounds (face.getLocalBounds());
        rooms.installCallbacks();
    }

    juce::var roomList = parseJson (classicResources().roomList);
    int pictureLookups = 0;
    juce::Component face;
    RoomBox roomBox;
    RoomList roomMenu;
    RoomChoice rooms { processor, roomList, roomBox, roomMenu, face, [this] (const juce::String& id) {
                          ++pictureLookups;
                          return embeddedResource (id);
                      } };
};
} // namespace pellux::test
