/*
 * Paints one pan button cap, lit or unlit, with its symbol on a transparent image. The cap is
 * built in layers from the shadow up: a dark skirt, a smaller domed top, a glow when lit, a sheen
 * and an outline, with the symbol last. symbol returns line drawings in unit coordinates, meant to
 * be stroked, and paintPanCap scales them to the top's shorter side, so the same shapes suit other
 * cap sizes.
 */
#include "ControlPainters.h"
#include "Relief.h"

namespace lookart
{
namespace
{
using juce::Path;

// The four pan symbols in a unit box centred on 0: off, auto, ping-pong and random.
Path symbol (int index)
{
    Path p;
    switch (index)
    {
        case 0:
            p.addEllipse (-0.28f, -0.28f, 0.56f, 0.56f);
            // Starting a new sub-path keeps the slash from being joined to the ring.
            p.startNewSubPath (-0.24f, 0.24f);
            p.lineTo (0.24f, -0.24f);
            break;
        case 1:
            p.startNewSubPath (-0.4f, 0.0f);
            for (int i = 1; i <= 40; ++i)
            {
                const float t = (float) i / 40.0f;
                // One full sine in 40 straight pieces from x = -0.4 to 0.4. The minus makes it
                // rise first, as y grows downward: at t = 0.25 the point is (-0.2, -0.22).
                p.lineTo (-0.4f + 0.8f * t, -0.22f * std::sin (t * juce::MathConstants<float>::twoPi));
            }
            break;
        case 2:
            p.startNewSubPath (-0.38f, -0.12f);
            p.lineTo (0.3f, -0.12f);
            p.startNewSubPath (0.18f, -0.26f);
            p.lineTo (0.36f, -0.12f);
            p.lineTo (0.18f, 0.02f);
            p.startNewSubPath (0.38f, 0.14f);
            p.lineTo (-0.3f, 0.14f);
            p.startNewSubPath (-0.18f, 0.0f);
            p.lineTo (-0.36f, 0.14f);
            p.lineTo (-0.18f, 0.28f);
            break;
        default:
            p.startNewSubPath (-0.4f, 0.1f);
            p.lineTo (-0.22f, -0.2f);
            p.lineTo (-0.06f, 0.24f);
            p.lineTo (0.08f, -0.06f);
            p.lineTo (0.2f, 0.14f);
            p.lineTo (0.4f, -0.24f);
            break;
    }
    return p;
}
} // namespace

juce::Image paintPanCap (const LookStyle& s, int width, int height, int index, bool lit)
{
    juce::Image img (juce::Image::ARGB, width, height, true);
    juce::Graphics g (img);
    const float w = (float) width, h = (float) height;
    const auto body = juce::Rectangle<float> (0.06f * w, 0.05f * h, 0.88f * w, 0.86f * h);
    const float corner = 0.16f * w;
    const Colour faceColour = lit ? s.capLit : s.capFace;

    Path shape;
    shape.addRoundedRectangle (body, corner);
    softShadow (g, shape, 0.05f * w, { 0.0f, 0.04f * h }, 0.7f);

    // A low skirt under a slightly domed top.
    juce::ColourGradient side (faceColour.darker (0.5f), 0, body.getY(), faceColour.darker (0.8f), 0, body.getBottom(), false);
    g.setGradientFill (side);
    g.fillPath (shape);
    // On a 120 by 136 cap this leaves the top 93.6 by 96.8 pixels, with 6 of skirt at the sides
    // and about 14 below, which gives the cap its height.
    const auto top = body.reduced (0.05f * w).withTrimmedBottom (0.06f * h);
    Path topShape;
    topShape.addRoundedRectangle (top, corner * 0.8f);
    juce::ColourGradient dome (faceColour.brighter (0.45f), top.getCentreX() - 0.2f * w, top.getY(), faceColour.darker (0.25f), top.getCentreX() + 0.2f * w, top.getBottom(), false);
    dome.addColour (0.45, faceColour);
    g.setGradientFill (dome);
    g.fillPath (topShape);

    if (lit)
    {
        juce::ColourGradient glow (juce::Colours::white.withAlpha (0.45f), top.getCentreX(), top.getCentreY(), juce::Colours::white.withAlpha (0.0f), top.getRight(), top.getBottom(), true);
        g.setGradientFill (glow);
        g.fillPath (topShape);
    }
    juce::ColourGradient sheen (juce::Colours::white.withAlpha (0.35f), 0, top.getY(), juce::Colours::white.withAlpha (0.0f), 0, top.getY() + 0.4f * top.getHeight(), false);
    g.setGradientFill (sheen);
    g.fillPath (topShape);
    g.setColour (juce::Colours::black.withAlpha (0.45f));
    g.strokePath (shape, juce::PathStrokeType (0.015f * w));

    // A top 93.6 pixels wide, its shorter side, gives a unit of about 58.
    const float unit = 0.62f * juce::jmin (top.getWidth(), top.getHeight());
    const auto place = juce::AffineTransform::scale (unit).translated (top.getCentreX(), top.getCentreY());
    const Path mark = symbol (index);
    // The place transform moves the points but doesn't widen the pen, so the width is multiplied
    // by unit here.
    const juce::PathStrokeType pen (0.075f * unit, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    const Colour ink = lit ? s.capInk.interpolatedWith (juce::Colours::white, 0.6f) : s.capInk;
    if (lit)
    {
        // Over twice the pen's width, so a soft halo shows around the mark drawn later.
        g.setColour (juce::Colours::white.withAlpha (0.35f));
        g.strokePath (mark, juce::PathStrokeType (0.16f * unit, juce::PathStrokeType::curved, juce::PathStrokeType::rounded), place);
    }
    // Dark ink gets a faint white copy and light ink a black one, moved down about 1.6 pixels at
    // height 136. It goes under the mark, which then looks pressed into the cap.
    g.setColour ((ink.getPerceivedBrightness() < 0.5f ? juce::Colours::white : juce::Colours::black).withAlpha (0.3f));
    g.strokePath (mark, pen, place.translated (0.0f, 0.012f * h));
    g.setColour (ink);
    g.strokePath (mark, pen, place);
    return img;
}

} // namespace lookart
