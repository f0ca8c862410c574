#pragma once

#include <juce_graphics/juce_graphics.h>

namespace pellux
{
/** The editor's texts are in the framework's default sans-serif typeface (the screen's values in the
    default monospaced one), at a height, a style (juce::Font::plain, bold, ...) and an extra kerning
    given as a fraction of the height. One place builds them, so the typefaces stay the same everywhere. */
juce::Font sansFont (float height, int styleFlags = juce::Font::plain, float extraKerning = 0.0f);
juce::Font monoFont (float height, int styleFlags = juce::Font::plain);
} // namespace pellux
