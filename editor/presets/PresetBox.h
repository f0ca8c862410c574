#pragma once

#include "editor/controls/ArrowBox.h"

namespace pellux
{
/** The header's preset box: "‹" current preset name "›". */
class PresetBox : public ArrowBox
{
public:
    PresetBox();

    void paint (juce::Graphics& g) override;
};
} // namespace pellux
