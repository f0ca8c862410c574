// Built with -mavx2 (see processor/CMakeLists.txt) and reached only after avx2::isAvailable().
// It includes no header with inline engine code, so no AVX copy of a shared function can stand in
// for the SSE2 one. The maths is the SSE2 loop's, operation for operation, so the results agree
// to the bit; no fused multiply-add.
#include "processor/engine/Avx2Loops.h"

#include <immintrin.h>

namespace pellux::avx2
{
namespace
{
    __m256d rounded (__m256d x) noexcept { return _mm256_cvtps_pd (_mm256_cvtpd_ps (x)); }
    __m128d rounded (__m128d x) noexcept { return _mm_cvtps_pd (_mm_cvtpd_ps (x)); }

    // One transposed direct form II section over four lanes.
    struct Section
    {
        __m256d step (__m256d v) noexcept
        {
            const auto y = b0 * v + z1;
            z1 = b1 * v - a1 * y + z2;
            z2 = b2 * v - a2 * y;
            return y;
        }

        __m256d b0, b1, b2, a1, a2, z1, z2;
    };

    Section sectionOf (const CrossoverQuad& quad, const double* z1, const double* z2) noexcept
    {
        return { _mm256_loadu_pd (quad.b0), _mm256_loadu_pd (quad.b1), _mm256_loadu_pd (quad.b2),
                 _mm256_loadu_pd (quad.a1), _mm256_loadu_pd (quad.a2), _mm256_loadu_pd (z1), _mm256_loadu_pd (z2) };
    }

    // Where each sample's four reads fall: the slot of the first of the four neighbours and the
    // fraction, per lane (horn left, horn right, drum left, drum right).
    struct ReadPlaces
    {
        alignas (32) double fraction[4 * SpinRun::longest];
        alignas (16) int first[4 * SpinRun::longest];
    };

    // Each pass runs over the whole chunk, so the long chain of one sample's reads overlaps the
    // next sample's instead of waiting on it.
    bool placeReads (const SpinRun& run, ReadPlaces& places) noexcept
    {
        const auto delayScale = _mm256_setr_pd (0.9, 0.9, 0.4, 0.4);
        const auto sampleRate = _mm256_set1_pd (run.sampleRate);
        const auto size = _mm256_set1_pd (static_cast<double> (run.lineSize));
        const auto longest = size - _mm256_set1_pd (4.0);
        const auto lineSize = _mm_set1_epi32 (run.lineSize);
        const auto lastSlot = _mm_set1_epi32 (run.lineSize - 1);
        auto shortest = _mm256_set1_pd (run.lineSize);
        auto furthest = _mm256_setzero_pd();
        auto writePos = run.writePos;

        for (std::size_t i = 0; i < run.size; ++i)
        {
            // The read follows its own sample's push.
            writePos = writePos + 1 == run.lineSize ? 0 : writePos + 1;

            const auto sine = _mm256_loadu_pd (run.angles + 8 * i);
            const auto delays = (sine * delayScale * _mm256_set1_pd (run.depth[i]) + _mm256_set1_pd (1.4)) * _mm256_set1_pd (0.001) * sampleRate;
            const auto d = _mm256_min_pd (_mm256_max_pd (delays, _mm256_set1_pd (1.0)), longest);
            shortest = _mm256_min_pd (shortest, d);
            furthest = _mm256_max_pd (furthest, d);

            auto r = _mm256_set1_pd (static_cast<double> (writePos)) - d;
            r = _mm256_blendv_pd (r, r + size, _mm256_cmp_pd (r, _mm256_setzero_pd(), _CMP_LT_OQ));
            const auto whole = _mm256_cvttpd_epi32 (r);
            _mm256_store_pd (places.fraction + 4 * i, r - _mm256_cvtepi32_pd (whole));

            // A position of 0 or `size` starts its neighbours at the last slot.
            const auto edge = _mm_or_si128 (_mm_cmpeq_epi32 (whole, _mm_setzero_si128()), _mm_cmpeq_epi32 (whole, lineSize));
            const auto first = _mm_blendv_epi8 (_mm_sub_epi32 (whole, _mm_set1_epi32 (1)), lastSlot, edge);
            _mm_store_si128 (reinterpret_cast<__m128i*> (places.first + 4 * i), first);
        }

        // A read more than two samples back and less than the line minus the chunk behind the write
        // position takes none of the samples the rest of the chunk pushes.
        const auto clear = _mm256_and_pd (_mm256_cmp_pd (shortest, _mm256_set1_pd (2.0), _CMP_GT_OQ),
                                          _mm256_cmp_pd (furthest, size - _mm256_set1_pd (static_cast<double> (run.size)), _CMP_LT_OQ));
        return _mm256_movemask_pd (clear) == 0xf;
    }

    void splitAndPush (SpinRun& run) noexcept
    {
        auto first = sectionOf (run.crossover, run.crossover.firstZ1, run.crossover.firstZ2);
        auto second = sectionOf (run.crossover, run.crossover.secondZ1, run.crossover.secondZ2);
        const auto size = static_cast<std::size_t> (run.lineSize);
        auto writePos = run.writePos;

        for (std::size_t i = 0; i < run.size; ++i)
        {
            // Low left, low right, high left, high right; the high band feeds the horn.
            const auto x = _mm256_setr_pd (run.dryL[i], run.dryR[i], run.dryL[i], run.dryR[i]);
            const auto bands = _mm256_cvtpd_ps (rounded (second.step (rounded (first.step (x)))));
            const auto at = static_cast<std::size_t> (writePos);
            _mm_store_ss (run.lines[0] + at, _mm_movehl_ps (bands, bands));
            _mm_store_ss (run.lines[1] + at, _mm_shuffle_ps (bands, bands, 3));
            _mm_store_ss (run.lines[2] + at, bands);
            _mm_store_ss (run.lines[3] + at, _mm_shuffle_ps (bands, bands, 1));

            if (writePos < run.wrapCopies)
            {
                _mm_store_ss (run.lines[0] + at + size, _mm_movehl_ps (bands, bands));
                _mm_store_ss (run.lines[1] + at + size, _mm_shuffle_ps (bands, bands, 3));
                _mm_store_ss (run.lines[2] + at + size, bands);
                _mm_store_ss (run.lines[3] + at + size, _mm_shuffle_ps (bands, bands, 1));
            }

            writePos = writePos + 1 == run.lineSize ? 0 : writePos + 1;
        }

        run.writePos = writePos;
        _mm256_storeu_pd (run.crossover.firstZ1, first.z1);
        _mm256_storeu_pd (run.crossover.firstZ2, first.z2);
        _mm256_storeu_pd (run.crossover.secondZ1, second.z1);
        _mm256_storeu_pd (run.crossover.secondZ2, second.z2);
    }

    // The Catmull-Rom reads, rounded to 32-bit samples, written over the fractions.
    void readLines (const SpinRun& run, ReadPlaces& places) noexcept
    {
        const auto half = _mm256_set1_pd (0.5);

        for (std::size_t i = 0; i < run.size; ++i)
        {
            const auto* first = places.first + 4 * i;

            // Each line's four neighbours, turned so that each register holds one neighbour of every line.
            auto n0 = _mm_loadu_ps (run.lines[0] + first[0]);
            auto n1 = _mm_loadu_ps (run.lines[1] + first[1]);
            auto n2 = _mm_loadu_ps (run.lines[2] + first[2]);
            auto n3 = _mm_loadu_ps (run.lines[3] + first[3]);
            _MM_TRANSPOSE4_PS (n0, n1, n2, n3);

            const auto xm1 = _mm256_cvtps_pd (n0);
            const auto x0 = _mm256_cvtps_pd (n1);
            const auto x1 = _mm256_cvtps_pd (n2);
            const auto x2 = _mm256_cvtps_pd (n3);
            const auto f = _mm256_load_pd (places.fraction + 4 * i);

            const auto c1 = half * (x1 - xm1);
            const auto c2 = xm1 - _mm256_set1_pd (2.5) * x0 + _mm256_set1_pd (2.0) * x1 - half * x2;
            const auto c3 = _mm256_set1_pd (1.5) * (x0 - x1) + half * (x2 - xm1);
            _mm256_store_pd (places.fraction + 4 * i, rounded (((c3 * f + c2) * f + c1) * f + x0));
        }
    }

    void mixRotors (SpinRun& run, const double* reads) noexcept
    {
        auto tone = _mm_loadu_pd (run.hornTone);
        const auto dipScale = _mm256_setr_pd (0.55, 0.55, 0.32, 0.32);
        const auto toneCoefficient = _mm_set1_pd (run.toneCoefficient);
        const auto one = _mm256_set1_pd (1.0);
        const auto half = _mm256_set1_pd (0.5);

        for (std::size_t i = 0; i < run.size; ++i)
        {
            const auto horn = _mm_load_pd (reads + 4 * i);
            const auto drum = _mm_load_pd (reads + 4 * i + 2);
            tone += (horn - tone) * toneCoefficient;

            // Horn left, horn right, drum left, drum right.
            const auto d = _mm256_set1_pd (run.depth[i]);
            const auto away = half - half * _mm256_loadu_pd (run.angles + 8 * i + 4);
            const auto dip = one - away * dipScale * d;
            const auto toned = horn + _mm256_castpd256_pd128 (away) * _mm256_castpd256_pd128 (d) * _mm_set1_pd (0.8) * (tone - horn);
            const auto parts = _mm256_insertf128_pd (_mm256_castpd128_pd256 (toned), drum, 1) * dip;
            const auto wet = _mm_cvtpd_ps (rounded (_mm256_extractf128_pd (parts, 1) + _mm256_castpd256_pd128 (parts)));
            _mm_store_ss (run.wetL + i, wet);
            _mm_store_ss (run.wetR + i, _mm_shuffle_ps (wet, wet, 1));
        }

        _mm_storeu_pd (run.hornTone, tone);
    }

    // The polynomial kernels of the library's sine and cosine, evaluated in its order.
    template <std::size_t count>
    __m256d horner (__m256d z, const double (&coefficients)[count]) noexcept
    {
        auto y = _mm256_set1_pd (coefficients[count - 1]);

        for (auto k = count - 1; k > 0; --k)
            y = z * y + _mm256_set1_pd (coefficients[k - 1]);

        return y;
    }

    constexpr double cosineKernel[] { 0x1.0000000000000p-1, -0x1.5555555555551p-5, 0x1.6c16c16c15d47p-10, -0x1.a01a019ddbcd9p-16,
                                      0x1.27e4f8e06d9a5p-22, -0x1.1eea7c1e514d4p-29, 0x1.8ff831ad9b219p-37 };
    constexpr double sineKernel[] { -0x1.5555555555548p-3, 0x1.111111110f7d0p-7, -0x1.a01a019bfdf03p-13, 0x1.71de3567d4896p-19,
                                    -0x1.ae5e5a9291691p-26, 0x1.5d8fd1fcf0ec1p-33 };

    struct SineCosine
    {
        __m256d sine, cosine;
    };

    // As the two-lane sineCosineOfTurns: whole quarter turns come off exactly, the kernels see
    // at most an eighth of a turn, and the quadrant swaps and signs the results.
    SineCosine sineCosineOfTurns (__m256d turns) noexcept
    {
        const auto roundingShift = _mm256_set1_pd (6755399441055744.0);
        const auto quarters = (turns * _mm256_set1_pd (4.0) + roundingShift) - roundingShift;
        const auto x = (turns - quarters * _mm256_set1_pd (0.25)) * _mm256_set1_pd (6.283185307179586);
        const auto z = x * x;
        const auto s = horner (z, sineKernel) * z * x + x;
        const auto c = _mm256_set1_pd (1.0) - horner (z, cosineKernel) * z;

        const auto quadrant = _mm256_cvtepi32_epi64 (_mm256_cvtpd_epi32 (quarters));
        const auto swapped = _mm256_castsi256_pd (_mm256_slli_epi64 (quadrant, 63));
        const auto signBit = _mm256_set1_epi64x (static_cast<long long> (0x8000000000000000ull));
        const auto sineSign = _mm256_castsi256_pd (_mm256_and_si256 (_mm256_slli_epi64 (quadrant, 62), signBit));
        const auto cosineSign = _mm256_castsi256_pd (_mm256_and_si256 (_mm256_slli_epi64 (_mm256_add_epi64 (quadrant, _mm256_set1_epi64x (1)), 62), signBit));
        return { _mm256_xor_pd (_mm256_blendv_pd (s, c, swapped), sineSign), _mm256_xor_pd (_mm256_blendv_pd (c, s, swapped), cosineSign) };
    }

    // Four samples' (left, right) pairs of one rotor: the pairs of samples 0 and 2 in `even`, of
    // 1 and 3 in `odd`.
    struct Pairs
    {
        __m256d even, odd;
    };

    Pairs pairsOf (__m256d left, __m256d right) noexcept
    {
        return { _mm256_unpacklo_pd (left, right), _mm256_unpackhi_pd (left, right) };
    }

    // Sample k's horn pair then drum pair, for k = 0 (low halves) or 2 (high halves) of a pair set.
    void storeSamples (double* angles, std::size_t offset, __m256d horn, __m256d drum) noexcept
    {
        _mm256_storeu_pd (angles + offset, _mm256_permute2f128_pd (horn, drum, 0x20));
        _mm256_storeu_pd (angles + offset + 16, _mm256_permute2f128_pd (horn, drum, 0x31));
    }
} // namespace

void turnRotors (const double* hornTurns, const double* drumTurns, std::size_t size,
                 double offsetSine, double offsetCosine, double* angles) noexcept
{
    const auto os = _mm256_set1_pd (offsetSine);
    const auto oc = _mm256_set1_pd (offsetCosine);

    for (std::size_t i = 0; i < size; i += 4)
    {
        const auto horn = sineCosineOfTurns (_mm256_loadu_pd (hornTurns + i));
        const auto drum = sineCosineOfTurns (_mm256_loadu_pd (drumTurns + i));
        const auto hornSines = pairsOf (horn.sine, horn.sine * oc + horn.cosine * os);
        const auto hornCosines = pairsOf (horn.cosine, horn.cosine * oc - horn.sine * os);
        const auto drumSines = pairsOf (drum.sine, drum.sine * oc + drum.cosine * os);
        const auto drumCosines = pairsOf (drum.cosine, drum.cosine * oc - drum.sine * os);

        // Eight values a sample: horn sines, drum sines, horn cosines, drum cosines.
        auto* at = angles + 8 * i;
        storeSamples (at, 0, hornSines.even, drumSines.even);
        storeSamples (at, 4, hornCosines.even, drumCosines.even);
        storeSamples (at, 8, hornSines.odd, drumSines.odd);
        storeSamples (at, 12, hornCosines.odd, drumCosines.odd);
    }
}

void mixOutputs (const OutputMix& mix, std::size_t count) noexcept
{
    const auto flushBelow = _mm256_set1_pd (static_cast<double> (1e-25f));
    const auto signBit = _mm256_set1_pd (-0.0);
    const auto one = _mm256_set1_pd (1.0);

    for (std::size_t i = 0; i < count; i += 4)
    {
        const auto fade = _mm256_loadu_pd (mix.fade + i);
        const auto amount = _mm256_loadu_pd (mix.mix + i);
        const auto gain = _mm256_loadu_pd (mix.gain + i);
        const auto dryOnly = _mm256_cmp_pd (amount, _mm256_set1_pd (0.000001), _CMP_LT_OQ);

        const auto mixed = [&] (const float* wet, const float* dry, float* out)
        {
            const auto x = _mm256_cvtps_pd (_mm_loadu_ps (dry + i));
            const auto faded = rounded (_mm256_cvtps_pd (_mm_loadu_ps (wet + i)) * fade);
            const auto blended = rounded ((faded * amount + (one - amount) * x) * gain);
            const auto tiny = _mm256_cmp_pd (_mm256_andnot_pd (signBit, blended), flushBelow, _CMP_LT_OQ);
            const auto flushed = _mm256_blendv_pd (blended, _mm256_setzero_pd(), tiny);
            _mm_storeu_ps (out + i, _mm256_cvtpd_ps (_mm256_blendv_pd (flushed, x * gain, dryOnly)));
        };

        mixed (mix.wetL, mix.dryL, mix.left);
        mixed (mix.wetR, mix.dryR, mix.right);
    }
}

bool runSpin (SpinRun& run) noexcept
{
    ReadPlaces places;

    if (run.size > SpinRun::longest || ! placeReads (run, places))
        return false;

    splitAndPush (run);
    readLines (run, places);
    mixRotors (run, places.fraction);
    return true;
}
} // namespace pellux::avx2
