#pragma once

#include "processor/ParameterIds.h"

#include <array>
#include <atomic>

namespace pellux
{
// The parameter values of one block, as the engine reads them.
struct BlockParams
{
    bool bypass = false;
    int mode = 2;
    double depth = 0.6;
    double rateHz = 5.0;
    int syncStep = 6;
    double wave = 0.5;
    double smooth = 0.15;
    double swing = 0.0;
    double saturation = 0.0;
    double width = 0.0;
    int panMode = 1;
    double panDepth = 0.0;
    double mix = 1.0;
    double outputDb = 0.0;
};

using RawParameterValues = std::array<std::atomic<float>*, ParameterIds::count>;

// Reads each raw value once. Only the integer fields are clamped here; the engine clamps the rest.
BlockParams readBlockParams (const RawParameterValues& raw);
} // namespace pellux
