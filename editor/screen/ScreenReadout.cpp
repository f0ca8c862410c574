/*
 * Draws the touched control's value, either as a full view with label, value and a bar or row of
 * ticks, or as small tags over the scope. Both forms read the stored readout and place their parts
 * as fractions of the inner bounds, so the layout follows the display's size. The text helpers use
 * whatever font the graphics context holds, so a caller sets the font before calling them or
 * measuring text.
 */
#include "editor/screen/Screen.h"

#include "editor/Fonts.h"
#include "editor/screen/ScreenColours.h"

#include <cmath>

namespace pellux
{
void Screen::paintReadout (juce::Graphics& g) const
{
    const auto inner = innerBounds().toFloat();
    const auto x = inner.getX(), y = inner.getY(), w = inner.getWidth(), h = inner.getHeight();

    g.setColour (ScreenColours::lcdDimInk);
    // Font heights are rounded to whole pixels: a display 60 high gives a label of 17 and a value
    // of 28.
    g.setFont (sansFont ((float) juce::roundToInt (0.28f * h), juce::Font::bold));
    g.drawText (readout.label, juce::Rectangle<float> (x + 0.04f * w, y + 0.14f * h, 0.5f * w, 0.34f * h),
                juce::Justification::topLeft);

    g.setFont (monoFont ((float) juce::roundToInt (0.46f * h), juce::Font::bold));
    // This area overlaps the label's between 0.35 and 0.54 of the width; the opposite alignments
    // are what keep short texts apart.
    drawGlowText (g, readout.text, { x + 0.35f * w, y + 0.06f * h, 0.61f * w, 0.52f * h }, juce::Justification::topRight,
                  ScreenColours::lcdBrightInk);

    const juce::Rectangle<float> track (x + 0.04f * w, y + 0.78f * h, 0.92f * w, 0.1f * h);
    g.setColour (ScreenColours::lcdGrid);
    g.fillRect (track);

    // At least two steps are needed for the tick spacing, which divides by steps - 1.
    if (readout.steps >= 2)
    {
        paintReadoutSteps (g, track);
        return;
    }

    // The position is used unclamped, so it has to arrive within 0..1; 0.25 on a track 200 wide
    // gives a bar of 50. The translucent strip goes down first and reaches past the bar on all
    // sides as its glow.
    const auto length = track.getWidth() * readout.position;
    g.setColour (ScreenColours::lcdTrace.withAlpha (0.35f));
    g.fillRect (track.getX() - 1.0f, track.getY() - 2.0f, length + 2.0f, track.getHeight() + 4.0f);
    g.setColour (ScreenColours::lcdTrace);
    g.fillRect (track.withWidth (length));
}

void Screen::paintReadoutSteps (juce::Graphics& g, juce::Rectangle<float> track) const
{
    for (int i = 0; i < readout.steps; ++i)
    {
        // Four steps put ticks at 0, 1/3, 2/3 and 1. The comparison below allows 0.001 because
        // such fractions are rounded in floating point, so an exact match could fail.
        const auto f = (float) i / (float) (readout.steps - 1);
        const auto tickX = track.getX() + track.getWidth() * f;

        // A position between two ticks lights neither.
        if (std::abs (f - readout.position) < 0.001f)
        {
            g.setColour (ScreenColours::lcdBrightInk);
            g.fillRect (tickX - 1.0f, track.getY() - 2.0f, 2.0f, track.getHeight() + 4.0f);
        }
        else
        {
            g.setColour (ScreenColours::lcdDimInk);
            g.fillRect (tickX - 1.0f, track.getY(), 2.0f, track.getHeight());
        }
    }
}

void Screen::paintTags (juce::Graphics& g) const
{
    const auto inner = innerBounds().toFloat();
    const auto pad = 0.04f * inner.getWidth();
    g.setFont (sansFont ((float) juce::roundToInt (0.24f * inner.getHeight()), juce::Font::bold));

    // The wave knob's value is a shape name that says what it is; the others need their label.
    if (readout.label == "WAVE")
    {
        drawTag (g, readout.text, inner.getX() + pad, ScreenColours::lcdBrightInk);
        return;
    }

    drawTag (g, readout.label, inner.getX() + pad, ScreenColours::lcdDimInk);
    // Measured in the font set above, which drawTag() leaves in place. With a right edge at 400, a
    // pad of 16 and text 50 wide, the text starts at 334 and ends at 384.
    const auto textWidth = g.getCurrentFont().getStringWidthFloat (readout.text);
    drawTag (g, readout.text, inner.getRight() - pad - textWidth, ScreenColours::lcdBrightInk);
}

void Screen::drawGlowText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area,
                           juce::Justification justification, juce::Colour colour)
{
    constexpr float spread = 1.5f;

    // Four faint copies, shifted 1.5 px left, right, up and down, form the halo; where all overlap
    // they reach about 55 % opacity. The sharp text has to come last to stay crisp on top of them.
    g.setColour (colour.withAlpha (0.18f));
    for (const auto offset : { juce::Point<float> (-spread, 0.0f), juce::Point<float> (spread, 0.0f),
                               juce::Point<float> (0.0f, -spread), juce::Point<float> (0.0f, spread) })
        g.drawText (text, area + offset, justification, false);

    g.setColour (colour);
    g.drawText (text, area, justification, false);
}

void Screen::drawTag (juce::Graphics& g, const juce::String& text, float left, juce::Colour colour) const
{
    const auto inner = innerBounds().toFloat();
    const auto h = inner.getHeight();
    // For a height of 100 the plate spans 65 to 94 and the text sits on 92, so the plate shows a
    // little below it. The plate also extends 3 px to either side, which means left is the text's
    // edge, not the plate's.
    const auto baseLine = inner.getY() + 0.92f * h;
    const auto textWidth = g.getCurrentFont().getStringWidthFloat (text);

    g.setColour (ScreenColours::lcdBackground.withAlpha (0.85f));
    g.fillRect (left - 3.0f, baseLine - 0.27f * h, textWidth + 6.0f, 0.29f * h);

    g.setColour (colour);
    // The 2 px of extra width give the measured text some slack, as this call shortens text that
    // does not fit with an ellipsis.
    g.drawText (text, juce::Rectangle<float> (left, baseLine - 0.27f * h, textWidth + 2.0f, 0.27f * h),
                juce::Justification::bottomLeft);
}
} // namespace pellux
