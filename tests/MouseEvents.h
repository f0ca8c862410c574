#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace pellux::test
{
// A left-button event at a position in the component's own coordinates, as the framework would
// hand it to mouseDown or mouseMove.
juce::MouseEvent mouseEventAt (juce::Component& component, juce::Point<float> position);

void pressAt (juce::Component& component, float x, float y);
void moveTo (juce::Component& component, float x, float y);
} // namespace pellux::test
