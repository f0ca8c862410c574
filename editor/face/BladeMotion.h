#pragma once

namespace pellux
{
/** What the blade speed follows each frame, as the audio thread last published it. */
struct BladeDrive
{
    bool bypassed = false;
    float syncStep = 0.0f; // the raw "syncstep" value
    float rateHz = 0.0f;   // the raw "rate" value
    bool hostTempoKnown = false;
    float hostBpm = 120.0f;
};

/** The turning blades: a speed that follows the LFO rate (50 degrees per second per hertz, nothing
    while bypassed) with a 0.6 s time constant, and the angle it accumulates. Synced rates follow
    the host tempo as reported, without the engine's substitute for a tempo of 1 BPM or below. */
class BladeMotion
{
public:
    static constexpr double degreesPerSecondPerHz = 50.0;
    static constexpr double timeConstantSeconds = 0.6;
    /** Smaller movements of the drawn angle are not worth a repaint. */
    static constexpr float repaintThresholdDegrees = 0.01f;

    /** The speed the blades aim at, in degrees per second. */
    static double targetSpeed (const BladeDrive& drive);

    /** One frame of dt seconds toward target: the speed closes 1 - e^(-dt / 0.6) of its gap, then
        the angle moves on by the new speed and wraps into [0, 360). */
    void advance (double dt, double target);

    /** True when a blade drawn at drawnAngle lags the accumulated angle visibly. */
    bool movedFrom (float drawnAngle) const noexcept;

    double angle = 0.0; // degrees
    double speed = 0.0; // degrees per second
};
} // namespace pellux
