/*
 * Builds mouse and wheel events by hand and passes presses and moves directly to a component's
 * handlers, without going through the desktop's hit testing.
 */
#include "tests/MouseEvents.h"

namespace pellux::test
{
// The component is both the target and the origin of the event, so no coordinates are converted.
// The drag flag is set whenever pos differs from downPos, however small the distance.
juce::MouseEvent mouseAt (juce::Component& c, juce::Point<float> pos, juce::Point<float> downPos, int clicks)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(),
             pos,
             juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier),
             juce::MouseInputSource::defaultPressure,
             juce::MouseInputSource::defaultOrientation,
             juce::MouseInputSource::defaultRotation,
             juce::MouseInputSource::defaultTiltX,
             juce::MouseInputSource::defaultTiltY,
             &c,
             &c,
             now,
             downPos,
             now,
             clicks,
             pos != downPos };
}

juce::MouseEvent mouseAt (juce::Component& c, juce::Point<float> pos)
{
    return mouseAt (c, pos, pos);
}

juce::MouseWheelDetails wheel (float deltaX, float deltaY)
{
    // The empty braces clear the remaining fields, so the reversed, smooth and inertial flags are
    // false.
    juce::MouseWheelDetails details {};
    details.deltaX = deltaX;
    details.deltaY = deltaY;
    return details;
}

void pressAt (juce::Component& component, float x, float y)
{
    component.mouseDown (mouseAt (component, { x, y }));
}

void moveTo (juce::Component& component, float x, float y)
{
    component.mouseMove (mouseAt (component, { x, y }));
}
} // namespace pellux::test
