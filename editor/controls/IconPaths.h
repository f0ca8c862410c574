#pragma once

#include <juce_graphics/juce_graphics.h>

namespace pellux
{
/** The header icons in a 24 x 24 box, to be stroked: 0 power, 1 save, 2 undo, 3 redo; any other
    number gives an empty path. */
juce::Path iconPath (int icon);
} // namespace pellux
