/*
 * Builds the room chooser and preset controls on a plain parent and finds the points a test clicks
 * on. Callbacks go in once the components are placed. Tests add user presets, look up a row by
 * name, then turn that row into a point on the panel.
 */
#include "FaceFixture.h"

namespace pellux::test
{
FaceParts::FaceParts (PelluxAudioProcessor& processor)
    : roomList (parseJson (classicResources().roomList)),
      rooms (processor, roomList, roomBox, roomMenu, face,
             [this] (const juce::String& id) {
                 ++pictureLookups;
                 return embeddedResource (id);
             }),
      browsing (processor, presetBox, presetPanel, saveSheet, face)
{
    face.setBounds (0, 0, 860, 981);
    face.addAndMakeVisible (presetBox);
    presetBox.setBounds (226, 19, 262, 40);
    face.addAndMakeVisible (roomBox);
    roomBox.setBounds (14, 88, 196, 26);
    face.addChildComponent (roomMenu);
    face.addChildComponent (presetPanel);
    face.addChildComponent (saveSheet);

    for (auto* overlay : std::initializer_list<juce::Component*> { &roomMenu, &presetPanel, &saveSheet })
        overlay->setBounds (face.getLocalBounds());

    rooms.installCallbacks();
    browsing.installCallbacks();
}

void FaceFixture::addUserPresets (const juce::StringArray& names)
{
    for (const auto& name : names)
        ASSERT_TRUE (processor.saveUserPreset (name));

    processor.resetToInit();
}

int FaceFixture::rowNamed (const juce::String& name) const
{
    const auto& rows = presetPanel.getRows();

    // The kind is checked as well, so a row of another kind with the same name is passed over.
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].name == name && rows[i].kind == PresetRow::Kind::user)
            return i;

    return -1;
}

// Aims 10 pixels in from the right edge: a row ending at 300 gives 290. The row must be a real
// index, so rowNamed's -1 has to be caught first.
juce::Point<float> FaceFixture::trashOf (int row) const
{
    const auto bounds = presetPanel.getRows()[row].bounds;
    return { (float) bounds.getRight() - 10.0f, (float) bounds.getCentreY() };
}

juce::Point<float> FaceFixture::captionOf (int row) const
{
    return presetPanel.getRows()[row].bounds.getCentre().toFloat();
}
} // namespace pellux::test
