#include "processor/engine/Crossover.h"

#include <algorithm>
#include <cmath>

namespace pellux
{
CrossoverDesign::CrossoverDesign (double sampleRate) noexcept
{
    const auto fc = std::min (800.0, 0.45 * sampleRate);
    const auto w = 6.283185307179586 * fc / sampleRate;
    const auto cosW = std::cos (w);
    const auto alpha = std::sin (w) / 1.41421356;
    const auto a0 = 1.0 + alpha;

    lowPass.b0 = (1.0 - cosW) * 0.5 / a0;
    lowPass.b1 = (1.0 - cosW) / a0;
    lowPass.b2 = lowPass.b0;
    lowPass.a1 = -2.0 * cosW / a0;
    lowPass.a2 = (1.0 - alpha) / a0;

    highPass = lowPass;
    highPass.b0 = (1.0 + cosW) * 0.5 / a0;
    highPass.b1 = -(1.0 + cosW) / a0;
    highPass.b2 = highPass.b0;
}
} // namespace pellux
