/*
 * Opaque ARGB colours; being inline, each is one object shared by the files that include it.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace pellux::Palette
{
inline const juce::Colour accentOrange { 0xffe67908 };
inline const juce::Colour labelGrey { 0xff8b95a5 };
inline const juce::Colour pointerDark { 0xff40382e };
inline const juce::Colour pointerLight { 0xfff0e4d2 };
} // namespace pellux::Palette
