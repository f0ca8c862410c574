#pragma once

#include <juce_core/juce_core.h>

namespace pellux
{
/*  Reading parsed JSON without trusting its shape.

    juce::var's array indexing dereferences a null array when the value is not an array and reads past
    the end of a short one, so every read of the look list, the layouts and the room list goes through
    these: an absent entry reads as the documented default instead.
*/

/** The entry at index, or a void var when the value is no array or the index lies outside it. */
const juce::var& elementAt (const juce::var& array, int index) noexcept;

/** The entry at index as a number the framework's way (true 1, a text its leading number), 0 when absent. */
double numberAt (const juce::var& array, int index);

/** The key's value as a number the framework's way when object is an object holding the key (so null
    reads 0), else the fallback. */
double numberOr (const juce::var& object, const juce::Identifier& key, double fallback);

/** A flag stored as a number or boolean: true when numberOr gives more than 0.5. */
bool flagOr (const juce::var& object, const juce::Identifier& key, bool fallback);

/** The key's value when it is a text, else an empty string. */
juce::String textOf (const juce::var& object, const juce::Identifier& key);
} // namespace pellux
