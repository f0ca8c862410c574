/*
 * Paints the pill chooser from back to front: shadow, fill, outline, arrows and label. The text
 * and the hover zone come from ArrowBox, and painting only reads them.
 */
#include "editor/looks/RoomBox.h"

#include "editor/Fonts.h"

namespace pellux
{
namespace
{
    constexpr int arrowZone = 24;
    const juce::Colour arrowIdle { 0xffb9b1a0 };
} // namespace

RoomBox::RoomBox()
    : ArrowBox (arrowZone, {})
{
}

void RoomBox::paint (juce::Graphics& g)
{
    const auto r = getLocalBounds().toFloat();
    // Half the height as corner radius turns both ends into half circles.
    const auto radius = r.getHeight() * 0.5f;
    const auto w = getWidth();
    const auto h = getHeight();

    g.setColour (juce::Colours::black.withAlpha (0.28f));
    g.fillRoundedRectangle (r.translated (0.0f, 2.0f), radius);
    g.setColour (juce::Colour (0x94080a0e));
    g.fillRoundedRectangle (r, radius);

    // Inset by half a pixel so that the one-pixel stroke stays inside the bounds; jmax keeps a
    // tiny box from getting a negative size.
    const juce::Rectangle<float> outline (r.getX() + 0.5f, r.getY() + 0.5f, juce::jmax (r.getWidth() - 1.0f, 0.0f),
                                          juce::jmax (r.getHeight() - 1.0f, 0.0f));
    g.setColour (juce::Colours::white.withAlpha (hoverZone != none ? 0.34f : 0.16f));
    g.drawRoundedRectangle (outline, radius - 0.5f, 1.0f);

    g.setFont (sansFont (15.0f));
    g.setColour (hoverZone == previousZone ? juce::Colours::white : arrowIdle);
    g.drawText (juce::String::fromUTF8 (u8"‹"), 1, 0, arrowZone, h, juce::Justification::centred, false);
    g.setColour (hoverZone == nextZone ? juce::Colours::white : arrowIdle);
    // Mirrors the left arrow's one-pixel inset: 25 is arrowZone + 1, so at width 200 the arrow's
    // area runs from 175 to 199.
    g.drawText (juce::String::fromUTF8 (u8"›"), w - 25, 0, arrowZone, h, juce::Justification::centred, false);

    g.setColour (juce::Colour (0xffefe7d3));
    g.setFont (sansFont (10.5f, juce::Font::bold, 0.12f));
    g.drawText (text, arrowZone, 0, w - 2 * arrowZone, h, juce::Justification::centred, true);
}
} // namespace pellux
