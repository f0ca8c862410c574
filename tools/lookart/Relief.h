#pragma once

#include "Style.h"

namespace lookart
{
// Depth cues shared by every painter: soft shadows, bevelled edges, recesses and print.

void softShadow (juce::Graphics&, const juce::Path&, float radius, juce::Point<float> offset, float alpha);

// A shadow cast inside a region by its upper rim, as in a hole or a recess.
void innerShadow (juce::Graphics&, const juce::Path&, float radius, float drop, float alpha);

// A raised edge: light along the top, shade along the bottom, inside the outline.
void bevel (juce::Graphics&, const juce::Path&, float width, float strength);

// A thin light edge all round the inside of an outline, brightest on top: what keeps a dark part
// apart from a dark ground.
void rimLight (juce::Graphics&, const juce::Path&, float width, float strength, Colour light);

// A metal band stroked along a path, lit from above.
void metalStroke (juce::Graphics&, const juce::Path&, float width, Colour metal);

// A cup sunk into the panel, shaded from its rim.
void recess (juce::Graphics&, const juce::Path&, Colour floor, float pxPerUnit);

// Labels printed on the panel, with a faint lip of light below each letter.
void print (juce::Graphics&, const juce::String&, juce::Rectangle<float>, float height, Colour ink, bool serif,
            juce::Justification = juce::Justification::centred);

juce::Font labelFont (float height, bool serif);

} // namespace lookart
