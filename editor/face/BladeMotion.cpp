/*
 * Turns the LFO rate into a blade speed and accumulates the angle from it.
 */
#include "editor/face/BladeMotion.h"

#include "processor/WaveShape.h"

#include <juce_core/juce_core.h>

#include <cmath>

namespace pellux
{
double BladeMotion::targetSpeed (const BladeDrive& drive)
{
    if (drive.bypassed)
        return 0.0;

    const auto step = juce::jlimit (0, (int) syncStepBeats.size() - 1, (int) drive.syncStep);
    auto rateHz = (double) drive.rateHz;

    // At 120 BPM a step of 1 beat gives 2 Hz, hence 100 degrees per second. Step 0 or an unknown
    // tempo keeps the free rate.
    if (step > 0 && drive.hostTempoKnown)
        rateHz = (double) drive.hostBpm / 60.0 / syncStepBeats[(size_t) step];

    return degreesPerSecondPerHz * rateHz;
}

void BladeMotion::advance (double dt, double target)
{
    // The exponential makes the easing independent of the frame rate.
    speed += (1.0 - std::exp (-dt / timeConstantSeconds)) * (target - speed);
    angle = std::fmod (angle + speed * dt, 360.0);
}

bool BladeMotion::movedFrom (float drawnAngle) const noexcept
{
    return std::abs ((float) angle - drawnAngle) > repaintThresholdDegrees;
}
} // namespace pellux
