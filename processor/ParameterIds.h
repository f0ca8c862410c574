#pragma once

#include <array>

namespace pellux
{
// The host order of the parameters: the preset reference, the history entries and the
// raw-value table all index parameters by this position.
namespace ParameterIds
{
    inline constexpr const char* bypass   = "bypass";
    inline constexpr const char* mode     = "mode";
    inline constexpr const char* depth    = "depth";
    inline constexpr const char* rate     = "rate";
    inline constexpr const char* syncStep = "syncstep";
    inline constexpr const char* wave     = "wave";
    inline constexpr const char* smooth   = "smooth";
    inline constexpr const char* swing    = "swing";
    inline constexpr const char* sat      = "sat";
    inline constexpr const char* width    = "width";
    inline constexpr const char* panMode  = "panmode";
    inline constexpr const char* panDepth = "pandepth";
    inline constexpr const char* mix      = "mix";
    inline constexpr const char* output   = "output";

    inline constexpr int count = 14;

    inline constexpr std::array<const char*, count> hostOrder {
        bypass, mode, depth, rate, syncStep, wave, smooth,
        swing, sat, width, panMode, panDepth, mix, output
    };

    inline constexpr int versionHint = 1;
}
} // namespace pellux
