/*
 * Loads, saves and deletes presets and tracks whether the current one has been edited. A load
 * turns a factory table row, the defaults or a file into normalised targets, sends them to the
 * host and then makes the preset current, which stores the live values as the reference.
 * updatePresetDirty compares later values with that reference. bookkeepingLock guards the name,
 * flag, reference and own state tree, and is not held here while parameters are set or preset
 * files are read and written.
 */
#include "processor/PelluxAudioProcessor.h"

#include "processor/FactoryPresets.h"
#include "processor/PresetFile.h"
#include "processor/PresetName.h"
#include "processor/StateKeys.h"
#include "processor/UserPresetFolder.h"

#include <cmath>

juce::StringArray PelluxAudioProcessor::getFactoryPresetNames() const
{
    return pellux::factoryPresetNames();
}

void PelluxAudioProcessor::loadFactoryPreset (int index)
{
    // Index 0 is "Init" and the table's rows start at 1, so an index equal to the table's size is
    // still valid: with 10 rows, index 10 reads row 9.
    if (index < 0 || index > (int) pellux::factoryPresetValues.size())
        return;

    if (index == 0)
    {
        resetToInit();
        return;
    }

    const auto& preset = pellux::factoryPresetValues[(size_t) index - 1];
    ParameterTargets targets;

    for (size_t i = 0; i < targets.size(); ++i)
    {
        // Targets are matched to the host's parameters by position, so hostOrder has to follow the
        // order of getParameters().
        const auto* parameter = parameterState.getParameter (pellux::ParameterIds::hostOrder[i]);
        auto plainValue = 0.0f; // "bypass", the one parameter the table leaves out: every factory preset plays

        for (const auto& [id, value] : preset.plainValues())
            if (parameter->paramID == id)
                plainValue = value;

        targets[i] = parameter->convertTo0to1 (plainValue);
    }

    setParametersNotifyingHost (targets, 0.0f);
    // Only now do the live values belong to this preset; taken earlier, the reference would hold
    // the old ones and the next comparison would count the preset as edited.
    makePresetCurrent (preset.name);
}

// Sends bypass back to its default as well, unlike a user preset load.
void PelluxAudioProcessor::resetToInit()
{
    ParameterTargets targets;

    for (size_t i = 0; i < targets.size(); ++i)
        targets[i] = getParameters()[(int) i]->getDefaultValue();

    setParametersNotifyingHost (targets, 0.0f);
    makePresetCurrent ("Init");
}

juce::File PelluxAudioProcessor::getUserPresetFolder() const
{
    return pellux::UserPresetFolder::get();
}

juce::StringArray PelluxAudioProcessor::getUserPresetNames() const
{
    return pellux::UserPresetFolder::names();
}

bool PelluxAudioProcessor::saveUserPreset (const juce::String& name)
{
    const auto trimmed = name.trim();

    if (! isValidPresetName (trimmed))
        return false;

    auto state = parameterState.copyState();
    {
        const std::lock_guard lock (bookkeepingLock);
        addOwnStateLocked (state);
    }

    // A preset that was not written keeps the old name and flag, so nothing claims it was saved.
    if (! pellux::PresetFile::write (state, pellux::UserPresetFolder::fileFor (trimmed)))
        return false;

    makePresetCurrent (trimmed);
    return true;
}

void PelluxAudioProcessor::loadUserPreset (const juce::String& name)
{
    if (! isValidPresetName (name))
        return;

    const auto incoming = pellux::PresetFile::read (pellux::UserPresetFolder::fileFor (name));

    if (! incoming.isValid())
        return;

    // The bypass state belongs to the session, whatever the file holds.
    auto targets = targetsFrom (incoming);
    // Position 0 is bypass; its current state, read as on above 0.5, replaces whatever targetsFrom
    // found.
    targets[0] = rawParameterValues[0]->load() > 0.5f ? 1.0f : 0.0f;
    setParametersNotifyingHost (targets, 0.0f);

    namespace key = pellux::StateKeys;
    auto ownPart = ownPartOf (incoming);
    const std::lock_guard lock (bookkeepingLock);

    // The editor scale never changes; room and look come from the file when it names them. A
    // property that was absent stays absent.
    for (const auto* property : { key::editorScale, key::room, key::brelo })
    {
        // A room or brelo that is empty in the file counts as not named and falls through to the
        // session's value.
        if (property != key::editorScale && ownPart[property].toString().isNotEmpty())
            continue;

        if (ownStateTree.hasProperty (property))
            ownPart.setProperty (property, ownStateTree[property], nullptr);
        else
            ownPart.removeProperty (property, nullptr);
    }

    ownStateTree = ownPart;
    makePresetCurrentLocked (name);
}

bool PelluxAudioProcessor::deleteUserPreset (const juce::String& name)
{
    if (! isValidPresetName (name))
        return false;

    const auto file = pellux::UserPresetFolder::fileFor (name);
    // deleteFile also reports success for a file that is not there, so existence is tested first.
    return file.existsAsFile() && file.deleteFile();
}

void PelluxAudioProcessor::markPresetClean()
{
    const std::lock_guard lock (bookkeepingLock);
    markPresetCleanLocked();
}

void PelluxAudioProcessor::updatePresetDirty()
{
    const std::lock_guard lock (bookkeepingLock);

    // Once set, the flag stays: turning a knob back to its old value does not clear it.
    if (presetDirty)
        return;

    const auto& parameters = getParameters();

    if (presetReference.size() != (size_t) parameters.size())
    {
        presetDirty = true;
        return;
    }

    for (int i = 0; i < parameters.size(); ++i)
    {
        const auto* parameter = dynamic_cast<const juce::RangedAudioParameter*> (parameters.getUnchecked (i));

        // Switching the effect off and on is not an edit of the preset.
        if (parameter != nullptr && parameter->paramID == pellux::ParameterIds::bypass)
            continue;

        // In normalised units: a move from 0.5 to 0.50005 is ignored, one to 0.501 marks the
        // preset.
        if (std::abs (parameters.getUnchecked (i)->getValue() - presetReference[(size_t) i]) > 0.0001f)
        {
            presetDirty = true;
            return;
        }
    }
}

juce::String PelluxAudioProcessor::getPresetName() const
{
    const std::lock_guard lock (bookkeepingLock);
    return presetName;
}

bool PelluxAudioProcessor::isPresetDirty() const
{
    const std::lock_guard lock (bookkeepingLock);
    return presetDirty;
}

bool PelluxAudioProcessor::isValidPresetName (const juce::String& name)
{
    // Qualified, since the bare name would find this member and call itself without end.
    return pellux::isValidPresetName (name);
}

void PelluxAudioProcessor::makePresetCurrent (const juce::String& name)
{
    const std::lock_guard lock (bookkeepingLock);
    makePresetCurrentLocked (name);
}

void PelluxAudioProcessor::makePresetCurrentLocked (const juce::String& name)
{
    presetName = name;
    markPresetCleanLocked();
}

void PelluxAudioProcessor::markPresetCleanLocked()
{
    // Holds bypass too, although it is not compared, so that positions match getParameters().
    presetReference = currentNormalisedValues();
    presetDirty = false;
}
