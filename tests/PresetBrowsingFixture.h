#pragma once

#include "PresetFolderFixture.h"

#include "editor/presets/PresetBrowsing.h"

namespace pellux::test
{
// The preset box and panel on a face-sized parent, wired to a processor over an empty preset folder.
struct PresetBrowsingFixture : PresetFolderFixture
{
    PresetBrowsingFixture()
    {
        face.setBounds (0, 0, 860, 981);
        face.addAndMakeVisible (presetBox);
        presetBox.setBounds (226, 19, 262, 40);
        face.addChildComponent (presetPanel);
        presetPanel.setBounds (face.getLocalBounds());
        browsing.installCallbacks();
    }

    // Writes user presets without leaving one of them current.
    void addUserPresets (const juce::StringArray& names)
    {
        for (const auto& name : names)
            ASSERT_TRUE (processor.saveUserPreset (name));

        processor.resetToInit();
    }

    int rowNamed (const juce::String& name) const
    {
        const auto& rows = presetPanel.getRows();

        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].name == name && rows[i].kind == PresetRow::Kind::user)
                return i;

        return -1;
    }

    juce::Point<float> trashOf (int row) const
    {
        const auto bounds = presetPanel.getRows()[row].bounds;
        return { (float) bounds.getRight() - 10.0f, (float) bounds.getCentreY() };
    }

    juce::Point<float> captionOf (int row) const { return presetPanel.getRows()[row].bounds.getCentre().toFloat(); }

    juce::Component face;
    PresetBox presetBox;
    PresetPanel presetPanel;
    PresetBrowsing browsing { processor, presetBox, presetPanel, face };
};
} // namespace pellux::test
