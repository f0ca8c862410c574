#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <vector>

namespace pellux::test
{
// A host's audio thread: runs noise through every instance's processBlock, block after block,
// until it is destroyed. The instances are prepared here and released after the thread stops.
class AudioRunner : private juce::Thread
{
public:
    explicit AudioRunner (std::vector<juce::AudioPluginInstance*> instances);
    ~AudioRunner() override;

    // Blocks run so far through every instance.
    int blocksRun() const { return rounds.load(); }

    // Whether every output sample so far was finite.
    bool outputStayedFinite() const { return ! sawNonFinite.load(); }

private:
    void run() override;

    std::vector<juce::AudioPluginInstance*> instances;
    std::atomic<int> rounds { 0 };
    std::atomic<bool> sawNonFinite { false };
};
} // namespace pellux::test
