#pragma once

#include "editor/controls/ArrowBox.h"

namespace pellux
{
/** The pill chooser under the header: "‹" label "›". One serves the rooms, one the looks. */
class RoomBox : public ArrowBox
{
public:
    RoomBox();

    void paint (juce::Graphics& g) override;
};
} // namespace pellux
