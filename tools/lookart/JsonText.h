#pragma once

#include <juce_core/juce_core.h>

namespace lookart
{
// JSON text of a var tree, with every number written in its shortest form that reads back
// as the same double (the framework's writer rounds long fractions).
juce::String toJsonText (const juce::var&);

} // namespace lookart
