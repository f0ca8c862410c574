#pragma once

#include <juce_core/juce_core.h>

namespace pellux
{
/** The scope's line of text: the mode in capitals and the sync step, "FREE" when free-running.
    The step is named whenever one is chosen, whether or not the host reports a tempo. */
juce::String scopeCaption (int modeIndex, int syncIndex);
} // namespace pellux
