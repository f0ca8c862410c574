/*
 * Holds the thirteen factory presets and gives them out as parameter pairs and as a list of names.
 * Rows use plain units: percentages from 0 to 100, hertz, decibels and indexes into the choice
 * lists of ParameterLayout.cpp. So "Ping-Pong 16ths" has mode 2 for "Chop", sync 9 for "1/16" and
 * pan 2 for "Ping-Pong".
 */
#include "processor/FactoryPresets.h"

#include "processor/ParameterIds.h"

namespace pellux
{
// clang-format off
const std::array<FactoryPreset, 13> factoryPresetValues { {
    //  name               mode depth rate  sync wave smooth swing sat  width pan pandepth mix  output
    { "Brelo Talk",        2,   100,  5.0f, 12,  0,   50.5f, 0,    7.5f, 0,   0,  0,       100, 0 },
    { "Gritty 8th Note",   2,   85,   5.0f, 6,   50,  10,    0,    45,   0,   0,  0,       100, 0 },
    { "Classic Tremolo",   2,   60,   5.0f, 0,   0,   20,    0,    0,    0,   0,  0,       100, 0 },
    { "Helicopter",        2,   100,  18.0f, 0,  50,  5,     0,    60,   0,   0,  0,       100, 0 },
    { "Sidechain Pump",    2,   90,   5.0f, 3,   100, 25,    0,    0,    0,   0,  0,       100, 0 },
    { "Ping-Pong 16ths",   2,   100,  5.0f, 9,   55,  8,     0,    10,   0,   2,  100,     100, 0 },
    { "Random Chops",      2,   100,  5.0f, 8,   50,  10,    45,   20,   0,   3,  80,      100, 0 },
    { "Slow Drift",        0,   35,   0.8f, 0,   0,   30,    0,    0,    20,  0,  0,       100, 0 },
    { "Warble Tape",       0,   55,   3.2f, 0,   25,  40,    0,    15,   10,  0,  0,       100, 0 },
    { "Leslie Slow",       1,   70,   0.7f, 0,   0,   15,    0,    0,    40,  0,  0,       100, 0 },
    { "Leslie Fast",       1,   80,   6.5f, 0,   0,   15,    0,    10,   50,  0,  0,       100, 0 },
    { "Chorus Wash",       3,   50,   0.4f, 0,   0,   30,    0,    0,    60,  0,  0,       60,  0 },
    { "Wide Swirl",        3,   70,   1.1f, 0,   25,  35,    0,    0,    90,  1,  40,      80,  0 },
} };
// clang-format on

std::array<std::pair<const char*, float>, 13> FactoryPreset::plainValues() const
{
    namespace id = ParameterIds;

    // Thirteen pairs for fourteen parameters: bypass is absent, so a load has to set it
    // separately. Choice indexes become floats because all pairs share one value type.
    return { { { id::mode, (float) mode },         { id::depth, depth },       { id::rate, rate },
               { id::syncStep, (float) syncStep }, { id::wave, wave },         { id::smooth, smooth },
               { id::swing, swing },               { id::sat, sat },           { id::width, width },
               { id::panMode, (float) panMode },   { id::panDepth, panDepth }, { id::mix, mix },
               { id::output, output } } };
}

juce::StringArray factoryPresetNames()
{
    // "Init" has no row in the table, so list index i stands for row i - 1: "Brelo Talk" is index
    // 1 in the list but row 0. Reordering the table renumbers the list.
    juce::StringArray names { "Init" };

    for (const auto& preset : factoryPresetValues)
        names.add (preset.name);

    return names;
}
} // namespace pellux
