// Cost of the audio callback, reported as the share of one core that one second of stereo
// audio at 48 kHz takes ("core_percent"). Run by hand; nothing asserts on these figures.
#include "processor/PelluxAudioProcessor.h"

#include "CoreShare.h"

namespace
{
constexpr double sampleRate = 48000.0;

void processOneSecondPerIteration (benchmark::State& state, PelluxAudioProcessor& processor)
{
    const auto blockSize = (int) state.range (0);
    processor.prepareToPlay (sampleRate, blockSize);

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::Random random (1);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < blockSize; ++i)
            buffer.setSample (c, i, random.nextFloat() - 0.5f);

    juce::MidiBuffer midi;
    const auto blocksPerSecond = (int) sampleRate / blockSize;

    pellux::bench::measureCoreShare (state, [&] {
        for (int b = 0; b < blocksPerSecond; ++b)
        {
            processor.processBlock (buffer, midi);
            benchmark::DoNotOptimize (buffer.getReadPointer (0));
        }
    });
}

void processBlockDefaults (benchmark::State& state)
{
    PelluxAudioProcessor processor;
    processOneSecondPerIteration (state, processor);
}
} // namespace

BENCHMARK (processBlockDefaults)->Arg (32)->Arg (512)->Unit (benchmark::kMillisecond);

BENCHMARK_MAIN();
