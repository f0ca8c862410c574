#pragma once

#include "processor/Clamp.h"
#include "processor/FastFloor.h"

#include <cmath>

namespace pellux
{
// The few maths operations that the shared shape formulas use, for one double at a time. The
// engine has the same set for two doubles side by side (processor/engine/Lanes.h), so one
// formula serves both.
struct ScalarMaths
{
    using Value = double;

    static double floor (double x) noexcept { return fastFloor (x); }
    // Sine and cosine of an angle given in turns (2 pi radians each).
    static double cosOfTurns (double turns) noexcept { return std::cos (6.283185307179586 * turns); }
    static double sinOfTurns (double turns) noexcept { return std::sin (6.283185307179586 * turns); }
    static double exp (double x) noexcept { return std::exp (x); }
    static double log1p (double x) noexcept { return std::log1p (x); }
    static double abs (double x) noexcept { return std::abs (x); }
    static double clamp (double x, double low, double high) noexcept { return clampToRange (x, low, high); }
    static double tanh (double x) noexcept { return std::tanh (x); }

    // Works out only the branch that the condition picks.
    template <typename WhenTrue, typename WhenFalse>
    static double chooseLazily (bool condition, WhenTrue&& whenTrue, WhenFalse&& whenFalse) noexcept
    {
        return condition ? whenTrue() : whenFalse();
    }

    static double select (bool condition, double whenTrue, double whenFalse) noexcept { return condition ? whenTrue : whenFalse; }
};
} // namespace pellux
