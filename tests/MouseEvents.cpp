#include "MouseEvents.h"

namespace pellux::test
{
juce::MouseEvent mouseEventAt (juce::Component& component, juce::Point<float> position)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(),
             position,
             juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier),
             juce::MouseInputSource::defaultPressure,
             juce::MouseInputSource::defaultOrientation,
             juce::MouseInputSource::defaultRotation,
             juce::MouseInputSource::defaultTiltX,
             juce::MouseInputSource::defaultTiltY,
             &component,
             &component,
             now,
             position,
             now,
             1,
             false };
}

void pressAt (juce::Component& component, float x, float y)
{
    component.mouseDown (mouseEventAt (component, { x, y }));
}

void moveTo (juce::Component& component, float x, float y)
{
    component.mouseMove (mouseEventAt (component, { x, y }));
}
} // namespace pellux::test
