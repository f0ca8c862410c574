#pragma once

#include "editor/looks/LookStore.h"

namespace pellux::contactsheet
{
/** Writes looks-<n>.png (a tile per look, the classic look first) and rooms-<n>.png (every room's
    backdrop with its label) into folder; returns the files written. */
juce::Array<juce::File> writeContactSheets (LookStore& store, const juce::File& folder);
} // namespace pellux::contactsheet
