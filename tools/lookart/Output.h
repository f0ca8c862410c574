#pragma once

#include <juce_graphics/juce_graphics.h>

namespace lookart
{
// Writes replace whatever file is there, so a run leaves exactly what the code draws.
void writePng (const juce::Image&, const juce::File&);
void writeText (const juce::String&, const juce::File&);

} // namespace lookart
