#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace pellux
{
/** A box that steps back at its left edge, steps on at its right edge and opens a list in between.
    The room, look and preset boxes share this behaviour and differ in the zone width and the paint. */
class ArrowBox : public juce::Component
{
public:
    enum Zone
    {
        none = 0,
        previousZone = 1,
        middleZone = 2,
        nextZone = 3
    };

    std::function<void()> onPrevious, onNext, onOpen;

    /** Sets the shown text (not the component's name); repaints only when it changed. */
    void setName (const juce::String& newText) override;
    const juce::String& getText() const noexcept { return text; }
    int getHoverZone() const noexcept { return hoverZone; }

    /** The zone under a local x position. */
    Zone zoneAt (int x) const noexcept;

    void mouseMove (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;

protected:
    ArrowBox (int arrowZoneWidth, const juce::String& initialText);

    const int zoneWidth;
    juce::String text;
    int hoverZone = none;
};
} // namespace pellux
