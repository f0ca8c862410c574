/*
 * Keeps undo and redo as two stacks of snapshots, each holding the parameter values plus the
 * preset bookkeeping. A push captures the state as it stands, so it has to come before the edit it
 * should undo. Undo and redo then swap the live state with the newest snapshot of their stack.
 * Functions ending in Locked expect the caller to hold bookkeepingLock.
 */
#include "processor/PelluxAudioProcessor.h"

namespace
{
constexpr size_t historyLimit = 64;
constexpr double coalescingWindowSeconds = 0.7;
} // namespace

void PelluxAudioProcessor::pushUndoState()
{
    const std::lock_guard lock (bookkeepingLock);
    pushUndoStateLocked();
}

// Wheel steps on one knob, each closer than the window to the one before, share one undo step.
void PelluxAudioProcessor::pushUndoStateCoalesced (const pellux::KnobBase* knob)
{
    const auto now = coalescingClock();
    const std::lock_guard lock (bookkeepingLock);

    if (knob != lastEditedKnob || ! (now - lastEditSeconds < coalescingWindowSeconds))
    {
        pushUndoStateLocked();
        // Set after the push, which clears the knob; the other way round, the next step on this
        // knob would push again.
        lastEditedKnob = knob;
    }

    // Moves on even when nothing was pushed, so steps at 0.0, 0.5 and 1.0 s form one undo step
    // although the last comes more than 0.7 s after the first.
    lastEditSeconds = now;
}

void PelluxAudioProcessor::undo()
{
    stepHistory (undoStack, redoStack);
}

void PelluxAudioProcessor::redo()
{
    stepHistory (redoStack, undoStack);
}

void PelluxAudioProcessor::clearHistory()
{
    const std::lock_guard lock (bookkeepingLock);
    clearHistoryLocked();
}

bool PelluxAudioProcessor::canUndo() const
{
    const std::lock_guard lock (bookkeepingLock);
    return ! undoStack.empty();
}

bool PelluxAudioProcessor::canRedo() const
{
    const std::lock_guard lock (bookkeepingLock);
    return ! redoStack.empty();
}

void PelluxAudioProcessor::setCoalescingClock (pellux::SecondsClock clock)
{
    coalescingClock = std::move (clock);
}

void PelluxAudioProcessor::pushUndoStateLocked()
{
    // Any other push ends the current run of wheel steps, even when it adds no entry.
    lastEditedKnob = nullptr;
    auto entry = captureHistoryEntry();

    // Clicks that change nothing must not fill the history, nor throw away what can be redone.
    if (! undoStack.empty() && pellux::sameValuesAndName (undoStack.back(), entry))
        return;

    undoStack.push_back (std::move (entry));

    if (undoStack.size() > historyLimit)
        undoStack.erase (undoStack.begin());

    redoStack.clear();
}

void PelluxAudioProcessor::clearHistoryLocked()
{
    undoStack.clear();
    redoStack.clear();
    lastEditedKnob = nullptr;
}

pellux::HistoryEntry PelluxAudioProcessor::captureHistoryEntry() const
{
    pellux::HistoryEntry entry;

    for (const auto value : currentNormalisedValues())
        entry.values.add (value);

    entry.presetReference.addArray (presetReference.data(), (int) presetReference.size());
    entry.presetName = presetName;
    entry.stepAnchorName = stepAnchorName;
    entry.stepAnchorIndex = stepAnchorIndex;
    entry.presetDirty = presetDirty;
    return entry;
}

// Undo and redo are mirror images: the current state goes onto one stack, the newest entry of the
// other is applied.
void PelluxAudioProcessor::stepHistory (std::vector<pellux::HistoryEntry>& from, std::vector<pellux::HistoryEntry>& to)
{
    pellux::HistoryEntry entry;
    {
        const std::lock_guard lock (bookkeepingLock);

        if (from.empty())
            return;

        lastEditedKnob = nullptr;
        // One stack gains an entry as the other loses one, so the two together never outgrow the
        // limit set by the push.
        to.push_back (captureHistoryEntry());
        entry = std::move (from.back());
        from.pop_back();
    }

    // Outside the lock, since this notifies the host and takes the lock again itself.
    applyHistoryEntry (entry);
}

void PelluxAudioProcessor::applyHistoryEntry (const pellux::HistoryEntry& entry)
{
    ParameterTargets targets;

    for (size_t i = 0; i < targets.size() && (int) i < entry.values.size(); ++i)
        targets[i] = entry.values[(int) i];

    setParametersNotifyingHost (targets, 0.000001f);

    // After the parameters, so that a dirty flag raised while they moved gives way to the entry's
    // own.
    const std::lock_guard lock (bookkeepingLock);
    presetReference.assign (entry.presetReference.begin(), entry.presetReference.end());
    presetName = entry.presetName;
    stepAnchorName = entry.stepAnchorName;
    stepAnchorIndex = entry.stepAnchorIndex;
    presetDirty = entry.presetDirty;
}
