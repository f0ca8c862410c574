/*
 * Paints the single decoration a style names over whatever the caller has already drawn.
 * paintOrnament picks a helper by the style's ornament and hands it the area it works in: the
 * plinth band, the plate or the body. Helpers that must stay within an irregular shape clip to it
 * inside a saved state, so the caller's clip is back in force afterwards. Inlay and confetti
 * scatter marks with a generator seeded from the style, so the same style gives the same pattern
 * on each run.
 */
#include "Ornament.h"
#include "Relief.h"

namespace lookart
{
namespace
{
using juce::Graphics;
using juce::Path;
using juce::Rectangle;

void rivets (Graphics& g, const LookStyle& s, Rectangle<float> plate, float u)
{
    // The negative inset makes reduced grow the rectangle, so the rivets sit 5.5 units outside the
    // plate's edge.
    const float r = 2.6f * u, inset = -5.5f * u;
    const auto ring = plate.reduced (inset);
    // This counts gaps, not rivets; the loop includes both ends, so a row has one rivet more. With
    // u = 1 and a ring 400 wide, 400 / 46 gives 8 gaps of 50 and 9 rivets. The minimum of 2 keeps
    // a middle rivet on a narrow plate.
    const int across = juce::jmax (2, (int) (ring.getWidth() / (46.0f * u)));
    const auto rivet = [&] (float x, float y)
    {
        Path head;
        head.addEllipse (x - r, y - r, 2 * r, 2 * r);
        softShadow (g, head, 1.5f * u, { 0.6f * u, 1.0f * u }, 0.6f);
        juce::ColourGradient dome (s.trim.brighter (0.9f), x - 0.4f * r, y - 0.5f * r, s.trim.darker (0.5f), x + r, y + r, true);
        g.setGradientFill (dome);
        g.fillPath (head);
    };
    for (int i = 0; i <= across; ++i)
    {
        const float x = ring.getX() + ring.getWidth() * (float) i / (float) across;
        rivet (x, ring.getY());
        rivet (x, ring.getBottom());
    }
}

void speedLines (Graphics& g, const LookStyle& s, Rectangle<float> plinth, float u)
{
    for (int i = 0; i < 3; ++i)
    {
        // The lines lie at 30, 50 and 70% of the plinth's height, even about its middle.
        const float y = plinth.getY() + plinth.getHeight() * (0.3f + 0.2f * (float) i);
        Path line;
        line.startNewSubPath (plinth.getX() + 0.08f * plinth.getWidth(), y);
        line.lineTo (plinth.getRight() - 0.08f * plinth.getWidth(), y);
        g.setColour (s.accent.withAlpha (0.9f));
        g.strokePath (line, juce::PathStrokeType (1.1f * u));
    }
}

void inlay (Graphics& g, const LookStyle& s, const Path& plate, Rectangle<float> box, float u, juce::uint32 seed)
{
    // A fine gold line inside the plate's edge, and gold dust gathered in its corners.
    const auto inner = plate.createPathWithRoundedCorners (0.0f);
    Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (plate);
    g.setColour (s.accent.withAlpha (0.85f));
    // The scale works about the plate's centre and moves the points before they are stroked, so
    // the line keeps its width. On a box of 400 by 200 the line lies 3 pixels inside each edge:
    // 400 * 0.015 / 2 and 200 * 0.03 / 2.
    g.strokePath (inner, juce::PathStrokeType (1.0f * u), juce::AffineTransform::scale (0.985f, 0.97f, box.getCentreX(), box.getCentreY()));
    // Waves along the foot of the plate.
    const float r = 11.0f * u, base = box.getBottom() - 6.0f * u;
    // Neighbours stand 2 * r apart, so their outer arcs touch; the second row is shifted by r to
    // rise between those of the first. The step depends on u, which must be above zero for the
    // loop to end.
    for (int row = 0; row < 2; ++row)
        for (float x = box.getX() + 30.0f * u + (row ? r : 0.0f); x < box.getRight() - 30.0f * u; x += 2.0f * r)
            for (int ring = 0; ring < 3; ++ring)
            {
                juce::Path arc;
                // Nested half circles at 100, 70 and 40% of r, fainter towards the middle.
                const float rr = r * (1.0f - 0.3f * (float) ring);
                arc.addCentredArc (x, base - (float) row * 0.7f * r, rr, rr, 0.0f, -juce::MathConstants<float>::halfPi, juce::MathConstants<float>::halfPi, true);
                g.setColour (s.accent.withAlpha (0.55f - 0.12f * (float) ring));
                g.strokePath (arc, juce::PathStrokeType (0.8f * u));
            }
    // Each draw advances the generator, so adding, dropping or reordering one changes all the dust
    // after it.
    juce::Random rng ((juce::int64) seed);
    for (int i = 0; i < 500; ++i)
    {
        const bool left = rng.nextBool(), upper = rng.nextBool();
        // The power pulls the draws towards 0, which is the plate's edge: 0.5 becomes about 0.22,
        // and times 0.22 that is some 5% of the width. Specks start within 22% of the width and
        // 35% of the height from their corner.
        const float fx = std::pow (rng.nextFloat(), 2.2f) * 0.22f, fy = std::pow (rng.nextFloat(), 2.2f) * 0.35f;
        const float x = left ? box.getX() + fx * box.getWidth() : box.getRight() - fx * box.getWidth();
        const float y = upper ? box.getY() + fy * box.getHeight() : box.getBottom() - fy * box.getHeight();
        const float r = (0.4f + 1.4f * rng.nextFloat() * rng.nextFloat()) * u;
        g.setColour (s.accent.brighter (0.4f * rng.nextFloat()).withAlpha (0.5f + 0.5f * rng.nextFloat()));
        g.fillEllipse (x, y, r, r * (0.6f + 0.6f * rng.nextFloat()));
    }
}

void confetti (Graphics& g, const LookStyle& s, const Path& body, const Path& plate, float u, juce::uint32 seed)
{
    // Bold shapes over the body, kept off the plate so the print stays legible.
    Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (body);
    Path outside;
    outside.addRectangle (body.getBounds().expanded (10.0f));
    outside.addPath (plate);
    // Even-odd filling turns the plate, lying inside the rectangle, into a hole. Combined with the
    // clip to the body, this leaves the body without the plate; with non-zero winding the plate
    // could count as filled.
    outside.setUsingNonZeroWinding (false);
    g.reduceClipRegion (outside);
    juce::Random rng ((juce::int64) seed);
    // The pick below uses nextInt (5), so that number must change along with the length of this
    // list.
    const Colour tones[] = { s.accent, s.knobSm.face, s.knobAmb.face, juce::Colour (0xff1a1a1a), juce::Colour (0xfff6f0e0) };
    const auto b = body.getBounds();
    for (int i = 0; i < 160; ++i)
    {
        // Positions come from the bounding box, so shapes that land beyond the clip are cut or
        // lost and fewer than 160 may show.
        const float x = b.getX() + rng.nextFloat() * b.getWidth(), y = b.getY() + rng.nextFloat() * b.getHeight();
        const float size = (3.0f + 5.0f * rng.nextFloat()) * u;
        g.setColour (tones[rng.nextInt (5)]);
        switch (rng.nextInt (3))
        {
            case 0:
            {
                Path tri;
                tri.addTriangle (x, y - size, x + size, y + size * 0.7f, x - size, y + size * 0.7f);
                g.fillPath (tri, juce::AffineTransform::rotation (rng.nextFloat() * 6.28f, x, y));
                break;
            }
            case 1:
            {
                Path squiggle;
                squiggle.startNewSubPath (x - 2 * size, y);
                // Four arcs, each one size wide, run from 2 * size left of x to 2 * size right of
                // it, odd ones bending up and even ones down. A quadratic gets halfway to its
                // control, so the waves rise 0.3 * size from the line.
                for (int k = 1; k <= 4; ++k)
                    squiggle.quadraticTo (x - 2 * size + ((float) k - 0.5f) * size, y + ((k % 2) ? -size : size) * 0.6f, x - 2 * size + (float) k * size, y);
                g.strokePath (squiggle, juce::PathStrokeType (1.6f * u, juce::PathStrokeType::curved, juce::PathStrokeType::rounded),
                              juce::AffineTransform::rotation (rng.nextFloat() * 6.28f, x, y));
                break;
            }
            default:
                g.fillEllipse (x - 0.5f * size, y - 0.5f * size, size, size);
                break;
        }
    }
}

void star (Graphics& g, juce::Point<float> c, float r, Colour colour)
{
    Path p;
    // The inner radius is only 18% of the outer, which turns the eight points into thin rays.
    p.addStar (c, 8, 0.18f * r, r, 0.2f);
    g.setColour (colour);
    g.fillPath (p);
}

void starbursts (Graphics& g, const LookStyle& s, Rectangle<float> body, Rectangle<float> plinth, float u)
{
    const float y = plinth.getCentreY();
    // The centres fall at 14, 32, 50, 68 and 86% of the width, so the row is symmetric, with large
    // stars at the ends and middle and small ones between.
    for (int i = 0; i < 5; ++i)
        star (g, { plinth.getX() + plinth.getWidth() * (0.14f + 0.18f * (float) i), y }, (i % 2 ? 4.0f : 6.5f) * u, s.accent);
    star (g, { body.getX() + 0.06f * body.getWidth(), body.getY() + 0.09f * body.getHeight() }, 7.0f * u, s.accent);
    star (g, { body.getRight() - 0.06f * body.getWidth(), body.getY() + 0.09f * body.getHeight() }, 7.0f * u, s.accent);
}

void stitching (Graphics& g, const LookStyle& s, const Path& plate, Rectangle<float> box, float u)
{
    Path dashed;
    const float dashes[] = { 4.0f * u, 3.0f * u };
    // Scaling by 1 + 10 * u / size adds 10 units to each dimension, so the stitches run 5 units
    // outside the plate's bounds whatever its size. The result is the outline of the dashes, which
    // is why it is filled below and not stroked.
    juce::PathStrokeType (1.1f * u).createDashedStroke (dashed, plate, dashes, 2,
                                                        juce::AffineTransform::scale (1.0f + 10.0f * u / box.getWidth(), 1.0f + 10.0f * u / box.getHeight(),
                                                                                      box.getCentreX(), box.getCentreY()));
    g.setColour (juce::Colours::black.withAlpha (0.35f));
    g.fillPath (dashed, juce::AffineTransform::translation (0.0f, 0.8f * u));
    g.setColour (s.accent.brighter (0.3f));
    g.fillPath (dashed);
}

void vents (Graphics& g, Rectangle<float> plinth, float u)
{
    // A slot and its gap take 7 units, 3 of them slot. With u = 1 a plinth 400 wide gives 200 / 7,
    // cut to 28 slots; one too narrow for a slot gives none.
    const int count = (int) (plinth.getWidth() * 0.5f / (7.0f * u));
    const float x0 = plinth.getCentreX() - 0.5f * (float) count * 7.0f * u;
    for (int i = 0; i < count; ++i)
    {
        Path slot;
        slot.addRoundedRectangle (x0 + (float) i * 7.0f * u, plinth.getY() + 0.25f * plinth.getHeight(), 3.0f * u, 0.5f * plinth.getHeight(), 1.5f * u);
        g.setColour (juce::Colours::black.withAlpha (0.65f));
        g.fillPath (slot);
        g.setColour (juce::Colours::white.withAlpha (0.25f));
        // Moving the top to the bottom edge leaves no height, and withHeight then extends
        // downwards, so the lit lip lies just under the slot.
        g.fillRect (slot.getBounds().withTop (slot.getBounds().getBottom()).withHeight (0.8f * u));
    }
}

void pinstripes (Graphics& g, const LookStyle& s, const Path& body, float u)
{
    // The caulked seams of a planked deck.
    Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (body);
    const auto b = body.getBounds();
    // The first seam is a full pitch in from the left, so no line falls on that edge.
    for (float x = b.getX() + 24.0f * u; x < b.getRight(); x += 24.0f * u)
    {
        g.setColour (s.accent.withAlpha (0.85f));
        g.fillRect (x, b.getY(), 1.4f * u, b.getHeight());
        g.setColour (juce::Colours::black.withAlpha (0.3f));
        g.fillRect (x + 1.4f * u, b.getY(), 0.8f * u, b.getHeight());
    }
}

void hazard (Graphics& g, const LookStyle& s, const Path& body, Rectangle<float> plinth, float u)
{
    Graphics::ScopedSaveState saved (g);
    // Both clips are needed: the body trims the band to the silhouette, and the plinth cuts off
    // the stripes' slanted ends.
    g.reduceClipRegion (body);
    g.reduceClipRegion (plinth.toNearestInt());
    g.setColour (juce::Colour (0xff16140f));
    g.fillRect (plinth);
    const float w = 9.0f * u;
    // Each stripe leans right by the plinth's height, so the row starts that far to the left;
    // otherwise the upper left corner would stay plain. A step of two widths makes stripes and
    // gaps equal.
    for (float x = plinth.getX() - plinth.getHeight(); x < plinth.getRight(); x += 2 * w)
    {
        Path stripe;
        stripe.startNewSubPath (x, plinth.getBottom());
        stripe.lineTo (x + w, plinth.getBottom());
        stripe.lineTo (x + w + plinth.getHeight(), plinth.getY());
        stripe.lineTo (x + plinth.getHeight(), plinth.getY());
        stripe.closeSubPath();
        g.setColour (s.accent);
        g.fillPath (stripe);
    }
    // Laid over the finished stripes, so that it shades the paint and the dark ground alike.
    juce::ColourGradient wear (juce::Colours::white.withAlpha (0.25f), 0, plinth.getY(), juce::Colours::black.withAlpha (0.3f), 0, plinth.getBottom(), false);
    g.setGradientFill (wear);
    g.fillRect (plinth);
}

void fretwork (Graphics& g, const LookStyle& s, Rectangle<float> plinth, float u)
{
    // A row of pointed arches carved into the plinth.
    const int count = 9;
    const float w = plinth.getWidth() * 0.8f / (float) count;
    for (int i = 0; i < count; ++i)
    {
        // Each arch fills the middle 60% of its cell. On a plinth 450 wide starting at 0, the
        // cells are 40 wide and the first arch runs from 45 + 8 = 53 to 77.
        const float x = plinth.getX() + 0.1f * plinth.getWidth() + (float) i * w + 0.2f * w;
        const float top = plinth.getY() + 0.18f * plinth.getHeight(), base = plinth.getBottom() - 0.18f * plinth.getHeight();
        Path arch;
        const float aw = 0.6f * w;
        arch.startNewSubPath (x, base);
        arch.lineTo (x, top + 0.45f * (base - top));
        arch.quadraticTo (x, top + 0.1f * (base - top), x + 0.5f * aw, top);
        arch.quadraticTo (x + aw, top + 0.1f * (base - top), x + aw, top + 0.45f * (base - top));
        arch.lineTo (x + aw, base);
        arch.closeSubPath();
        g.setColour (s.recess.withAlpha (0.9f));
        g.fillPath (arch);
        g.setColour (s.accent.withAlpha (0.6f));
        g.strokePath (arch, juce::PathStrokeType (0.8f * u));
    }
}
} // namespace

void paintOrnament (Graphics& g, const LookStyle& s, const PanelPlan& p, const Path& body, const Path& plate, Rectangle<float> plinth)
{
    const float u = p.pxPerUnit;
    // There is no default case, so a new ornament paints nothing until it gets a line here.
    switch (s.ornament)
    {
        case Ornament::none: break;
        case Ornament::speedLines: speedLines (g, s, plinth, u); break;
        case Ornament::rivets: rivets (g, s, plate.getBounds(), u); break;
        case Ornament::inlay: inlay (g, s, plate, plate.getBounds(), u, s.seed); break;
        case Ornament::confetti: confetti (g, s, body, plate, u, s.seed); break;
        case Ornament::starbursts: starbursts (g, s, p.body, plinth, u); break;
        case Ornament::stitching: stitching (g, s, plate, plate.getBounds(), u); break;
        case Ornament::vents: vents (g, plinth, u); break;
        case Ornament::pinstripes: pinstripes (g, s, body, u); break;
        case Ornament::hazard: hazard (g, s, body, plinth, u); break;
        case Ornament::fretwork: fretwork (g, s, plinth, u); break;
    }
}

} // namespace lookart
