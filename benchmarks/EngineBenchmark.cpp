// Cost of the engine alone, per mode and with saturation and auto-pan, as the share of one core
// that one second of stereo audio at 48 kHz takes ("core_percent"). Run by hand; nothing asserts
// on these figures.
#include "processor/engine/Engine.h"

#include "CoreShare.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace
{
constexpr double sampleRate = 48000.0;

enum Extras
{
    plain = 0,
    withSaturation = 1,
    withAutoPan = 2,
    withBoth = 3
};

constexpr std::array<const char*, 4> modeNames { "Drift", "Spin", "Chop", "Swirl" };

// Runs the engine on steady noise with these parameters and reports the share of one core.
void measureEngine (benchmark::State& state, const pellux::BlockParams& params, int blockSize)
{
    pellux::Engine engine;
    engine.prepare (sampleRate);
    const pellux::HostTransport transport;

    std::vector<float> noiseL ((size_t) blockSize), noiseR ((size_t) blockSize);
    juce::Random random (1);
    for (size_t i = 0; i < noiseL.size(); ++i)
    {
        noiseL[i] = random.nextFloat() - 0.5f;
        noiseR[i] = random.nextFloat() - 0.5f;
    }

    // Every block starts again from the same noise, so the level stays put.
    auto left = noiseL, right = noiseR;
    const auto processBlock = [&]
    {
        std::copy (noiseL.begin(), noiseL.end(), left.begin());
        std::copy (noiseR.begin(), noiseR.end(), right.begin());
        engine.process (left.data(), right.data(), blockSize, params, transport);
    };

    // The audio callback runs with denormals flushed; so does this.
    const juce::ScopedNoDenormals noDenormals;
    const auto blocksPerSecond = (int) sampleRate / blockSize;

    // Let the smoothers settle as they would in a steady setting.
    for (int b = 0; b < blocksPerSecond; ++b)
        processBlock();

    pellux::bench::measureCoreShare (state, [&] {
        for (int b = 0; b < blocksPerSecond; ++b)
        {
            processBlock();
            benchmark::DoNotOptimize (left.data());
            benchmark::DoNotOptimize (right.data());
        }
    });
}

void engineOneSecond (benchmark::State& state)
{
    const auto mode = (int) state.range (0);
    const auto extras = (int) state.range (1);

    static constexpr std::array<const char*, 4> extraNames { "", "+sat", "+autopan", "+sat+autopan" };
    state.SetLabel (std::string (modeNames[(size_t) mode]) + extraNames[(size_t) extras]);

    // The most expensive shape (the logistic curve) and a width that splits the two channels' LFOs.
    pellux::BlockParams params;
    params.mode = mode;
    params.depth = 0.8;
    params.syncStep = 0;
    params.rateHz = 3.0;
    params.wave = 0.6;
    params.width = 0.4;
    params.swing = 0.3;
    params.saturation = (extras & withSaturation) != 0 ? 0.6 : 0.0;
    params.panMode = (extras & withAutoPan) != 0 ? 1 : 0;
    params.panDepth = (extras & withAutoPan) != 0 ? 0.8 : 0.0;
    params.mix = 0.8;
    measureEngine (state, params, (int) state.range (2));
}

// The settings of the side-by-side comparison with other effects: full depth at 5 Hz, the Square
// shape, no width; saturation 0 or 100 and each pan mode at full pan depth.
void engineEachPanMode (benchmark::State& state)
{
    const auto mode = (int) state.range (0);
    const auto saturated = state.range (1) != 0;
    const auto panMode = (int) state.range (2);

    static constexpr std::array<const char*, 4> panNames { "", "+panAuto", "+panPingPong", "+panRandom" };
    state.SetLabel (std::string (modeNames[(size_t) mode]) + (saturated ? "+sat100" : "") + panNames[(size_t) panMode]);

    pellux::BlockParams params;
    params.mode = mode;
    params.depth = 1.0;
    params.syncStep = 0;
    params.rateHz = 5.0;
    params.wave = 0.5;
    params.width = 0.0;
    params.saturation = saturated ? 1.0 : 0.0;
    params.panMode = panMode;
    params.panDepth = panMode != 0 ? 1.0 : 0.0;
    measureEngine (state, params, (int) state.range (3));
}
} // namespace

BENCHMARK (engineEachPanMode)
    ->ArgsProduct ({ { 0, 1, 2, 3 }, { 0, 1 }, { 0, 1, 2, 3 }, { 512, 64 } })
    ->ArgNames ({ "mode", "sat", "pan", "block" })
    ->Unit (benchmark::kMillisecond);

BENCHMARK (engineOneSecond)
    ->ArgsProduct ({ { 0, 1, 2, 3 }, { plain, withSaturation, withAutoPan, withBoth }, { 512, 32 } })
    ->ArgNames ({ "mode", "extras", "block" })
    ->Unit (benchmark::kMillisecond);
