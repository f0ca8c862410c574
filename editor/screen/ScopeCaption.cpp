/*
 * Joins the capitalised mode name and the sync step's name, with FREE standing for step 0.
 */
#include "editor/screen/ScopeCaption.h"

#include "processor/ParameterLayout.h"

namespace pellux
{
juce::String scopeCaption (int modeIndex, int syncIndex)
{
    const auto step = syncIndex == 0 ? juce::String ("FREE") : syncStepNames[syncIndex];
    return modeNames[modeIndex].toUpperCase() + juce::String::fromUTF8 (u8"  ·  ") + step;
}
} // namespace pellux
