#pragma once

namespace pellux
{
/** Which panel knobs have nothing to do in the current settings, from the raw "mode", "panmode"
    and "syncstep" values and whether the host reports a tempo. */
struct KnobEnablement
{
    bool panDepthDisabled = false; // no auto-pan
    bool rateDisabled = false;     // the host tempo sets the rate
    bool waveDisabled = false;     // Spin turns at the rate; the wave shape is not used
    bool smoothDisabled = false;
    bool swingDisabled = false;    // Spin with no auto-pan leaves swing nothing to shape

    static KnobEnablement from (float mode, float panMode, float syncStep, bool hostTempoKnown);
};
} // namespace pellux
