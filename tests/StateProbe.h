#pragma once

#include "processor/PelluxAudioProcessor.h"

#include <vector>

namespace pellux::test
{
// What a user or a host could observe of a processor: its host state blob (parameters, tree
// properties and preset bookkeeping), the step anchor and whether undo and redo are possible.
struct ProcessorSnapshot
{
    juce::MemoryBlock blob;
    int stepAnchorIndex = -1;
    bool canUndo = false;
    bool canRedo = false;

    bool operator== (const ProcessorSnapshot& other) const
    {
        return blob == other.blob && stepAnchorIndex == other.stepAnchorIndex && canUndo == other.canUndo
               && canRedo == other.canRedo;
    }
};

ProcessorSnapshot snapshotOf (PelluxAudioProcessor& processor);

float plainValue (PelluxAudioProcessor& processor, const char* id);
void setPlainValue (PelluxAudioProcessor& processor, const char* id, float plainValue);
std::vector<float> normalisedValues (const PelluxAudioProcessor& processor);

// The XML inside a host state blob.
std::unique_ptr<juce::XmlElement> xmlOf (const juce::MemoryBlock& blob);
juce::MemoryBlock blobOf (const juce::XmlElement& xml);
juce::MemoryBlock saveState (PelluxAudioProcessor& processor);
void restoreState (PelluxAudioProcessor& processor, const juce::MemoryBlock& blob);
} // namespace pellux::test
