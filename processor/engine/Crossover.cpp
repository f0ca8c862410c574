/*
 * Designs the filters of the two-band split and carries their state to and from the four-lane
 * loop. quad() copies coefficients and memories into plain arrays, and avx2::runSpin advances the
 * memories there. takeMemories() must then bring them back, or the next split() or quad() would
 * resume from stale state.
 */
#include "processor/engine/Crossover.h"

#include <algorithm>
#include <cmath>

namespace pellux
{
CrossoverDesign::CrossoverDesign (double sampleRate) noexcept
{
    // The cap keeps the corner below half the sample rate: at 1000 Hz it is 450, not 800.
    const auto fc = std::min (800.0, 0.45 * sampleRate);
    const auto w = 6.283185307179586 * fc / sampleRate;
    const auto cosW = std::cos (w);
    // The divisor is 2Q for a Butterworth Q of about 0.7071.
    const auto alpha = std::sin (w) / 1.41421356;
    const auto a0 = 1.0 + alpha;

    lowPass.b0 = (1.0 - cosW) * 0.5 / a0;
    lowPass.b1 = (1.0 - cosW) / a0;
    lowPass.b2 = lowPass.b0;
    lowPass.a1 = -2.0 * cosW / a0;
    lowPass.a2 = (1.0 - alpha) / a0;

    // The copy keeps a1 and a2, which both bands share; only the numerators differ.
    highPass = lowPass;
    highPass.b0 = (1.0 + cosW) * 0.5 / a0;
    highPass.b1 = -(1.0 + cosW) / a0;
    highPass.b2 = highPass.b0;
}

namespace
{
    void putFour (double* to, Lanes low, Lanes high) noexcept
    {
        low.store_unaligned (to);
        high.store_unaligned (to + 2);
    }

    void takeFour (const double* from, Lanes& low, Lanes& high) noexcept
    {
        low = Lanes::load_unaligned (from);
        high = Lanes::load_unaligned (from + 2);
    }
} // namespace

// Both sections of a band share their coefficients (see design).
template <>
CrossoverQuad CrossoverOf<Lanes>::quad() const noexcept
{
    CrossoverQuad quad;
    putFour (quad.b0, lowA.b0, highA.b0);
    putFour (quad.b1, lowA.b1, highA.b1);
    putFour (quad.b2, lowA.b2, highA.b2);
    putFour (quad.a1, lowA.a1, highA.a1);
    putFour (quad.a2, lowA.a2, highA.a2);
    putFour (quad.firstZ1, lowA.z1, highA.z1);
    putFour (quad.firstZ2, lowA.z2, highA.z2);
    putFour (quad.secondZ1, lowB.z1, highB.z1);
    putFour (quad.secondZ2, lowB.z2, highB.z2);
    return quad;
}

// Coefficients are not read back, since the loop changes only the memories.
template <>
void CrossoverOf<Lanes>::takeMemories (const CrossoverQuad& quad) noexcept
{
    takeFour (quad.firstZ1, lowA.z1, highA.z1);
    takeFour (quad.firstZ2, lowA.z2, highA.z2);
    takeFour (quad.secondZ1, lowB.z1, highB.z1);
    takeFour (quad.secondZ2, lowB.z2, highB.z2);
}
} // namespace pellux
