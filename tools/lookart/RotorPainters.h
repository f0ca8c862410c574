#pragma once

#include "Style.h"

namespace lookart
{
// The guard: a grille of rings and spokes, open between its wires, with the hub cap at its
// centre whose diameter is hubRatio of the art's width (the editor draws the emblem on it).
juce::Image paintGuard (const LookStyle&, int size, float hubRatio);

// The bladed rotor, square, transparent around the blades; the editor spins it about the centre.
juce::Image paintBlades (const LookStyle&, int size);

} // namespace lookart
