#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

namespace pellux::test
{
// One DFT bin at `hz` over `count` samples starting at `first`.
inline std::complex<double> spectrumAt (const std::vector<float>& signal, int first, int count, double hz, double sampleRate)
{
    std::complex<double> sum;
    const auto w = 2.0 * M_PI * hz / sampleRate;
    for (int k = 0; k < count; ++k)
        sum += (double) signal[(size_t) (first + k)] * std::polar (1.0, -w * k);
    return sum;
}

// Peak amplitude of the sine at `hz`; the window should hold a whole number of its cycles.
inline double toneAmplitude (const std::vector<float>& signal, int first, int count, double hz, double sampleRate)
{
    return 2.0 * std::abs (spectrumAt (signal, first, count, hz, sampleRate)) / count;
}

// Magnitude in decibels of a system at `hz`, from its impulse response.
inline double responseDb (const std::vector<float>& impulseResponse, double hz, double sampleRate)
{
    const auto h = spectrumAt (impulseResponse, 0, (int) impulseResponse.size(), hz, sampleRate);
    return 20.0 * std::log10 (std::abs (h));
}

// The largest magnitude in each run of `window` samples from `first` on: the signal's level over time.
inline std::vector<float> windowPeaks (const std::vector<float>& signal, size_t first, size_t window)
{
    std::vector<float> peaks;
    for (auto start = first; start + window <= signal.size(); start += window)
    {
        auto peak = 0.0f;
        for (auto k = start; k < start + window; ++k)
            peak = std::max (peak, std::abs (signal[k]));
        peaks.push_back (peak);
    }
    return peaks;
}

inline std::vector<float> sine (int n, double hz, double amplitude, double sampleRate)
{
    std::vector<float> samples ((size_t) n);
    for (int k = 0; k < n; ++k)
        samples[(size_t) k] = (float) (amplitude * std::sin (2.0 * M_PI * hz * k / sampleRate));
    return samples;
}
} // namespace pellux::test
