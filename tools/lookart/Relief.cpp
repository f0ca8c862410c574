/*
 * Paints depth cues straight into the given Graphics, so callers build a look by the order of
 * their calls, as recess does when it fills a floor, adds innerShadow and then a lip. The edges
 * drawn inside an outline share one trick: clip to the path and stroke it at twice the wanted
 * width, so that just the inner half shows. A scoped save undoes each of those clips on return.
 */
#include "Relief.h"

namespace lookart
{
using juce::Graphics;
using juce::Path;

void softShadow (Graphics& g, const Path& p, float radius, juce::Point<float> offset, float alpha)
{
    // DropShadow needs a radius of at least 1, hence the floor. The offset is rounded to whole
    // pixels, so a drop of 0.4 disappears.
    juce::DropShadow (juce::Colours::black.withAlpha (alpha), juce::jmax (1, juce::roundToInt (radius)), offset.roundToInt())
        .drawForPath (g, p);
}

void innerShadow (Graphics& g, const Path& p, float radius, float drop, float alpha)
{
    Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (p);
    // The caster is a frame: a rectangle with the outline as its hole, cut by even-odd filling.
    // Its margin exceeds blur plus drop, so the frame's outer edge can't thin the shadow that
    // falls inside.
    Path outside;
    outside.addRectangle (p.getBounds().expanded (radius * 3.0f + std::abs (drop) + 4.0f));
    outside.addPath (p);
    outside.setUsingNonZeroWinding (false);
    softShadow (g, outside, radius, { 0.0f, drop }, alpha);
}

void bevel (Graphics& g, const Path& p, float width, float strength)
{
    const auto b = p.getBounds();
    Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (p);
    juce::ColourGradient edge (juce::Colours::white.withAlpha (0.55f * strength), 0, b.getY(), juce::Colours::black.withAlpha (0.45f * strength), 0, b.getBottom(), false);
    edge.addColour (0.35, juce::Colours::white.withAlpha (0.08f * strength));
    edge.addColour (0.65, juce::Colours::black.withAlpha (0.06f * strength));
    g.setGradientFill (edge);
    g.strokePath (p, juce::PathStrokeType (2.0f * width));
}

void rimLight (Graphics& g, const Path& p, float width, float strength, Colour light)
{
    if (strength <= 0.0f)
        return;
    const auto b = p.getBounds();
    Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (p);
    juce::ColourGradient edge (light.withAlpha (0.9f * strength), 0, b.getY(), light.withAlpha (0.35f * strength), 0, b.getBottom(), false);
    g.setGradientFill (edge);
    g.strokePath (p, juce::PathStrokeType (2.0f * width));
}

void metalStroke (Graphics& g, const Path& p, float width, Colour metal)
{
    const auto b = p.getBounds();
    g.setColour (juce::Colours::black.withAlpha (0.45f));
    // The dark understroke is 2 pixels wider than the band, which leaves a 1 pixel contour on each
    // side.
    g.strokePath (p, juce::PathStrokeType (width + 2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    juce::ColourGradient shine (metal.brighter (0.7f), b.getX(), b.getY(), metal.darker (0.6f), b.getX(), b.getBottom(), false);
    shine.addColour (0.3, metal);
    shine.addColour (0.5, metal.brighter (0.35f));
    shine.addColour (0.75, metal.darker (0.25f));
    g.setGradientFill (shine);
    g.strokePath (p, juce::PathStrokeType (width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    g.setColour (juce::Colours::white.withAlpha (0.28f));
    // For a 10 pixel band the highlight is 2.8 wide and sits 2.2 higher, which keeps it within the
    // metal on a horizontal run.
    g.strokePath (p, juce::PathStrokeType (juce::jmax (0.8f, 0.28f * width)), juce::AffineTransform::translation (0.0f, -0.22f * width));
}

void recess (Graphics& g, const Path& p, Colour floor, float u)
{
    const auto b = p.getBounds();
    juce::ColourGradient grad (floor.darker (0.5f), 0, b.getY(), floor.brighter (0.15f), 0, b.getBottom(), false);
    g.setGradientFill (grad);
    g.fillPath (p);
    innerShadow (g, p, 5.0f * u, 2.5f * u, 0.75f);
    // The lower lip catches the light.
    Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (p);
    juce::ColourGradient lip (juce::Colours::white.withAlpha (0.0f), 0, b.getY(), juce::Colours::white.withAlpha (0.28f), 0, b.getBottom(), false);
    // Holds the lip transparent down to 70 % of the height, so the light gathers along the lower
    // edge.
    lip.addColour (0.7, juce::Colours::white.withAlpha (0.0f));
    g.setGradientFill (lip);
    g.strokePath (p, juce::PathStrokeType (2.2f * u));
}

juce::Font labelFont (float height, bool serif)
{
    return juce::Font (serif ? "DejaVu Serif" : "DejaVu Sans", height, juce::Font::bold);
}

void print (Graphics& g, const juce::String& text, juce::Rectangle<float> area, float height, Colour ink, bool serif, juce::Justification just)
{
    auto font = labelFont (height, serif);
    font.setExtraKerningFactor (0.12f);
    g.setFont (font);
    // The offset copy is white under dark ink and black under light ink. It has to be drawn first
    // so that the ink covers it.
    const bool darkInk = ink.getPerceivedBrightness() < 0.5f;
    g.setColour ((darkInk ? juce::Colours::white : juce::Colours::black).withAlpha (0.35f));
    g.drawText (text, area.translated (0.0f, darkInk ? 0.09f * height : 0.11f * height), just, false);
    g.setColour (ink);
    g.drawText (text, area, just, false);
}

} // namespace lookart
