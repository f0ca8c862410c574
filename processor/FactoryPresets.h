#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <utility>

namespace pellux
{
// One factory preset in plain parameter values; choices are indexes. Every factory preset also
// switches "bypass" off.
struct FactoryPreset
{
    const char* name;
    int mode;
    float depth;
    float rate;
    int syncStep;
    float wave;
    float smooth;
    float swing;
    float sat;
    float width;
    int panMode;
    float panDepth;
    float mix;
    float output;

    // (parameter id, plain value) in the order a load sets them.
    std::array<std::pair<const char*, float>, 13> plainValues() const;
};

// Factory presets 1 to 13; index 0 of the factory list is "Init", which is every default.
extern const std::array<FactoryPreset, 13> factoryPresetValues;

// "Init" followed by the thirteen factory names.
juce::StringArray factoryPresetNames();
} // namespace pellux
