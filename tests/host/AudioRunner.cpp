#include "AudioRunner.h"

#include <cmath>

namespace pellux::test
{
namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;
} // namespace

AudioRunner::AudioRunner (std::vector<juce::AudioPluginInstance*> instancesToRun)
    : juce::Thread ("host audio"), instances (std::move (instancesToRun))
{
    for (auto* instance : instances)
    {
        instance->setPlayConfigDetails (2, 2, sampleRate, blockSize);
        instance->prepareToPlay (sampleRate, blockSize);
    }
    startThread (juce::Thread::Priority::high);
}

AudioRunner::~AudioRunner()
{
    stopThread (5000);
    for (auto* instance : instances)
        instance->releaseResources();
}

void AudioRunner::run()
{
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    juce::Random random (7);

    while (! threadShouldExit())
    {
        for (auto* instance : instances)
        {
            for (int c = 0; c < 2; ++c)
                for (int i = 0; i < blockSize; ++i)
                    buffer.setSample (c, i, random.nextFloat() - 0.5f);

            instance->processBlock (buffer, midi);

            for (int c = 0; c < 2; ++c)
                for (int i = 0; i < blockSize; ++i)
                    if (! std::isfinite (buffer.getSample (c, i)))
                        sawNonFinite = true;
        }
        ++rounds;

        // A pause between blocks, as a device callback has (512 samples at 48 kHz last 10.7 ms),
        // kept shorter so that more blocks run while the editors open and close.
        wait (5);
    }
}
} // namespace pellux::test
