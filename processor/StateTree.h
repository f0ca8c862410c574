#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace pellux
{
// The state tree that a host blob or a preset file holds, or an invalid tree when its root is not
// the state type (compared without regard to case). The tree always has the state type itself, so
// the live tree keeps its type whatever case the input used. A "value" that is not a finite number
// is dropped, so its parameter takes the default as for a missing value.
juce::ValueTree stateTreeFromXml (const juce::XmlElement& xml);
} // namespace pellux
