/*
 * Fills a path with a material in three layers: a base shading, a texture chosen by the finish,
 * and a sheen on top. The entry point at the end sets the clip and seeds one random generator,
 * then hands both to the helpers, which simply paint over the bounding rectangle and rely on that
 * clip for the shape. Because the generator is shared and read in sequence, adding, removing or
 * reordering a draw changes the rest of that texture. Most sizes are multiplied by the pixels per
 * unit, so that grain keeps its scale on larger art.
 */
#include "Surface.h"

namespace lookart
{
namespace
{
using juce::Graphics;
using juce::Path;
using juce::Random;
using juce::Rectangle;

void shading (Graphics& g, Rectangle<float> b, const Surface& s)
{
    juce::ColourGradient grad (s.light, b.getX(), b.getY(), s.dark, b.getX(), b.getBottom(), false);
    // The two stops bend the fade: the top 18 % moves just 12 % of the way to the dark colour,
    // which leaves a lit band before the surface falls off.
    grad.addColour (0.18, s.light.interpolatedWith (s.dark, 0.12f));
    grad.addColour (0.6, s.light.interpolatedWith (s.dark, 0.55f));
    g.setGradientFill (grad);
    g.fillRect (b);
}

void woodGrain (Graphics& g, Rectangle<float> b, const Surface& s, float u, Random& rng)
{
    // Broad growth bands first, then fine grain lines that wander together.
    const float spacing = 2.4f * u;
    // The extra eight lines start four spacings above the top and run past the bottom, because the
    // wobble can pull a line away from the edge. A height of 240 with u = 2 gives a spacing of 4.8
    // and 50 + 8 = 58 lines.
    const int lines = (int) (b.getHeight() / spacing) + 8;
    const float f1 = 0.004f + 0.002f * rng.nextFloat(), f2 = 0.013f + 0.006f * rng.nextFloat();
    const float p1 = rng.nextFloat() * 6.28f, p2 = rng.nextFloat() * 6.28f;
    for (int i = 0; i < lines; ++i)
    {
        const float y0 = b.getY() + ((float) i - 4.0f) * spacing + rng.nextFloat() * spacing * 0.6f;
        const float amp = (4.0f + 6.0f * rng.nextFloat()) * u;
        Path p;
        for (float x = b.getX() - 20.0f; x <= b.getRight() + 20.0f; x += 12.0f)
        {
            // The frequencies and base phases are shared by the whole sheet, and each line adds a
            // small phase step of its own. Neighbours therefore follow nearly the same curve,
            // which makes them read as one grain.
            const float wobble = amp * std::sin (x * f1 + p1 + (float) i * 0.05f) + 0.4f * amp * std::sin (x * f2 + p2 + (float) i * 0.11f);
            // The exact float comparison holds on the first pass because x was initialised from
            // this same expression.
            if (x == b.getX() - 20.0f) p.startNewSubPath (x, y0 + wobble);
            else p.lineTo (x, y0 + wobble);
        }
        const bool dark = rng.nextFloat() < 0.7f;
        // Multiplying two random numbers favours small results, so dark lines are mostly faint and
        // a strong one, up to 0.25, is rare. The stroke width below is skewed in the same way.
        const float alpha = dark ? 0.05f + 0.2f * rng.nextFloat() * rng.nextFloat() : 0.04f + 0.08f * rng.nextFloat();
        g.setColour ((dark ? s.detail : s.light.brighter (0.3f)).withAlpha (alpha));
        g.strokePath (p, juce::PathStrokeType ((0.4f + 1.6f * rng.nextFloat() * rng.nextFloat()) * u));
    }
}

void brushed (Graphics& g, Rectangle<float> b, float u, Random& rng)
{
    // Rows of constant tone: the streaks of a brushed sheet, cheap to store.
    for (float y = b.getY(); y < b.getBottom(); y += 1.0f)
    {
        // v lies between -0.5 and 0.5: its sign picks white or black and its size the opacity, at
        // most 0.045.
        const float v = rng.nextFloat() - 0.5f;
        g.setColour ((v > 0 ? juce::Colours::white : juce::Colours::black).withAlpha (std::abs (v) * 0.09f));
        g.fillRect (b.getX(), y, b.getWidth(), 1.0f);
    }
    juce::ColourGradient band (juce::Colours::white.withAlpha (0.0f), b.getX(), 0, juce::Colours::white.withAlpha (0.0f), b.getRight(), 0, false);
    band.addColour (0.3, juce::Colours::white.withAlpha (0.16f));
    band.addColour (0.42, juce::Colours::white.withAlpha (0.02f));
    band.addColour (0.7, juce::Colours::white.withAlpha (0.1f));
    g.setGradientFill (band);
    g.fillRect (b);
    juce::ignoreUnused (u);
}

void polished (Graphics& g, Rectangle<float> b, const Surface& s)
{
    // A mirror finish shows the room as soft horizontal bands.
    juce::ColourGradient grad (s.light.brighter (0.4f), 0, b.getY(), s.dark, 0, b.getBottom(), false);
    grad.addColour (0.22, s.light);
    grad.addColour (0.34, s.dark.brighter (0.2f));
    grad.addColour (0.48, s.light.brighter (0.15f));
    grad.addColour (0.62, s.light.interpolatedWith (s.dark, 0.5f));
    grad.addColour (0.8, s.dark.darker (0.3f));
    g.setGradientFill (grad);
    g.fillRect (b);
}

void blob (Graphics& g, juce::Point<float> c, float r, Colour colour)
{
    // The edge colour is the same hue at zero alpha, so the blob fades out without a visible rim
    // or a shift in tone.
    juce::ColourGradient grad (colour, c.x, c.y, colour.withAlpha (0.0f), c.x + r, c.y, true);
    g.setGradientFill (grad);
    g.fillEllipse (c.x - r, c.y - r, 2 * r, 2 * r);
}

void mottle (Graphics& g, Rectangle<float> b, const Surface& s, float u, Random& rng, int count, float strength)
{
    for (int i = 0; i < count; ++i)
    {
        const juce::Point<float> c { b.getX() + rng.nextFloat() * b.getWidth(), b.getY() + rng.nextFloat() * b.getHeight() };
        const float r = (12.0f + 70.0f * rng.nextFloat()) * u;
        const auto tone = rng.nextFloat() < 0.6f ? s.detail : s.dark.darker (0.4f);
        blob (g, c, r, tone.withAlpha (strength * (0.3f + 0.7f * rng.nextFloat())));
    }
}

void swirls (Graphics& g, Rectangle<float> b, const Surface& s, float u, Random& rng)
{
    for (int i = 0; i < 26; ++i)
    {
        Path p;
        float x = b.getX() + rng.nextFloat() * b.getWidth(), y = b.getY() + rng.nextFloat() * b.getHeight();
        float a = rng.nextFloat() * 6.28f;
        p.startNewSubPath (x, y);
        for (int k = 0; k < 24; ++k)
        {
            // The heading drifts by at most 0.25 radians a step, so the streak bends without
            // kinks. Steps are longer in x than in y, which flattens the swirls into a sideways
            // flow.
            a += (rng.nextFloat() - 0.5f) * 0.5f;
            x += std::cos (a) * 9.0f * u;
            y += std::sin (a) * 4.0f * u;
            p.lineTo (x, y);
        }
        g.setColour (s.detail.withAlpha (0.1f + 0.12f * rng.nextFloat()));
        g.strokePath (p, juce::PathStrokeType ((1.0f + 5.0f * rng.nextFloat()) * u, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }
}

void chips (Graphics& g, Rectangle<float> b, const Surface& s, float u, Random& rng)
{
    const Colour tones[] = { s.detail, s.detail.withRotatedHue (0.08f).darker (0.2f), s.dark.darker (0.5f),
                             s.light.brighter (0.4f), s.detail.withRotatedHue (-0.45f).withMultipliedSaturation (0.6f),
                             juce::Colour (0xff7d8a8c) };
    // Dividing by u squared keeps the density per face unit constant. An area of 1200 x 660 at u =
    // 2 gives 792000 / 1040, so 761 chips.
    const int count = (int) (b.getWidth() * b.getHeight() / (260.0f * u * u));
    for (int i = 0; i < count; ++i)
    {
        const float cx = b.getX() + rng.nextFloat() * b.getWidth(), cy = b.getY() + rng.nextFloat() * b.getHeight();
        const float big = rng.nextFloat();
        // About 7 % of the chips may grow to 6.8 units, while the others stop at 3.
        const float r = (0.8f + (big > 0.93f ? 6.0f : 2.2f) * rng.nextFloat()) * u;
        Path p;
        const int corners = 4 + rng.nextInt (4);
        for (int k = 0; k < corners; ++k)
        {
            // The jitter of up to 0.6 radians is less than the smallest gap between corners, 0.9
            // for seven of them, so the corners stay in angular order and the outline doesn't
            // cross itself.
            const float a = 6.283f * (float) k / (float) corners + rng.nextFloat() * 0.6f;
            const float rr = r * (0.6f + 0.5f * rng.nextFloat());
            if (k == 0) p.startNewSubPath (cx + rr * std::cos (a), cy + rr * std::sin (a));
            else p.lineTo (cx + rr * std::cos (a), cy + rr * std::sin (a));
        }
        p.closeSubPath();
        // The bound passed to nextInt must match the number of tones in the array.
        g.setColour (tones[rng.nextInt (6)].withAlpha (0.75f + 0.25f * rng.nextFloat()));
        g.fillPath (p);
    }
}

void regolith (Graphics& g, Rectangle<float> b, const Surface& s, float u, Random& rng)
{
    mottle (g, b, s, u, rng, 30, 0.12f);
    for (int i = 0; i < 22; ++i)
    {
        const float r = (4.0f + 22.0f * rng.nextFloat() * rng.nextFloat()) * u;
        const float cx = b.getX() + rng.nextFloat() * b.getWidth(), cy = b.getY() + rng.nextFloat() * b.getHeight();
        const auto rim = Rectangle<float> (cx - r, cy - r, 2 * r, 2 * r);
        // Dark at the top and light at the bottom makes the disc read as a hollow under light from
        // above. Swapping the two would turn craters into bumps.
        juce::ColourGradient bowl (juce::Colours::black.withAlpha (0.22f), cx, cy - r, juce::Colours::white.withAlpha (0.16f), cx, cy + r, false);
        g.setGradientFill (bowl);
        g.fillEllipse (rim);
        g.setColour (juce::Colours::white.withAlpha (0.18f));
        g.drawEllipse (rim.translated (0, 0.12f * r), 0.08f * r);
    }
    const int specks = (int) (b.getWidth() * b.getHeight() / (90.0f * u * u));
    for (int i = 0; i < specks; ++i)
    {
        g.setColour ((rng.nextBool() ? juce::Colours::black : juce::Colours::white).withAlpha (0.06f + 0.08f * rng.nextFloat()));
        const float r = (0.4f + 0.8f * rng.nextFloat()) * u;
        g.fillEllipse (b.getX() + rng.nextFloat() * b.getWidth(), b.getY() + rng.nextFloat() * b.getHeight(), r, r);
    }
}

void weave (Graphics& g, Rectangle<float> b, const Surface& s, float u)
{
    // A 2 x 2 twill: each tow is a small cylinder lit across its length.
    const float cell = 4.0f * u;
    const int cols = (int) (b.getWidth() / cell) + 2, rows = (int) (b.getHeight() / cell) + 2;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i)
        {
            const float x = b.getX() + (float) i * cell, y = b.getY() + (float) j * cell;
            // Along a row the direction changes every two cells, and each row shifts the pattern
            // by one. Row 0 runs across, across, down, down and row 1 runs across, down, down,
            // across, which gives the diagonal of a twill.
            const bool across = ((i + j) / 2) % 2 == 0;
            juce::ColourGradient tow (s.dark, across ? x : x, across ? y : y, s.dark, across ? x : x + cell, across ? y + cell : y, false);
            tow.addColour (0.5, s.detail);
            g.setGradientFill (tow);
            g.fillRect (x, y, cell, cell);
        }
}

void pebble (Graphics& g, Rectangle<float> b, const Surface& s, float u, Random& rng)
{
    const int count = (int) (b.getWidth() * b.getHeight() / (40.0f * u * u));
    for (int i = 0; i < count; ++i)
    {
        const float r = (0.8f + 1.4f * rng.nextFloat()) * u;
        const float x = b.getX() + rng.nextFloat() * b.getWidth(), y = b.getY() + rng.nextFloat() * b.getHeight();
        g.setColour (s.detail.withAlpha (0.05f + 0.07f * rng.nextFloat()));
        g.fillEllipse (x, y, r * 1.3f, r);
    }
}

void sheen (Graphics& g, Rectangle<float> b, float gloss)
{
    if (gloss <= 0.0f)
        return;
    // The fade ends 42 % of the way down, and below that the gradient stays transparent although
    // the whole rectangle is filled.
    juce::ColourGradient top (juce::Colours::white.withAlpha (0.32f * gloss), 0, b.getY(), juce::Colours::white.withAlpha (0.0f), 0, b.getY() + 0.42f * b.getHeight(), false);
    g.setGradientFill (top);
    g.fillRect (b);
    const float r = 0.45f * b.getWidth();
    juce::ColourGradient spot (juce::Colours::white.withAlpha (0.2f * gloss), b.getX() + 0.28f * b.getWidth(), b.getY() + 0.12f * b.getHeight(),
                               juce::Colours::white.withAlpha (0.0f), b.getX() + 0.28f * b.getWidth() + r, b.getY() + 0.12f * b.getHeight(), true);
    g.setGradientFill (spot);
    g.fillRect (b);
}
} // namespace

void paintSurface (Graphics& g, const Path& area, const Surface& s, float u, juce::uint32 seed)
{
    // The margin lets the fills run beyond the antialiased edge of the clip, so no unpainted
    // fringe shows there.
    const auto b = area.getBounds().expanded (2.0f);
    Random rng ((juce::int64) seed);
    Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (area);

    // Picks the opaque groundwork first. A polished surface replaces the usual shading with its
    // own bands, and carbon lays its weave here because it needs no random numbers.
    switch (s.finish)
    {
        case Finish::polished: polished (g, b, s); break;
        case Finish::carbon:   shading (g, b, s); weave (g, b, s, u); break;
        default:               shading (g, b, s); break;
    }

    // Each finish is listed without a default, so a compiler that checks switches over enums can
    // point out a newly added one.
    switch (s.finish)
    {
        case Finish::wood:     woodGrain (g, b, s, u, rng); break;
        case Finish::brushed:  brushed (g, b, u, rng); break;
        case Finish::bakelite: mottle (g, b, s, u, rng, 70, 0.22f); swirls (g, b, s, u, rng); break;
        case Finish::patina:   mottle (g, b, s, u, rng, 55, 0.5f); break;
        case Finish::terrazzo: chips (g, b, s, u, rng); break;
        case Finish::regolith: regolith (g, b, s, u, rng); break;
        case Finish::leather:  pebble (g, b, s, u, rng); break;
        case Finish::lacquer:
        {
            juce::ColourGradient depth (s.detail.withAlpha (0.35f), b.getCentreX(), b.getBottom(), s.detail.withAlpha (0.0f), b.getCentreX(), b.getY(), false);
            g.setGradientFill (depth);
            g.fillRect (b);
            break;
        }
        case Finish::polished: case Finish::carbon: case Finish::enamel: case Finish::matte: break;
    }

    sheen (g, b, s.gloss);
}

} // namespace lookart
