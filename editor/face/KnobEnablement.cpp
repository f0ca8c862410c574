/*
 * Rounds the raw parameter floats to choice indices and derives each knob's disabled flag from
 * them, keeping no state.
 */
#include "editor/face/KnobEnablement.h"

#include <juce_core/juce_core.h>

namespace pellux
{
KnobEnablement KnobEnablement::from (float mode, float panMode, float syncStep, bool hostTempoKnown)
{
    constexpr int spin = 1, panOff = 0, freeRate = 0;
    const auto modeIndex = juce::roundToInt (mode);
    const auto panIndex = juce::roundToInt (panMode);

    KnobEnablement e;
    e.panDepthDisabled = panIndex == panOff;
    // With sync step 2 but no known host tempo, the rate knob stays enabled.
    e.rateDisabled = juce::roundToInt (syncStep) > freeRate && hostTempoKnown;
    e.waveDisabled = modeIndex == spin;
    e.smoothDisabled = modeIndex == spin;
    e.swingDisabled = modeIndex == spin && panIndex == panOff;
    return e;
}
} // namespace pellux
