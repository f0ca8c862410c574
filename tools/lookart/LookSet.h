#pragma once

#include "Looks.h"

namespace lookart
{
// Draws one look's nineteen pictures and writes its layout text into the folder.
void writeLook (const Look&, const juce::File& folder);

// The look list: each look's id, label and the identifiers of its twenty files.
juce::String lookListJson (const std::vector<Look>&);

} // namespace lookart
