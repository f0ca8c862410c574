#pragma once

#include "processor/BlockParams.h"
#include "processor/engine/Engine.h"
#include "processor/HistoryEntry.h"
#include "processor/ParameterIds.h"
#include "processor/SecondsClock.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <mutex>
#include <optional>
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

    // Presets. Message thread; a host save or restore may run on another thread meanwhile.
    juce::StringArray getFactoryPresetNames() const;
    void loadFactoryPreset (int index);
    void resetToInit();
    juce::File getUserPresetFolder() const;
    juce::StringArray getUserPresetNames() const;
    bool saveUserPreset (const juce::String& name); // true when the file was written
    void loadUserPreset (const juce::String& name);
    bool deleteUserPreset (const juce::String& name);
    juce::StringArray getPresetStepList() const;
    int getStepAnchorIndex() const;
    void setStepAnchorIndex (int index);
    void setStepAnchorName (const juce::String& name);
    void markPresetClean();
    void updatePresetDirty();
    juce::String getPresetName() const;
    bool isPresetDirty() const;
    static bool isValidPresetName (const juce::String& name);

    // Undo history. Message thread.
    void pushUndoState();
    void pushUndoStateCoalesced (const pellux::KnobBase* knob);
    void undo();
    void redo();
    void clearHistory();
    bool canUndo() const;
    bool canRedo() const;
    void setCoalescingClock (pellux::SecondsClock clock);

    // The state tree's own properties ("editorScale", "room", "brelo"). They travel as the saved
    // tree's root attributes but are kept apart from `parameterState.state`: a host thread
    // replaces them, under the same guard as the preset bookkeeping, while the framework's timer
    // writes the parameter tree on the message thread.
    juce::var getStateProperty (const juce::Identifier& name) const;
    void setStateProperty (const juce::Identifier& name, const juce::var& value);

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

    // Guards the preset bookkeeping, both history stacks, lastEditedKnob and ownStateTree. Never
    // held while a parameter is set: the host may call back, or wait on a thread that waits for this.
    mutable std::mutex bookkeepingLock;

    // The saved tree's own properties and the children no parameter owns.
    juce::ValueTree ownStateTree;
    pellux::SecondsClock coalescingClock { pellux::hiResSeconds };

    // Normalised values in host order; an empty slot leaves its parameter alone.
    using ParameterTargets = std::array<std::optional<float>, pellux::ParameterIds::count>;

    std::vector<float> currentNormalisedValues() const;
    void setParametersNotifyingHost (const ParameterTargets& targets, float changeThreshold);
    ParameterTargets targetsFrom (const juce::ValueTree& incoming) const;
    juce::ValueTree ownPartOf (const juce::ValueTree& incoming) const;

    void makePresetCurrent (const juce::String& name);

    // These expect bookkeepingLock to be held.
    void makePresetCurrentLocked (const juce::String& name);
    void markPresetCleanLocked();
    void addOwnStateLocked (juce::ValueTree& parameterCopy) const;
    void setStepAnchorLocked (const juce::StringArray& stepList, int index);
    void pushUndoStateLocked();
    void clearHistoryLocked();
    pellux::HistoryEntry captureHistoryEntry() const;

    void stepHistory (std::vector<pellux::HistoryEntry>& from, std::vector<pellux::HistoryEntry>& to);
    void applyHistoryEntry (const pellux::HistoryEntry& entry);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PelluxAudioProcessor)
};
