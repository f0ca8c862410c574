#include "processor/PelluxAudioProcessor.h"

#include "processor/StateKeys.h"
#include "processor/StateTree.h"

namespace key = pellux::StateKeys;

void PelluxAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    auto state = parameterState.copyState();
    {
        // One consistent set: the tree's properties and the bookkeeping as one operation left them.
        const std::lock_guard lock (bookkeepingLock);
        addOwnStateLocked (state);
        state.setProperty (key::presetName, presetName, nullptr);
        state.setProperty (key::presetDirty, presetDirty, nullptr);
        state.setProperty (key::stepAnchor, stepAnchorName, nullptr);
    }

    copyXmlToBinary (*state.createXml(), destData);
}

void PelluxAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto xml = getXmlFromBinary (data, sizeInBytes);

    if (xml == nullptr)
        return;

    const auto incoming = pellux::stateTreeFromXml (*xml);

    if (! incoming.isValid())
        return;

    const auto stepList = getPresetStepList();
    const auto ownPart = ownPartOf (incoming);
    setParametersNotifyingHost (targetsFrom (incoming), 0.0f);

    const std::lock_guard lock (bookkeepingLock);
    ownStateTree = ownPart;
    presetName = incoming.getProperty (key::presetName, "Init").toString();

    // An anchor that this machine does not list (a missing user preset) leaves the anchor as it was.
    const auto anchorName = incoming[key::stepAnchor].toString();

    if (anchorName.isNotEmpty() && stepList.contains (anchorName))
        setStepAnchorLocked (stepList, stepList.indexOf (anchorName));

    // The restored values are the reference, and a preset saved as modified stays modified.
    markPresetCleanLocked();
    presetDirty = static_cast<bool> (incoming.getProperty (key::presetDirty, false));
    clearHistoryLocked();
}

juce::var PelluxAudioProcessor::getStateProperty (const juce::Identifier& name) const
{
    const std::lock_guard lock (bookkeepingLock);
    return ownStateTree[name];
}

void PelluxAudioProcessor::setStateProperty (const juce::Identifier& name, const juce::var& value)
{
    const std::lock_guard lock (bookkeepingLock);
    ownStateTree.setProperty (name, value, nullptr);
}

// Every root property of an incoming state, and every child that no parameter owns.
juce::ValueTree PelluxAudioProcessor::ownPartOf (const juce::ValueTree& incoming) const
{
    juce::ValueTree own (key::stateType);
    own.copyPropertiesFrom (incoming, nullptr);

    for (const auto& child : incoming)
        if (! child.hasType (key::parameter) || parameterState.getParameter (child[key::id].toString()) == nullptr)
            own.appendChild (child.createCopy(), nullptr);

    return own;
}

void PelluxAudioProcessor::addOwnStateLocked (juce::ValueTree& parameterCopy) const
{
    for (int i = 0; i < ownStateTree.getNumProperties(); ++i)
    {
        const auto name = ownStateTree.getPropertyName (i);
        parameterCopy.setProperty (name, ownStateTree[name], nullptr);
    }

    for (const auto& child : ownStateTree)
        parameterCopy.appendChild (child.createCopy(), nullptr);
}
