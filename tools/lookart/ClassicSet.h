#pragma once

#include <juce_graphics/juce_graphics.h>

namespace lookart
{
// The built-in look: its twenty-two pictures and its two placement texts. The base art is
// drawn from the placement text it ships with, so the two always agree.
void writeClassic (const juce::File& folder);

} // namespace lookart
