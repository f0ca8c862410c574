#include "processor/PelluxAudioProcessor.h"

juce::StringArray PelluxAudioProcessor::getPresetStepList() const
{
    auto list = getFactoryPresetNames();
    list.remove (0); // stepping never reaches "Init"
    list.addArray (getUserPresetNames());
    return list;
}

// The folder is read before the guard is taken: file work never holds up a host save.
int PelluxAudioProcessor::getStepAnchorIndex() const
{
    const auto list = getPresetStepList();
    const std::lock_guard lock (bookkeepingLock);

    const auto position = list.indexOf (stepAnchorName);

    if (stepAnchorName.isNotEmpty() && position >= 0)
        return position;

    // The anchored preset is gone: its old place in the list stands in for it.
    return juce::jlimit (-1, list.size() - 1, stepAnchorIndex);
}

void PelluxAudioProcessor::setStepAnchorIndex (int index)
{
    const auto list = getPresetStepList();
    const std::lock_guard lock (bookkeepingLock);
    setStepAnchorLocked (list, index);
}

void PelluxAudioProcessor::setStepAnchorName (const juce::String& name)
{
    const auto list = getPresetStepList();
    const auto position = list.indexOf (name);

    if (name.isEmpty() || position < 0)
        return;

    const std::lock_guard lock (bookkeepingLock);
    setStepAnchorLocked (list, position);
}

void PelluxAudioProcessor::setStepAnchorLocked (const juce::StringArray& stepList, int index)
{
    if (index < -1)
    {
        stepAnchorIndex = -1;
        stepAnchorName.clear();
        return;
    }

    stepAnchorIndex = juce::jmin (index, stepList.size() - 1);
    stepAnchorName = stepAnchorIndex >= 0 ? stepList[stepAnchorIndex] : juce::String();
}
