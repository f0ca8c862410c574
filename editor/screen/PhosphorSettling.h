#pragma once

namespace pellux
{
/** Tells when the scope's phosphor image can be left alone. Fading the image and stroking the same
    traces over it again moves every pixel monotonically toward one fixed value, where it stops once
    a frame changes nothing; from then on each further fade and stroke would leave every pixel as it
    is. Within a few dozen frames of unchanged traces that holds, so the work is skipped, exactly. */
class PhosphorSettling
{
public:
    // Everything the strokes into the image depend on, for an image of a given size.
    struct Traces
    {
        bool drawn = false;
        bool panLine = false;
        double skew = 0.0, curve = 0.0, phaseOffset = 0.0, depth = 0.0, width = 0.0;

        bool operator== (const Traces& other) const noexcept
        {
            return drawn == other.drawn && panLine == other.panLine && skew == other.skew && curve == other.curve
                   && phaseOffset == other.phaseOffset && depth == other.depth && width == other.width;
        }
    };

    /** Counts one paint with these traces; true once the image cannot change any more. */
    bool settledFor (const Traces& traces) noexcept
    {
        if (traces == lastTraces)
        {
            if (unchangedFrames < framesToSettle)
                ++unchangedFrames;
        }
        else
        {
            lastTraces = traces;
            unchangedFrames = 0;
        }

        return unchangedFrames >= framesToSettle;
    }

    /** A new image starts over. */
    void restart() noexcept { unchangedFrames = 0; }

    // A fully lit pixel fades below one step of 255 within 28 frames; the margin covers rounding.
    static constexpr int framesToSettle = 64;

private:
    Traces lastTraces;
    int unchangedFrames = 0;
};
} // namespace pellux
