#pragma once

#include <juce_graphics/juce_graphics.h>

// The preset box, panel and save sheet share one dark slate scheme.
namespace pellux::PresetColours
{
inline const juce::Colour fill { 0xff161b22 };
inline const juce::Colour outline { 0xff39424e };
inline const juce::Colour text { 0xffc4ccd8 };
inline const juce::Colour textLit { 0xfff2f5fa };
inline const juce::Colour warning { 0xffff6b6b };
} // namespace pellux::PresetColours
