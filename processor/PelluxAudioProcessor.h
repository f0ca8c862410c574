#pragma once

#include "BlockParams.h"
#include "Engine.h"
#include "HistoryEntry.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <vector>

namespace pellux
{
class KnobBase;
}

class PelluxAudioProcessor : public juce::AudioProcessor
{
public:
    PelluxAudioProcessor();
    ~PelluxAudioProcessor() override;

    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;

    using AudioProcessor::processBlock;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    juce::AudioProcessorValueTreeState parameterState;

    // Display values for the editor, written once per block by the audio thread.
    std::atomic<float> lfoPhase { 0.0f };
    std::atomic<float> panPosition { 0.0f };
    std::atomic<bool> hostTempoKnown { false };
    std::atomic<float> hostBpm { 120.0f };

private:
    juce::String presetName { "Init" };
    bool presetDirty = false;
    pellux::Engine engine;
    int stepAnchorIndex = -1;
    juce::String stepAnchorName;
    std::vector<float> presetReference;
    std::vector<pellux::HistoryEntry> undoStack;
    std::vector<pellux::HistoryEntry> redoStack;
    const pellux::KnobBase* lastEditedKnob = nullptr;
    double lastEditSeconds = 0.0;
    pellux::RawParameterValues rawParameterValues {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PelluxAudioProcessor)
};
