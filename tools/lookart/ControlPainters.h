#pragma once

#include "Style.h"

namespace lookart
{
// The art of the controls the editor draws over the base. The editor draws every pointer
// itself, so knob art carries none; keys, caps and the fader cap keep the aspect of their
// pixel size.

juce::Image paintKnob (const KnobLook&, int size);

juce::Image paintKey (const LookStyle&, int width, int height, bool down);

// Pan cap i: 0 off, 1 auto, 2 ping-pong, 3 random; lit marks the current pan mode.
juce::Image paintPanCap (const LookStyle&, int width, int height, int index, bool lit);

juce::Image paintFaderCap (const LookStyle&, int width, int height);

} // namespace lookart
