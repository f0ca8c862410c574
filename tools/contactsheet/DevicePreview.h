#pragma once

#include "editor/looks/LookStore.h"

namespace pellux::contactsheet
{
/** Draws a look's device assembled from its art, with every control where the editor places it,
    fitted into area: enough to see art and layout disagree. */
void drawDevicePreview (juce::Graphics& g, LookStore& store, int lookIndex, juce::Rectangle<float> area);
} // namespace pellux::contactsheet
