#include "RotorPainters.h"
#include "Relief.h"

namespace lookart
{
namespace
{
using juce::Path;
constexpr float twoPi = juce::MathConstants<float>::twoPi;

juce::Point<float> polar (juce::Point<float> c, float r, float a) { return { c.x + r * std::sin (a), c.y - r * std::cos (a) }; }

int ringCount (const LookStyle& s) { return s.guardForm == GuardForm::mesh ? s.rings * 2 : s.rings; }

float ringRadius (const LookStyle& s, float rim, float hub, int i) { return hub * 1.3f + (rim - hub * 1.3f) * (float) i / (float) ringCount (s); }

Path circle (juce::Point<float> c, float r)
{
    Path p;
    p.addEllipse (c.x - r, c.y - r, 2 * r, 2 * r);
    return p;
}

// A thin lit line along every ring and the rim: depth for the few long wires only, the spokes
// would cost far more bytes than they give.
Path ringGlints (const LookStyle& s, juce::Point<float> c, float rim, float hub, float wire)
{
    Path p;
    const juce::PathStrokeType pen (0.32f * wire);
    for (int i = 0; i <= ringCount (s); ++i)
    {
        Path line;
        pen.createStrokedPath (line, circle (c, i == ringCount (s) ? rim : ringRadius (s, rim, hub, i)));
        p.addPath (line);
    }
    p.setUsingNonZeroWinding (true);
    return p;
}

Path wires (const LookStyle& s, juce::Point<float> c, float rim, float hub, float wire)
{
    Path p;
    const juce::PathStrokeType thin (wire, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    const auto addStroke = [&p] (const Path& line, const juce::PathStrokeType& pen)
    {
        Path stroked;
        pen.createStrokedPath (stroked, line);
        p.addPath (stroked);
    };

    for (int i = 0; i < ringCount (s); ++i)
        addStroke (circle (c, ringRadius (s, rim, hub, i)), juce::PathStrokeType (i == 0 ? wire * 1.6f : wire));

    for (int i = 0; i < s.spokes; ++i)
    {
        const float a = twoPi * (float) i / (float) s.spokes;
        Path spoke;
        const float start = s.guardForm == GuardForm::sunburst && i % 2 ? hub * 2.2f : hub * 0.9f;
        spoke.startNewSubPath (polar (c, start, a));
        if (s.guardForm == GuardForm::spiral)
            spoke.quadraticTo (polar (c, 0.6f * (start + rim), a + 0.35f), polar (c, rim, a + 0.5f));
        else
            spoke.lineTo (polar (c, rim, a));
        addStroke (spoke, thin);
    }

    if (s.guardForm == GuardForm::sunburst)
    {
        // A second, heavier band part way out: the deco guard's crown.
        Path band;
        const float r = hub + 0.42f * (rim - hub);
        band.addEllipse (c.x - r, c.y - r, 2 * r, 2 * r);
        addStroke (band, juce::PathStrokeType (wire * 2.6f));
    }

    addStroke (circle (c, rim), juce::PathStrokeType (wire * 3.2f));
    p.setUsingNonZeroWinding (true);
    return p;
}
} // namespace

juce::Image paintGuard (const LookStyle& s, int size, float hubRatio)
{
    juce::Image img (juce::Image::ARGB, size, size, true);
    juce::Graphics g (img);
    const float sz = (float) size;
    const juce::Point<float> c { 0.5f * sz, 0.5f * sz };
    const float wire = s.wireW * sz / 500.0f;
    const float rim = 0.5f * sz - 2.4f * wire;
    const float hub = 0.5f * hubRatio * sz;

    const Path grille = wires (s, c, rim, hub, wire);
    // A crisp offset shade rather than a blurred one: it reads the same at this size and
    // keeps the picture small.
    g.setColour (juce::Colours::black.withAlpha (0.28f));
    g.fillPath (grille, juce::AffineTransform::translation (0.6f * wire, 1.3f * wire));
    // The wires are lit by their gradient; a glint along every spoke too cost an eighth of the file.
    juce::ColourGradient metal (s.wire.brighter (0.9f), 0, 0, s.wire.darker (0.7f), 0, sz, false);
    metal.addColour (0.35, s.wire.brighter (0.35f));
    metal.addColour (0.6, s.wire);
    g.setGradientFill (metal);
    g.fillPath (grille);
    {
        juce::Graphics::ScopedSaveState saved (g);
        g.reduceClipRegion (grille);
        // Only the upper arcs catch the light, which also keeps the picture small.
        juce::ColourGradient lit (juce::Colours::white.withAlpha (0.7f), 0, c.y - rim, juce::Colours::white.withAlpha (0.0f), 0, c.y - 0.62f * rim, false);
        g.setGradientFill (lit);
        g.fillPath (ringGlints (s, c, rim, hub, wire), juce::AffineTransform::translation (0.0f, -0.3f * wire));
    }
    // The hub cap.
    Path cap;
    cap.addEllipse (c.x - hub, c.y - hub, 2 * hub, 2 * hub);
    softShadow (g, cap, 0.12f * hub, { 0.0f, 0.06f * hub }, 0.7f);
    juce::ColourGradient rimMetal (s.hubRim.brighter (0.8f), c.x, c.y - hub, s.hubRim.darker (0.6f), c.x, c.y + hub, false);
    g.setGradientFill (rimMetal);
    g.fillPath (cap);
    const float inner = 0.9f * hub;
    juce::ColourGradient dome (s.hubFace.brighter (0.4f), c.x - 0.3f * inner, c.y - 0.4f * inner, s.hubFace.darker (0.45f), c.x + 0.5f * inner, c.y + inner, true);
    dome.addColour (0.5, s.hubFace);
    g.setGradientFill (dome);
    g.fillEllipse (c.x - inner, c.y - inner, 2 * inner, 2 * inner);
    juce::ColourGradient glint (juce::Colours::white.withAlpha (0.35f), c.x, c.y - inner, juce::Colours::white.withAlpha (0.0f), c.x, c.y - 0.1f * inner, false);
    g.setGradientFill (glint);
    g.fillEllipse (c.x - 0.8f * inner, c.y - 0.95f * inner, 1.6f * inner, 1.0f * inner);
    return img;
}

} // namespace lookart
