#pragma once

#include <juce_graphics/juce_graphics.h>

namespace pellux
{
/** One laid-out row of the preset panel. */
struct PresetRow
{
    enum class Kind
    {
        factory = 0, // INIT included
        user = 1,
        header = 2,
        separator = 3
    };

    juce::Rectangle<int> bounds;
    Kind kind = Kind::separator;
    int factoryIndex = -1; // into the factory names, 0 for INIT; -1 for every other row
    juce::String name;     // the preset the row stands for; empty for headers and separators
    juce::String caption;  // what the row shows
};

/** The preset panel's card: every row (column after column, top to bottom), the x of each line
    between two columns, and the card itself. */
struct PresetPanelLayout
{
    juce::Array<PresetRow> rows;
    juce::Array<int> dividers;
    juce::Rectangle<int> panelBounds;
};

/** Lays out INIT, the factory presets and the user presets in columns inside the panel component's
    area (areaWidth x areaHeight), under the anchor where it fits. Columns grow to their widest caption up to a
    limit; with many user presets they split into as many as three user columns of shorter rows. The
    panel does not scroll: what lies outside the area is cut off. */
PresetPanelLayout layOutPresetPanel (const juce::StringArray& factoryNames, const juce::StringArray& userNames,
                                     juce::Rectangle<int> anchor, int areaWidth, int areaHeight);
} // namespace pellux
