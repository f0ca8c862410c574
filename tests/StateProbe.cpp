/*
 * Lets tests read, set, save and restore a processor's state through its public interface.
 * Snapshots are built on the saved blob, so comparing two of them compares the complete host state
 * byte for byte.
 */
#include "StateProbe.h"

namespace pellux::test
{
ProcessorSnapshot snapshotOf (PelluxAudioProcessor& processor)
{
    return { saveState (processor), processor.getStepAnchorIndex(), processor.canUndo(), processor.canRedo() };
}

float plainValue (PelluxAudioProcessor& processor, const char* id)
{
    return processor.parameterState.getRawParameterValue (id)->load();
}

void setPlainValue (PelluxAudioProcessor& processor, const char* id, float plain)
{
    auto* parameter = processor.parameterState.getParameter (id);
    // The host-facing setter takes 0 to 1, so the plain value, such as a depth of 60, is first
    // converted through the parameter's own range.
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (plain));
}

std::vector<float> normalisedValues (const PelluxAudioProcessor& processor)
{
    std::vector<float> values;
    for (const auto* parameter : processor.getParameters())
        values.push_back (parameter->getValue());
    return values;
}

std::unique_ptr<juce::XmlElement> xmlOf (const juce::MemoryBlock& blob)
{
    // Gives null when the blob has no valid header or its text does not parse, so callers handling
    // damaged data must check.
    return juce::AudioProcessor::getXmlFromBinary (blob.getData(), (int) blob.getSize());
}

juce::MemoryBlock blobOf (const juce::XmlElement& xml)
{
    juce::MemoryBlock blob;
    juce::AudioProcessor::copyXmlToBinary (xml, blob);
    return blob;
}

juce::MemoryBlock saveState (PelluxAudioProcessor& processor)
{
    juce::MemoryBlock blob;
    processor.getStateInformation (blob);
    return blob;
}

void restoreState (PelluxAudioProcessor& processor, const juce::MemoryBlock& blob)
{
    processor.setStateInformation (blob.getData(), (int) blob.getSize());
}
} // namespace pellux::test
