#pragma once

#include <juce_graphics/juce_graphics.h>

namespace pellux::ScreenColours
{
// The display's own inks, the same for every look.
inline const juce::Colour lcdBackground { 0xff030a09 };
inline const juce::Colour lcdGrid { 0xff0c3229 };
inline const juce::Colour lcdDimInk { 0xff3caa96 };
inline const juce::Colour lcdTrace { 0xff5affdc };
inline const juce::Colour lcdBrightInk { 0xffbffff0 };
inline const juce::Colour lcdAmber { 0xffffaa3c };

// The classic look's frame around the glass.
inline const juce::Colour bezelBody { 0xff15181c };
inline const juce::Colour bezelEdge { 0xff2a2f36 };
} // namespace pellux::ScreenColours
