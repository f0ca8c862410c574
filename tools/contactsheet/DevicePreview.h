#pragma once

#include "editor/looks/LookStore.h"

namespace pellux::contactsheet
{
/** Draws a look's device assembled from its art, with every control where the look places it, fitted
    into area. Placement follows the layout roughly, in the art's own pixels: close enough to see art
    and layout disagree, not the editor's exact bounds. */
void drawDevicePreview (juce::Graphics& g, LookStore& store, int lookIndex, juce::Rectangle<float> area);
} // namespace pellux::contactsheet
