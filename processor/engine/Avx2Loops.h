#pragma once

#include <cstddef>

// Plain numbers only: this header is shared with a file built for a wider instruction set, so it
// holds no inline code that the rest of the engine could end up calling in that build.
namespace pellux
{
// The band split as four lanes side by side (low left, low right, high left, high right): the
// coefficients both sections of a band share, and each section's two memories.
struct CrossoverQuad
{
    double b0[4], b1[4], b2[4], a1[4], a2[4];
    double firstZ1[4], firstZ2[4], secondZ1[4], secondZ2[4];
};

// Everything the Spin mode's per-sample loop reads and changes over one chunk of at most
// `longest` samples.
struct SpinRun
{
    static constexpr std::size_t longest = 64;

    const float* dryL;
    const float* dryR;
    float* wetL;
    float* wetR;
    std::size_t size;
    const double* depth;

    // Per sample, eight values: the horn's sine left and right, the drum's sine left and right,
    // then their cosines in the same order.
    const double* angles;

    // Horn left, horn right, drum left, drum right: lines of one size, pushed together, each with
    // its first `wrapCopies` slots repeated past the end.
    float* lines[4];
    int lineSize;
    int wrapCopies;
    int writePos;

    CrossoverQuad crossover;
    double hornTone[2];
    double sampleRate;
    double toneCoefficient;
};

// The per-sample values and buffers of the engine's last stage over one chunk.
struct OutputMix
{
    const double* fade;
    const double* mix;
    const double* gain;
    const float* wetL;
    const float* wetR;
    const float* dryL;
    const float* dryR;
    float* left;
    float* right;
};

namespace avx2
{
    // True when the processor and the system run AVX2 code.
    bool isAvailable() noexcept;

    // The Spin loop on four lanes: both bands' split in one register, the horn's and the drum's
    // delay reads of both channels together. It splits and pushes the whole chunk before reading,
    // which gives the same samples only while every read stays clear of the chunk's pushes; when
    // one would not (only at very low sample rates), it changes nothing and returns false. Only to
    // be called when isAvailable().
    bool runSpin (SpinRun& run) noexcept;

    // The sines and cosines of both rotors' turns (in cycles, from 0 to 1) for `size` samples,
    // and the right channel's, `offset` ahead, by angle addition: SpinRun's `angles`. The turns
    // and the angles are read and written in whole fours of samples, so both must have room for
    // `size` rounded up to four.
    // The mode fade, dry/wet mix, output gain and denormal flush of the first `count` samples,
    // four at a time (`count` a whole number of fours), as the two-lane stage does them.
    void mixOutputs (const OutputMix& mix, std::size_t count) noexcept;

    void turnRotors (const double* hornTurns, const double* drumTurns, std::size_t size,
                     double offsetSine, double offsetCosine, double* angles) noexcept;
} // namespace avx2
} // namespace pellux
