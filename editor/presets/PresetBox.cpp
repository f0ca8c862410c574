/*
 * Paints the preset box as a bordered field with an arrow at each end and the name between them.
 * ArrowBox holds the text and the hover zone; the constructor gives it the arrow width and the
 * starting text "Init".
 */
#include "editor/presets/PresetBox.h"

#include "editor/Fonts.h"
#include "editor/Palette.h"
#include "editor/presets/PresetColours.h"

namespace pellux
{
namespace
{
    constexpr int arrowZone = 30;
    const juce::Colour arrowLit { 0xffe8edf5 };
} // namespace

PresetBox::PresetBox()
    : ArrowBox (arrowZone, "Init")
{
}

void PresetBox::paint (juce::Graphics& g)
{
    const auto b = getLocalBounds().toFloat();
    const auto w = getWidth();
    const auto h = getHeight();

    g.setColour (PresetColours::fill);
    g.fillRoundedRectangle (b, 5.0f);
    // The outline lights up only over the middle; over an arrow, the arrow itself lights up
    // instead.
    g.setColour (hoverZone == middleZone ? juce::Colour (0xff4a5563) : PresetColours::outline);
    g.drawRoundedRectangle (b.reduced (0.5f), 5.0f, 1.0f); // reduced() keeps the size at or above 0

    g.setFont (sansFont (16.0f));
    g.setColour (hoverZone == previousZone ? arrowLit : Palette::labelGrey);
    g.drawText (juce::String::fromUTF8 (u8"‹"), 0, 0, arrowZone, h, juce::Justification::centred, false);
    g.setColour (hoverZone == nextZone ? arrowLit : Palette::labelGrey);
    g.drawText (juce::String::fromUTF8 (u8"›"), w - arrowZone, 0, arrowZone, h, juce::Justification::centred, false);

    g.setFont (sansFont (13.0f));
    g.setColour (PresetColours::text);
    // The name keeps clear of both arrow zones: at width 200 it gets 140 pixels, and a longer name
    // is cut with an ellipsis.
    g.drawText (text, arrowZone, 0, w - 2 * arrowZone, h, juce::Justification::centred, true);
}
} // namespace pellux
