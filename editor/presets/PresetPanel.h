#pragma once

#include "editor/presets/PresetPanelLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace pellux
{
/** The overlay that lists INIT, the factory presets and the user presets on a card under the preset
    box. A click loads a preset; a user preset is deleted by two presses on its trash icon, the first
    arming the row ("DELETE?"), which any move to another row disarms. It covers its whole parent, so
    while open it takes every press, and a press outside the card closes it. */
class PresetPanel : public juce::Component
{
public:
    std::function<void (int factoryIndex)> onFactory;
    std::function<void (const juce::String& name)> onUser, onDelete;

    /** Lays the rows out for these names under anchor (parent coordinates) and shows the card raised. */
    void open (const juce::StringArray& factoryNames, const juce::StringArray& userNames,
               const juce::String& currentPresetName, juce::Rectangle<int> anchor);

    /** Lays the rows out again at the same anchor, disarmed, staying as shown. */
    void refresh (const juce::StringArray& factoryNames, const juce::StringArray& userNames,
                  const juce::String& currentPresetName);

    /** The first row whose bounds hold the point, or -1. */
    int rowAt (juce::Point<int> point) const;

    const juce::Array<PresetRow>& getRows() const noexcept { return layout.rows; }
    const juce::Array<int>& getDividers() const noexcept { return layout.dividers; }
    juce::Rectangle<int> getPanelBounds() const noexcept { return layout.panelBounds; }
    int getHoverRow() const noexcept { return hoverRow; }
    int getArmedRow() const noexcept { return armedRow; }
    bool isHoverOnTrash() const noexcept { return hoverTrash; }

    void mouseMove (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;

private:
    void populate (const juce::StringArray& factoryNames, const juce::StringArray& userNames,
                   const juce::String& currentPresetName);
    bool isOnTrash (int row, float x) const;
    void paintRow (juce::Graphics& g, int index) const;

    PresetPanelLayout layout;
    juce::Rectangle<int> anchorBounds;
    juce::String currentName;
    int hoverRow = -1, armedRow = -1;
    bool hoverTrash = false;
};
} // namespace pellux
