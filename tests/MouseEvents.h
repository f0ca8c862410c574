#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace pellux::test
{
/** A left-button event on c at pos (component coordinates) from the desktop's main mouse source, the
    press having been at downPos, as the framework would hand it to mouseDown, mouseDrag or mouseMove. */
juce::MouseEvent mouseAt (juce::Component& c, juce::Point<float> pos, juce::Point<float> downPos, int clicks = 1);
juce::MouseEvent mouseAt (juce::Component& c, juce::Point<float> pos);

juce::MouseWheelDetails wheel (float deltaX, float deltaY);

void pressAt (juce::Component& component, float x, float y);
void moveTo (juce::Component& component, float x, float y);
} // namespace pellux::test
