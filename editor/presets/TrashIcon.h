#pragma once

#include <juce_graphics/juce_graphics.h>

namespace pellux
{
/** Strokes a waste-bin outline (lid, handle, can, two ribs) filling box, in the current colour. */
void drawTrashIcon (juce::Graphics& g, juce::Rectangle<float> box);
} // namespace pellux
