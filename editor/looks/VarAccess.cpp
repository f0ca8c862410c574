/*
 * Reads values out of parsed JSON so that a wrong type, a missing key or a bad index gives a
 * default.
 */
#include "editor/looks/VarAccess.h"

namespace pellux
{
const juce::var& elementAt (const juce::var& array, int index) noexcept
{
    // Static, because callers get a reference that must outlive this call.
    static const juce::var absent;

    if (const auto* entries = array.getArray(); entries != nullptr && juce::isPositiveAndBelow (index, entries->size()))
        return entries->getReference (index);

    return absent;
}

double numberAt (const juce::var& array, int index)
{
    return static_cast<double> (elementAt (array, index));
}

double numberOr (const juce::var& object, const juce::Identifier& key, double fallback)
{
    // A key that is present but null passes this test and reads as 0, not as the fallback.
    if (object.isObject() && object.hasProperty (key))
        return static_cast<double> (object[key]);

    return fallback;
}

bool flagOr (const juce::var& object, const juce::Identifier& key, bool fallback)
{
    // The fallback becomes 1 or 0 so that it passes the same 0.5 threshold as a stored value.
    return numberOr (object, key, fallback ? 1.0 : 0.0) > 0.5;
}

juce::String textOf (const juce::var& object, const juce::Identifier& key)
{
    const auto& value = object[key];
    return value.isString() ? value.toString() : juce::String();
}
} // namespace pellux
