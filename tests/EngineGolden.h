#pragma once

// Deterministic renders of the engine under random automation and a running host transport,
// and the compact summary of each render that the committed reference file holds. The tests
// compare today's engine with that file; tests/golden/ holds the program that wrote it.

#include "processor/engine/AutoPan.h"
#include "processor/engine/Engine.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace pellux::test::golden
{
inline constexpr int renderLength = 6144;
inline constexpr int sampleStride = 31;   // coprime with every chunk and block size, so it visits every offset
inline constexpr int segmentLength = 128;
inline constexpr int sampleCount = (renderLength + sampleStride - 1) / sampleStride;
inline constexpr int segmentCount = renderLength / segmentLength;

// Every output sample may move this far from its reference.
inline constexpr double sampleTolerance = 1.0e-6;

struct Scenario
{
    int mode;
    double saturation;
    int panMode;
    double sampleRate;
    int blockSize;          // 0: a new random size for every block
    bool automateEverything; // mode, saturation, pan mode and bypass change too
    std::uint64_t seed;
};

// splitmix64: the same numbers on every platform and library.
struct Random
{
    std::uint64_t state;

    std::uint64_t next() noexcept
    {
        auto z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    double unit() noexcept { return (double) (next() >> 11) * (1.0 / 9007199254740992.0); }
    int below (int count) noexcept { return (int) (next() % (std::uint64_t) count); }
    bool chance (double p) noexcept { return unit() < p; }
};

inline const char* modeName (int mode)
{
    static constexpr std::array<const char*, 4> names { "Drift", "Spin", "Chop", "Swirl" };
    return names[(size_t) mode];
}

inline const char* panName (int panMode)
{
    static constexpr std::array<const char*, 4> names { "Off", "Auto", "PingPong", "Random" };
    return names[(size_t) panMode];
}

// Every mode with saturation 0, 40 and 100 and each pan mode; the sample rates and block sizes
// cycle so that each mode meets every pairing of the two. Then a few renders where everything moves.
inline std::vector<Scenario> scenarios()
{
    static constexpr std::array<double, 3> rates { 44100.0, 48000.0, 96000.0 };
    static constexpr std::array<int, 3> blocks { 1, 64, 512 };
    static constexpr std::array<double, 3> saturations { 0.0, 0.4, 1.0 };

    std::vector<Scenario> list;

    for (int i = 0; i < 48; ++i)
        list.push_back ({ i / 12, saturations[(size_t) ((i / 4) % 3)], i % 4, rates[(size_t) (i % 3)],
                          blocks[(size_t) ((i / 3) % 3)], false, 1000u + (std::uint64_t) i });

    for (int i = 0; i < 9; ++i)
        list.push_back ({ i % 4, 0.4, (i + 1) % 4, rates[(size_t) (i % 3)], i < 6 ? 0 : blocks[(size_t) (i % 3)], true,
                          2000u + (std::uint64_t) i });

    return list;
}

inline std::string scenarioName (const Scenario& s, size_t index)
{
    return std::to_string (index) + "_" + (s.automateEverything ? std::string ("Everything") : std::string (modeName (s.mode)))
         + "_sat" + std::to_string ((int) std::lround (s.saturation * 100.0)) + "_" + panName (s.panMode) + "_"
         + std::to_string ((int) s.sampleRate) + "Hz_block" + (s.blockSize == 0 ? std::string ("Varied") : std::to_string (s.blockSize));
}

// Noise with a stretch of silence, so the tails and the flush to zero are rendered too.
inline std::vector<float> input (Random& random)
{
    std::vector<float> samples ((size_t) renderLength);
    for (size_t k = 0; k < samples.size(); ++k)
    {
        const auto silent = k >= 3400 && k < 4200;
        samples[k] = silent ? 0.0f : (float) (random.unit() - 0.5);
    }
    return samples;
}

inline void automate (Random& random, BlockParams& p)
{
    const auto unitOrEnd = [&random]
    {
        const auto r = random.unit();
        return r < 0.1 ? 0.0 : r > 0.9 ? 1.0 : random.unit();
    };

    p.depth = unitOrEnd();
    p.rateHz = 0.05 * std::pow (800.0, random.unit()); // up to 40 Hz, beyond the free range
    p.syncStep = random.chance (0.5) ? 0 : 1 + random.below (12);
    p.wave = random.chance (0.3) ? 0.25 * random.below (5) : random.unit();
    p.smooth = unitOrEnd();
    p.swing = unitOrEnd();
    p.width = unitOrEnd();
    p.panDepth = unitOrEnd();
    p.mix = random.chance (0.1) ? 0.0 : unitOrEnd();
    p.outputDb = -60.0 + 84.0 * random.unit();
}

inline void automateEverything (Random& random, BlockParams& p)
{
    automate (random, p);
    p.mode = random.below (4);
    p.saturation = random.chance (0.3) ? 0.0 : random.unit();
    p.panMode = random.below (4);
    p.bypass = random.chance (0.1);
}

struct Render
{
    std::vector<float> left, right;
};

// A host that plays, changes tempo, stops, and jumps back as a loop would.
inline Render render (const Scenario& s, InstructionSet set = widestInstructionSet())
{
    Random random { s.seed };
    Render out { input (random), input (random) };

    Engine engine (set);
    engine.prepare (s.sampleRate);

    BlockParams params;
    params.mode = s.mode;
    params.saturation = s.saturation;
    params.panMode = s.panMode;
    automate (random, params);

    HostTransport transport { 90.0 + 90.0 * random.unit(), 0.0, true, true };

    // The audio callback runs with denormals flushed; so do the renders.
    const juce::ScopedNoDenormals noDenormals;

    int nextChange = 0;
    for (int start = 0; start < renderLength;)
    {
        const auto n = std::min (renderLength - start, s.blockSize > 0 ? s.blockSize : 1 + random.below (700));

        if (start >= nextChange)
        {
            if (s.automateEverything)
                automateEverything (random, params);
            else
                automate (random, params);

            if (random.chance (0.2))
                transport.bpm = 60.0 + 140.0 * random.unit();
            if (random.chance (0.15))
                transport.isPlaying = ! transport.isPlaying;
            if (random.chance (0.1))
                transport.ppq = std::floor (transport.ppq * 0.5);
            transport.hasBpm = ! random.chance (0.1);

            nextChange = start + 200 + random.below (1400);
        }

        engine.process (out.left.data() + start, out.right.data() + start, n, params, transport);

        if (transport.isPlaying)
            transport.ppq += n / s.sampleRate * transport.bpm / 60.0;

        start += n;
    }

    return out;
}

// What the reference file keeps of one channel: every sampleStride-th sample, and the smallest,
// the largest and the sum of each segment (a sample within the tolerance moves the smallest and
// the largest by no more than the tolerance, and the sum by the tolerance per sample).
struct ChannelSummary
{
    std::vector<float> samples, minima, maxima;
    std::vector<double> sums;
};

inline ChannelSummary summarise (const std::vector<float>& channel)
{
    ChannelSummary summary;
    for (size_t k = 0; k < channel.size(); k += (size_t) sampleStride)
        summary.samples.push_back (channel[k]);

    for (size_t first = 0; first + segmentLength <= channel.size(); first += segmentLength)
    {
        const auto begin = channel.begin() + (std::ptrdiff_t) first;
        const auto end = begin + segmentLength;
        const auto [low, high] = std::minmax_element (begin, end);
        summary.minima.push_back (*low);
        summary.maxima.push_back (*high);

        double sum = 0.0;
        for (auto it = begin; it != end; ++it)
            sum += *it;
        summary.sums.push_back (sum);
    }

    return summary;
}

// The file: a tag, the number of renders, then for each render and channel the samples, minima,
// maxima (32-bit floats) and sums (64-bit floats), little-endian as x86-64 stores them.
inline constexpr std::array<char, 4> fileTag { 'P', 'X', 'G', '1' };

template <typename T>
void writeValues (std::ofstream& stream, const std::vector<T>& values)
{
    stream.write (reinterpret_cast<const char*> (values.data()), (std::streamsize) (values.size() * sizeof (T)));
}

template <typename T>
bool readValues (std::ifstream& stream, std::vector<T>& values, size_t count)
{
    values.resize (count);
    return (bool) stream.read (reinterpret_cast<char*> (values.data()), (std::streamsize) (count * sizeof (T)));
}

inline bool writeFile (const std::string& path, const std::vector<std::array<ChannelSummary, 2>>& renders)
{
    std::ofstream stream (path, std::ios::binary);
    const auto count = (std::uint32_t) renders.size();
    stream.write (fileTag.data(), fileTag.size());
    stream.write (reinterpret_cast<const char*> (&count), sizeof (count));

    for (const auto& channels : renders)
    {
        for (const auto& c : channels)
        {
            writeValues (stream, c.samples);
            writeValues (stream, c.minima);
            writeValues (stream, c.maxima);
            writeValues (stream, c.sums);
        }
    }

    return (bool) stream;
}

inline std::optional<std::vector<std::array<ChannelSummary, 2>>> readFile (const std::string& path)
{
    std::ifstream stream (path, std::ios::binary);
    std::array<char, 4> tag {};
    std::uint32_t count = 0;

    if (! stream.read (tag.data(), tag.size()) || tag != fileTag || ! stream.read (reinterpret_cast<char*> (&count), sizeof (count)))
        return std::nullopt;

    std::vector<std::array<ChannelSummary, 2>> renders (count);
    for (auto& channels : renders)
        for (auto& c : channels)
            if (! (readValues (stream, c.samples, sampleCount) && readValues (stream, c.minima, segmentCount)
                   && readValues (stream, c.maxima, segmentCount) && readValues (stream, c.sums, segmentCount)))
                return std::nullopt;

    if (stream.peek() != std::char_traits<char>::eof())
        return std::nullopt;

    return renders;
}
} // namespace pellux::test::golden
