#pragma once

#include <xsimd/xsimd.hpp>

#include <cmath>
#include <cstddef>

namespace pellux
{
// Two doubles side by side in the SSE2 registers that every x86-64 processor has: two neighbouring
// samples of one quantity, or a left and a right value. Written against SSE2 on purpose, so a
// build for a wider instruction set still has two lanes.
using Lanes = xsimd::batch<double, xsimd::sse2>;
inline constexpr std::size_t laneCount = Lanes::size;

inline Lanes pairOf (double first, double second) noexcept { return _mm_set_pd (second, first); }

inline double firstLane (Lanes value) noexcept { return _mm_cvtsd_f64 (value); }
inline double secondLane (Lanes value) noexcept { return _mm_cvtsd_f64 (_mm_unpackhi_pd (value, value)); }

// The first lanes of two values side by side, and their second lanes.
inline Lanes firstLanes (Lanes a, Lanes b) noexcept { return _mm_unpacklo_pd (a, b); }
inline Lanes secondLanes (Lanes a, Lanes b) noexcept { return _mm_unpackhi_pd (a, b); }

// Loads and stores of a run of `count` values, two or (the last of an odd run) one; a single
// value fills both lanes and only the first lane is stored back.
inline Lanes loadLanes (const double* from, std::size_t count) noexcept
{
    return count == laneCount ? Lanes::load_unaligned (from) : Lanes (from[0]);
}

inline void storeLanes (Lanes value, double* to, std::size_t count) noexcept
{
    if (count == laneCount)
        value.store_unaligned (to);
    else
        to[0] = firstLane (value);
}

// Floats widened, and doubles rounded to floats, as a float cast does.
inline Lanes loadLanes (const float* from, std::size_t count) noexcept
{
    if (count == laneCount)
        return _mm_cvtps_pd (_mm_castsi128_ps (_mm_loadl_epi64 (reinterpret_cast<const __m128i*> (from))));

    return Lanes (static_cast<double> (from[0]));
}

inline void storeLanes (Lanes value, float* to, std::size_t count) noexcept
{
    const auto rounded = _mm_cvtpd_ps (value);

    if (count == laneCount)
        _mm_storel_epi64 (reinterpret_cast<__m128i*> (to), _mm_castps_si128 (rounded));
    else
        to[0] = _mm_cvtss_f32 (rounded);
}

// A value rounded to 32-bit precision, as a stored sample is.
inline double roundedToFloat (double value) noexcept
{
    return static_cast<float> (value);
}

inline Lanes roundedToFloat (Lanes value) noexcept
{
    return _mm_cvtps_pd (_mm_cvtpd_ps (value));
}

// floor, exactly, with no rounding instruction (SSE2 has none): adding and taking away 2^52 rounds
// a magnitude to a whole number, and one step down mends a round-up. From 2^52 up every double is
// already whole, and a NaN stays a NaN.
inline Lanes floorOf (Lanes x) noexcept
{
    const Lanes twoToThe52 (4503599627370496.0);
    const auto magnitude = xsimd::abs (x);
    const auto whole = xsimd::copysign ((magnitude + twoToThe52) - twoToThe52, x);
    const auto floored = xsimd::select (whole > x, whole - Lanes (1.0), whole);
    return xsimd::select (magnitude < twoToThe52, floored, x);
}
} // namespace pellux

namespace pellux
{
struct SineCosine
{
    Lanes sine, cosine;
};

// Sine and cosine of 2 pi times `turns`. Whole quarter turns come off exactly, so the library's
// polynomial kernels only ever see at most an eighth of a turn and no general argument reduction
// runs. For |turns| below 2^29, where the count of quarter turns fits 32 bits.
inline SineCosine sineCosineOfTurns (Lanes turns) noexcept
{
    // Adding and taking away 1.5 x 2^52 rounds to the nearest whole number.
    const Lanes roundingShift (6755399441055744.0);
    const auto quarters = (turns * Lanes (4.0) + roundingShift) - roundingShift;
    const auto x = (turns - quarters * Lanes (0.25)) * Lanes (6.283185307179586);
    const auto z = x * x;
    const auto s = xsimd::kernel::detail::sin_eval (z, x);
    const auto c = xsimd::kernel::detail::cos_eval (z);

    // The quadrant's low bits, in both halves of each lane: bit 0 swaps sine and cosine, bit 1
    // negates the sine, and bit 1 of the quadrant after it negates the cosine.
    const auto whole = _mm_cvtpd_epi32 (quarters);
    const auto quadrant = _mm_unpacklo_epi32 (whole, whole);
    const auto swapped = _mm_castsi128_pd (_mm_srai_epi32 (_mm_slli_epi32 (quadrant, 31), 31));
    const auto signBit = _mm_set1_epi64x (static_cast<long long> (0x8000000000000000ull));
    const auto sineSign = _mm_castsi128_pd (_mm_and_si128 (_mm_slli_epi64 (quadrant, 62), signBit));
    const auto cosineSign = _mm_castsi128_pd (_mm_and_si128 (_mm_slli_epi64 (_mm_add_epi32 (quadrant, _mm_set1_epi32 (1)), 62), signBit));
    const auto sine = _mm_or_pd (_mm_and_pd (swapped, c), _mm_andnot_pd (swapped, s));
    const auto cosine = _mm_or_pd (_mm_and_pd (swapped, s), _mm_andnot_pd (swapped, c));
    return { Lanes (_mm_xor_pd (sine, sineSign)), Lanes (_mm_xor_pd (cosine, cosineSign)) };
}

// A maths-library function of one double, lane by lane. The system library's exp, log1p and tanh
// (which choose their fastest form for the processor when loaded) outrun two-lane versions on
// SSE2, whose 64-bit integer steps it lacks.
inline Lanes eachLane (Lanes x, double (*function) (double)) noexcept
{
    return pairOf (function (firstLane (x)), function (secondLane (x)));
}

// The operations of ScalarMaths for two lanes at once, so the shared formulas run on pairs.
struct LaneMaths
{
    using Value = Lanes;

    static Lanes floor (Lanes x) noexcept { return floorOf (x); }
    static Lanes cosOfTurns (Lanes turns) noexcept { return sineCosineOfTurns (turns).cosine; }
    static Lanes sinOfTurns (Lanes turns) noexcept { return sineCosineOfTurns (turns).sine; }
    static Lanes exp (Lanes x) noexcept { return eachLane (x, std::exp); }
    static Lanes tanh (Lanes x) noexcept { return eachLane (x, std::tanh); }

    // Works out a branch only when some lane picks it.
    template <typename WhenTrue, typename WhenFalse>
    static Lanes chooseLazily (xsimd::batch_bool<double, xsimd::sse2> condition, WhenTrue&& whenTrue, WhenFalse&& whenFalse) noexcept
    {
        if (xsimd::none (condition))
            return whenFalse();

        if (xsimd::all (condition))
            return whenTrue();

        return xsimd::select (condition, whenTrue(), whenFalse());
    }

    static Lanes log1p (Lanes x) noexcept { return eachLane (x, std::log1p); }
    static Lanes abs (Lanes x) noexcept { return xsimd::abs (x); }

    // As clampToRange: a NaN lands on the low end.
    static Lanes clamp (Lanes x, double low, double high) noexcept
    {
        return xsimd::min (xsimd::max (x, Lanes (low)), Lanes (high));
    }
    static Lanes select (xsimd::batch_bool<double, xsimd::sse2> condition, Lanes whenTrue, Lanes whenFalse) noexcept
    {
        return xsimd::select (condition, whenTrue, whenFalse);
    }
};
} // namespace pellux
