/*
 * Splits a box into three zones by horizontal position; hovering and pressing both go through
 * zoneAt(), so the zone stored for painting agrees with the one a press acts on.
 */
#include "editor/controls/ArrowBox.h"

namespace pellux
{
ArrowBox::ArrowBox (int arrowZoneWidth, const juce::String& initialText)
    : zoneWidth (arrowZoneWidth), text (initialText)
{
}

void ArrowBox::setName (const juce::String& newText)
{
    if (newText == text)
        return;

    text = newText;
    repaint();
}

ArrowBox::Zone ArrowBox::zoneAt (int x) const noexcept
{
    if (x < zoneWidth)
        return previousZone;

    // With a width of 100 and zones of 20, x up to 19 is previous, 20 to 80 middle and 81 onwards
    // next.
    return x > getWidth() - zoneWidth ? nextZone : middleZone;
}

void ArrowBox::mouseMove (const juce::MouseEvent& event)
{
    hoverZone = zoneAt (event.x);
    repaint();
}

void ArrowBox::mouseExit (const juce::MouseEvent&)
{
    hoverZone = none;
    repaint();
}

void ArrowBox::mouseDown (const juce::MouseEvent& event)
{
    const auto zone = zoneAt (event.x);
    const auto& callback = zone == previousZone ? onPrevious : zone == nextZone ? onNext : onOpen;

    if (callback)
        callback();
}
} // namespace pellux
