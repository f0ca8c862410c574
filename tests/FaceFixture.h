#pragma once

#include "PresetFolderFixture.h"

#include "editor/looks/ClassicResources.h"
#include "editor/looks/RoomChoice.h"
#include "editor/presets/PresetBrowsing.h"

namespace pellux::test
{
// The room chooser, the preset box, panel and save sheet on a face-sized parent, placed and wired as
// the device face does it, over the embedded room list and pictures. pictureLookups counts the room
// pictures asked for (each one is then decoded).
struct FaceParts
{
    explicit FaceParts (PelluxAudioProcessor& processor);

    juce::Component face;
    PresetBox presetBox;
    RoomBox roomBox;
    RoomList roomMenu;
    PresetPanel presetPanel;
    SaveSheet saveSheet;
    juce::var roomList;
    int pictureLookups = 0;
    RoomChoice rooms;
    PresetBrowsing browsing;
};

// FaceParts on a processor over an empty preset folder.
struct FaceFixture : PresetFolderFixture, FaceParts
{
    FaceFixture() : FaceParts (processor) {}

    // Writes user presets without leaving one of them current.
    void addUserPresets (const juce::StringArray& names);

    // The panel's row of the user preset, or -1.
    int rowNamed (const juce::String& name) const;

    // Points on a panel row: in its trash zone, and in the middle of its caption.
    juce::Point<float> trashOf (int row) const;
    juce::Point<float> captionOf (int row) const;
};

using RoomFixture = FaceFixture;
using PresetBrowsingFixture = FaceFixture;
} // namespace pellux::test
