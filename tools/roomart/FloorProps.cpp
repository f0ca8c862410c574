/*
 * Draws one prop that stands or lies on the floor, or is built against the right wall. The prop's
 * position gives a projected foot point and a pixel scale; solid pieces are built from boxes,
 * cylinders and plane quads in room metres, while leaves, glows and the guitar are drawn in pixels
 * around projected points. Nothing sorts by depth, so each case paints from back to front, usually
 * with a contact shadow first. Colour variation comes from the canvas's random generator, so an
 * added draw also changes what is painted afterwards.
 */
#include "Props.h"
#include "Shapes.h"

namespace pellux::roomart
{
namespace
{
    void pot (Canvas& c, float x, float y, float z, float r, float h, juce::Colour colour)
    {
        contactShadow (c, x, y, z, r * 1.6f);
        // The flare factor brings the radius back to the rim: 0.78 x 1.28 is 0.998, nearly the r
        // of the ring below.
        cylinder (c, x, y, z, r * 0.78f, h, colour, 1.28f);
        // The ring starts at 90 % of the height and is 12 % tall, so it rises slightly above the
        // pot and hides the joint.
        cylinder (c, x, y + h * 0.9f, z, r, h * 0.12f, colour.brighter (0.1f), 1.0f, true);
    }

    void guitar (Canvas& c, juce::Point<float> foot, float s, juce::Colour body, juce::Colour accent, bool electric)
    {
        auto& g = c.g;
        const float h = 1.0f * s;
        // A negative angle turns anticlockwise on screen, so the instrument leans left by about
        // 0.12 of its height while the foot stays in place.
        const auto tr = juce::AffineTransform::rotation (-0.12f, foot.x, foot.y);
        // The transform applies to everything drawn until the matching restoreState. An early
        // return in between would leave later props tilted.
        g.saveState();
        g.addTransform (tr);
        // stand
        g.setColour (juce::Colour (0xff1c1c1c));
        g.drawLine (foot.x - 0.18f * s, foot.y, foot.x, foot.y - 0.3f * s, 0.02f * s);
        g.drawLine (foot.x + 0.18f * s, foot.y, foot.x, foot.y - 0.3f * s, 0.02f * s);
        const float bw = electric ? 0.33f * s : 0.38f * s;
        juce::Path shape;
        // The two ellipses overlap between 0.34 s and 0.45 s above the foot, and the default
        // winding fill merges them into one waisted body.
        shape.addEllipse (foot.x - bw / 2, foot.y - 0.45f * s, bw, 0.36f * s);
        shape.addEllipse (foot.x - bw * 0.38f, foot.y - 0.62f * s, bw * 0.76f, 0.28f * s);
        juce::ColourGradient grad (body.brighter (0.4f), foot.x - bw * 0.2f, foot.y - 0.5f * s, body.darker (0.6f), foot.x + bw * 0.6f, foot.y - 0.15f * s, true);
        g.setGradientFill (grad);
        g.fillPath (shape);
        g.setColour (accent);
        // The neck ends 0.45 s above the foot, which is inside the body, so no gap opens between
        // the two.
        g.fillRect (foot.x - 0.018f * s, foot.y - h, 0.036f * s, 0.55f * s);          // neck
        g.fillRoundedRectangle (foot.x - 0.035f * s, foot.y - h - 0.12f * s, 0.07f * s, 0.14f * s, 0.01f * s); // head
        if (electric)
        {
            g.setColour (juce::Colour (0xfff0ece0));
            g.fillRoundedRectangle (foot.x - bw * 0.3f, foot.y - 0.48f * s, bw * 0.5f, 0.2f * s, 0.02f * s);
            g.setColour (juce::Colour (0xff303030));
            g.fillRect (foot.x - 0.05f * s, foot.y - 0.42f * s, 0.1f * s, 0.02f * s);
            g.fillRect (foot.x - 0.05f * s, foot.y - 0.34f * s, 0.1f * s, 0.02f * s);
        }
        else
        {
            g.setColour (juce::Colour (0xff1a120c));
            g.fillEllipse (foot.x - 0.05f * s, foot.y - 0.5f * s, 0.1f * s, 0.1f * s);
            g.fillRect (foot.x - 0.06f * s, foot.y - 0.27f * s, 0.12f * s, 0.02f * s);
        }
        g.setColour (juce::Colours::white.withAlpha (0.35f));
        // The offsets run from -0.012 s to 0.012 s in four even steps, which keeps the strings
        // centred on a neck that is 0.018 s wide on either side.
        for (int k = 0; k < 4; ++k)
            g.drawLine (foot.x - 0.012f * s + k * 0.008f * s, foot.y - h, foot.x - 0.012f * s + k * 0.008f * s, foot.y - 0.27f * s, 0.6f);
        g.restoreState();
    }

    void speakerCone (juce::Graphics& g, juce::Point<float> centre, float r, juce::Colour cloth)
    {
        // A dark centre fading to a light rim gives the hollow of the cone. The small lighter disc
        // drawn last is the cap in its middle.
        juce::ColourGradient cone (cloth.darker (0.8f), centre, cloth.brighter (0.2f), centre.translated (r, 0), true);
        g.setGradientFill (cone);
        g.fillEllipse (centre.x - r, centre.y - r, r * 2, r * 2);
        g.setColour (juce::Colours::black.withAlpha (0.6f));
        g.drawEllipse (centre.x - r, centre.y - r, r * 2, r * 2, r * 0.08f);
        g.setColour (cloth.brighter (0.4f));
        g.fillEllipse (centre.x - r * 0.25f, centre.y - r * 0.25f, r * 0.5f, r * 0.5f);
    }

    void cabinet (Canvas& c, float x, float y, float z, float w, float h, float d, juce::Colour colour, juce::Colour cloth, int cones, bool amp)
    {
        box (c, x - w / 2, y, z, x + w / 2, y + h, z + d, colour);
        // The front face lies at a single depth, so two opposite corners are enough to treat it as
        // an upright rectangle in the picture. The details below are laid out in that rectangle
        // and not in room metres.
        const auto tl = c.geo.project ({ x - w / 2, y + h, z }), br = c.geo.project ({ x + w / 2, y, z });
        const juce::Rectangle<float> front (tl, br);
        auto inner = front.reduced (front.getWidth() * 0.07f);
        if (amp)
        {
            // removeFromTop also shortens inner, so the cloth painted later fills just the part
            // below the control strip.
            auto panel = inner.removeFromTop (inner.getHeight() * 0.22f);
            c.g.setColour (juce::Colour (0xffd8c8a0));
            c.g.fillRect (panel);
            c.g.setColour (juce::Colour (0xff202020));
            for (int k = 0; k < 6; ++k)
                c.g.fillEllipse (panel.getX() + panel.getWidth() * (0.12f + k * 0.14f), panel.getCentreY() - panel.getHeight() * 0.22f, panel.getHeight() * 0.44f, panel.getHeight() * 0.44f);
            c.g.setColour (juce::Colour (0xffff3020));
            c.g.fillEllipse (panel.getRight() - panel.getHeight() * 0.5f, panel.getCentreY() - 2, 4, 4);
        }
        c.g.setColour (cloth);
        c.g.fillRect (inner);
        for (float yy = inner.getY(); yy < inner.getBottom(); yy += 3.0f) // weave of the grille cloth
        {
            c.g.setColour (cloth.darker (0.3f).withAlpha (0.5f));
            c.g.drawHorizontalLine ((int) yy, inner.getX(), inner.getRight());
        }
        if (! amp)
            for (int k = 0; k < cones; ++k)
            {
                // The radius is 0.42 of the smaller of the width and one cone's share of the
                // height, so neighbouring cones can't touch. With two cones the centres fall at 25
                // % and 75 % of the height.
                const float r = juce::jmin (inner.getWidth(), inner.getHeight() / (float) cones) * 0.42f;
                speakerCone (c.g, { inner.getCentreX(), inner.getY() + inner.getHeight() * (k + 0.5f) / (float) cones }, r, cloth);
            }
    }

    void lampGlow (Canvas& c, juce::Point<float> at, float s, juce::Colour lamp)
    {
        // A wide faint halo under a small stronger one gives a falloff that a single gradient
        // would not.
        c.glow (at, 2.2f * s, lamp, 0.35f);
        c.glow (at, 0.6f * s, lamp.brighter (0.4f), 0.6f);
    }
}

void paintFloorProp (Canvas& c, const RoomDescription& room, const Prop& p)
{
    const auto& geo = c.geo;
    const float F = geo.floor, W = geo.halfWidth;
    const auto foot = geo.project ({ p.x, F, p.z });
    // Lengths in metres times s are pixels at the prop's depth, already scaled by its size. Room
    // coordinates passed to box or cylinder need the size applied separately, and where a case
    // leaves it out that dimension is fixed.
    const float s = geo.pixelsPerMetre (p.z) * p.size;
    switch (p.kind)
    {
        case PropKind::plant:
            pot (c, p.x, F, p.z, 0.2f * p.size, 0.42f * p.size, p.accent);
            if (p.variant == 1) // fern: arching fronds
                for (int k = 0; k < 14; ++k)
                {
                    // Screen y grows downward, so negative angles point up. The fourteen fronds
                    // fan from about 14 to 166 degrees.
                    const float a = -juce::MathConstants<float>::pi * (0.08f + 0.84f * k / 13.0f);
                    const auto base = geo.project ({ p.x, F + 0.42f * p.size, p.z });
                    // The added 0.1 s lowers each tip, so the outermost fronds end just 0.04 s
                    // above their base and seem to droop.
                    frond (c, base, base.translated (std::cos (a) * s * 0.75f, std::sin (a) * s * 0.55f + s * 0.1f), s * 0.09f, p.colour);
                }
            else
                foliage (c, geo.project ({ p.x, F + 0.4f * p.size, p.z }), s * 1.05f, p.colour, 34, 1.1f, 0.26f);
            break;
        case PropKind::palm:
            pot (c, p.x, F, p.z, 0.22f * p.size, 0.45f * p.size, p.accent);
            for (int k = 0; k < 9; ++k)
            {
                const auto base = geo.project ({ p.x, F + 0.45f * p.size, p.z });
                const float a = -juce::MathConstants<float>::pi * (0.15f + 0.7f * k / 8.0f);
                const float len = s * c.between (1.1f, 1.7f);
                const auto tip = base.translated (std::cos (a) * len * 0.6f, std::sin (a) * len);
                c.g.setColour (p.colour.darker (0.4f));
                // The bare stem reaches 50 % across and 60 % up, while the frond starts at 45 %
                // and 55 %. The overlap hides the joint.
                c.g.drawLine ({ base, base.translated ((tip.x - base.x) * 0.5f, (tip.y - base.y) * 0.6f) }, s * 0.012f);
                // The frond's end is pushed outward and 0.2 s down from the tip, which bends the
                // leaf over.
                frond (c, base.translated ((tip.x - base.x) * 0.45f, (tip.y - base.y) * 0.55f), tip.translated (std::cos (a) * s * 0.3f, s * 0.2f), s * 0.16f, p.colour);
            }
            break;
        case PropKind::cactus:
        {
            pot (c, p.x, F, p.z, 0.18f * p.size, 0.3f * p.size, p.accent);
            const auto base = geo.project ({ p.x, F + 0.3f * p.size, p.z });
            auto column = [&] (juce::Rectangle<float> r)
            {
                juce::ColourGradient grad (p.colour.darker (0.4f), r.getX(), 0, p.colour.darker (0.5f), r.getRight(), 0, false);
                // The brightest stop sits left of the middle, with darker edges on both sides,
                // which makes the flat shape look round.
                grad.addColour (0.35, p.colour.brighter (0.2f));
                c.g.setGradientFill (grad);
                // A corner radius of half the width gives the column fully rounded ends.
                c.g.fillRoundedRectangle (r, r.getWidth() * 0.5f);
                c.g.setColour (p.colour.darker (0.6f).withAlpha (0.5f));
                for (int k = 1; k < 4; ++k)
                    c.g.drawLine (r.getX() + r.getWidth() * k / 4, r.getY() + r.getWidth() * 0.3f, r.getX() + r.getWidth() * k / 4, r.getBottom(), 1.0f);
            };
            const float cw = 0.13f * s, ch = 1.1f * s;
            // The arms come first, then the short links, then the trunk. The links start inside
            // the trunk's width, so the trunk painted last covers their inner ends.
            column ({ base.x + 0.08f * s, base.y - 0.55f * s, cw * 0.8f, 0.32f * s });
            column ({ base.x - 0.2f * s, base.y - 0.7f * s, cw * 0.8f, 0.4f * s });
            c.g.setColour (p.colour.darker (0.2f));
            c.g.fillRect (base.x + 0.04f * s, base.y - 0.32f * s, 0.12f * s, cw * 0.6f);
            c.g.fillRect (base.x - 0.16f * s, base.y - 0.42f * s, 0.12f * s, cw * 0.6f);
            column ({ base.x - cw / 2, base.y - ch, cw, ch });
            break;
        }
        case PropKind::guitar:
            contactShadow (c, p.x, F, p.z, 0.25f * p.size);
            guitar (c, foot, s, p.colour, p.accent, p.variant == 1);
            break;
        case PropKind::amp:
            contactShadow (c, p.x, F, p.z + 0.15f, 0.45f * p.size);
            cabinet (c, p.x, F, p.z, 0.62f * p.size, 0.5f * p.size, 0.28f, p.colour, p.accent, 1, true);
            break;
        case PropKind::speakers:
            contactShadow (c, p.x, F, p.z + 0.2f, 0.5f * p.size);
            cabinet (c, p.x, F, p.z, 0.55f * p.size, 0.75f * p.size, 0.45f, p.colour, p.accent, 2, false);
            // The second cabinet stands on the first: its base is raised by exactly the first
            // one's height, 0.75 times the size.
            cabinet (c, p.x, F + 0.75f * p.size, p.z, 0.55f * p.size, 0.75f * p.size, 0.45f, p.colour, p.accent, 2, false);
            break;
        case PropKind::floorLamp:
        {
            contactShadow (c, p.x, F, p.z, 0.2f);
            cylinder (c, p.x, F, p.z, 0.14f, 0.025f, p.accent);
            const auto top = geo.project ({ p.x, F + 1.55f * p.size, p.z });
            c.g.setColour (p.accent);
            c.g.drawLine ({ foot, top }, juce::jmax (1.5f, 0.018f * s));
            const float sw = 0.42f * s, sh = 0.3f * s;
            // The halo is painted before the shade so that it surrounds it. The smaller glow after
            // the shade makes the cloth look lit from within.
            lampGlow (c, top.translated (0, sh * 0.3f), s, room.lamp);
            juce::Path shade;
            shade.addQuadrilateral (top.x - sw * 0.32f, top.y - sh * 0.5f, top.x + sw * 0.32f, top.y - sh * 0.5f,
                                    top.x + sw * 0.5f, top.y + sh * 0.5f, top.x - sw * 0.5f, top.y + sh * 0.5f);
            juce::ColourGradient grad (p.colour.brighter (0.6f), top.x, top.y, p.colour.darker (0.1f), top.x + sw * 0.5f, top.y, true);
            c.g.setGradientFill (grad);
            c.g.fillPath (shade);
            c.glow (top.translated (0, sh * 0.6f), sw * 0.5f, room.lamp.brighter (0.5f), 0.8f);
            break;
        }
        case PropKind::sofa:
        {
            // against the right wall, seen from the side: seat, back and arms as boxes
            const float x1 = W - 0.05f, x0 = x1 - 0.85f * p.size, z0 = p.z, z1 = p.z + 1.9f * p.size;
            contactShadow (c, (x0 + x1) / 2, F, (z0 + z1) / 2, 0.9f * p.size, 0.35f);
            box (c, x1 - 0.25f, F, z0, x1, F + 0.85f, z1, p.colour.darker (0.1f));
            // The seat reaches 0.05 m into the back, so no slit shows between the two boxes.
            box (c, x0, F + 0.1f, z0 + 0.15f, x1 - 0.2f, F + 0.45f, z1 - 0.15f, p.colour);
            for (int k = 0; k < 2; ++k)
                box (c, x0 + 0.05f, F + 0.45f, z0 + 0.2f + k * 0.8f * p.size, x1 - 0.25f, F + 0.58f, z0 + 0.95f * p.size + k * 0.8f * p.size, c.vary (p.colour.brighter (0.1f), 0.05f));
            // This arm stands at the near end, so it has to come after the seat and cushions it
            // partly hides.
            box (c, x0, F, z0, x1, F + 0.65f, z0 + 0.18f, p.colour.darker (0.05f));
            box (c, x0, F + 0.55f, z0 + 0.4f, x0 + 0.2f, F + 0.75f, z0 + 0.75f, p.accent); // cushion
            break;
        }
        case PropKind::records:
        {
            contactShadow (c, p.x, F, p.z + 0.2f, 0.4f);
            box (c, p.x - 0.3f, F, p.z, p.x + 0.3f, F + 0.34f, p.z + 0.36f, p.accent);
            for (int k = 0; k < 9; ++k)
            {
                // The sleeves go from far to near, from 0.32 down to 0.04 m behind the front, so
                // each one overlaps the one behind it.
                const float zz = p.z + 0.32f - k * 0.035f;
                const float xl = p.x - 0.28f, xr = p.x + 0.28f;
                c.g.setColour (c.vary (juce::Colour::fromHSV (c.random.nextFloat(), 0.6f, 0.8f, 1.0f), 0.1f));
                // The top edge lies 0.05 m deeper than the bottom edge, so the sleeves lean away
                // from the viewer.
                c.g.fillPath (geo.quad ({ xl, F + 0.3f, zz }, { xr, F + 0.3f, zz }, { xr, F + 0.58f, zz + 0.05f }, { xl, F + 0.58f, zz + 0.05f }));
            }
            box (c, p.x - 0.3f, F, p.z, p.x + 0.3f, F + 0.3f, p.z + 0.02f, p.accent.darker (0.1f));
            break;
        }
        case PropKind::stool:
            contactShadow (c, p.x, F, p.z, 0.25f);
            for (float dx : { -0.15f, 0.15f })
            {
                c.g.setColour (p.accent);
                // Each leg starts 0.1 m nearer the viewer and narrows toward the seat, from 0.15
                // to 0.09 m off centre. The seat is drawn afterwards and covers the leg tops.
                c.g.drawLine ({ geo.project ({ p.x + dx, F, p.z - 0.1f }), geo.project ({ p.x + dx * 0.6f, F + 0.6f, p.z }) }, 0.025f * s);
            }
            cylinder (c, p.x, F + 0.6f, p.z, 0.2f, 0.06f, p.colour);
            break;
        case PropKind::bookshelf:
        {
            const float xf = W - 0.32f, z0 = p.z, z1 = p.z + 0.95f * p.size, top = F + 2.1f * p.size;
            // This plane faces the room from the right wall: u runs away from the viewer and v
            // runs up, both in metres, so shelves and books can be laid out as flat rectangles.
            const Plane front { { xf, F, z0 }, { 0, 0, 1 }, { 0, 1, 0 } };
            const float width = z1 - z0, height = top - F, board = 0.03f;
            c.g.setColour (p.colour.darker (0.3f));
            c.g.fillPath (geo.quad ({ xf, F, z0 }, { W, F, z0 }, { W, top, z0 }, { xf, top, z0 })); // near side panel
            c.fillQuad (front, 0, 0, width, height, p.colour);
            const int shelves = 5;
            for (int s2 = 0; s2 < shelves; ++s2)
            {
                // For size 1 the height is 2.1 m and the pitch (2.1 - 0.1) / 5 = 0.4 m. The first
                // opening runs from 0.11 to 0.48 and the last one ends at 2.08, just under the
                // top.
                const float v0 = 0.08f + s2 * (height - 0.1f) / shelves + board, v1 = 0.08f + (s2 + 1) * (height - 0.1f) / shelves;
                c.fillQuad (front, board, v0, width - board, v1, p.colour.darker (0.7f));
                float u = board + 0.02f;
                // Stopping 0.08 m before the end leaves room for the widest book, 0.05 m, and the
                // 0.03 m side board.
                while (u < width - 0.08f)
                {
                    const float bw = c.between (0.025f, 0.05f), bh = (v1 - v0) * c.between (0.6f, 0.92f);
                    // About one step in twelve leaves a gap. u still advances before continue,
                    // otherwise the row would take longer to fill and the gap would not appear.
                    if (c.random.nextFloat() < 0.08f) { u += 0.08f; continue; }
                    const auto tone = c.vary (juce::Colour::fromHSV (c.random.nextFloat(), c.between (0.2f, 0.6f), c.between (0.35f, 0.75f), 1.0f), 0.1f);
                    c.fillQuad (front, u, v0, u + bw, v0 + bh, tone);
                    c.fillQuad (front, u, v0 + bh * 0.75f, u + bw, v0 + bh * 0.8f, tone.brighter (0.6f));
                    u += bw + 0.003f;
                }
            }
            break;
        }
        case PropKind::fireplace:
        {
            const float xf = W - 0.3f, z0 = p.z;
            const Plane front { { xf, F, z0 }, { 0, 0, 1 }, { 0, 1, 0 } };
            if (p.variant == 1) // a tall tiled stove standing out from the wall, its small iron door glowing
            {
                const float out = 0.9f, width = 1.0f, height = 2.3f, xs = W - out;
                // The near face looks at the viewer with u running toward the wall. The side face
                // starts at its far end and runs back toward the viewer, so the two meet at the
                // corner xs, z0.
                const Plane nearFace { { xs, F, z0 }, { 1, 0, 0 }, { 0, 1, 0 } };
                const Plane sideFace { { xs, F, z0 + width }, { 0, 0, -1 }, { 0, 1, 0 } };
                auto tiled = [&] (const Plane& face, float across, juce::Colour base)
                {
                    // The darker ground stays visible between the tiles: they are 0.185 m wide at
                    // a pitch of 0.2 m, which leaves joints of 0.015 m.
                    c.fillQuad (face, 0, 0, across, height, base.darker (0.3f));
                    for (float v = 0.14f; v < height - 0.16f; v += 0.2f)
                        for (float u = 0.02f; u < across - 0.15f; u += 0.2f)
                        {
                            c.fillQuad (face, u, v, u + 0.185f, v + 0.185f, c.vary (base, 0.05f));
                            c.g.setColour (p.accent.withAlpha (0.8f));
                            // The ring and dot are built in the plane of the face, so they narrow
                            // in perspective along with their tile. Their centre at 0.092 m is
                            // half a tile.
                            c.g.strokePath (c.ellipseOn (face, u + 0.092f, v + 0.092f, 0.06f, 0.06f), juce::PathStrokeType (1.6f));
                            c.g.fillPath (c.ellipseOn (face, u + 0.092f, v + 0.092f, 0.02f, 0.02f));
                        }
                    c.fillQuad (face, -0.03f, height - 0.12f, across + 0.03f, height, base.brighter (0.1f)); // cornice
                    c.fillQuad (face, -0.02f, 0, across + 0.02f, 0.12f, base.darker (0.4f));
                };
                // The side is painted first and in a darker tone. The near face then covers the
                // join, including the overhang of the cornice.
                tiled (sideFace, width, p.colour.darker (0.2f));
                tiled (nearFace, out, p.colour);
                c.fillQuad (nearFace, 0.27f, 0.3f, 0.63f, 0.62f, juce::Colour (0xff2a2420));
                // The glowing plate is inset by 0.04 m on each side, so the dark quad beneath it
                // remains as the door's frame.
                c.fillQuad (nearFace, 0.31f, 0.34f, 0.59f, 0.58f, juce::Colour (0xffc04a10));
                const auto fire = c.at (nearFace, 0.45f, 0.45f);
                c.glow (fire, 0.7f * s, room.lamp, 0.45f);
                c.glow (fire, 0.15f * s, juce::Colour (0xffffd080), 0.9f);
                // Leaves the whole switch, so the open hearth below is not painted over the stove.
                break;
            }
            c.g.setColour (p.colour.darker (0.3f));
            c.g.fillPath (geo.quad ({ xf, F, z0 }, { W, F, z0 }, { W, F + 1.15f, z0 }, { xf, F + 1.15f, z0 }));
            c.fillQuad (front, 0, 0, 1.3f, 1.15f, p.colour);
            // The mantel extends 0.08 m past both sides and covers the top edge of the surround,
            // from 1.08 to 1.18 m.
            c.fillQuad (front, -0.08f, 1.08f, 1.38f, 1.18f, p.colour.brighter (0.2f)); // mantel
            c.fillQuad (front, 0.3f, 0.0f, 1.0f, 0.7f, juce::Colour (0xff120c08));
            // 0.65 m is the middle of the opening, which spans 0.3 to 1.0 m. The glows and flames
            // are all placed from this point.
            const auto fire = c.at (front, 0.65f, 0.12f);
            c.glow (fire, 0.9f * s, room.lamp, 0.55f);
            for (int k = 0; k < 7; ++k)
            {
                juce::Path flame;
                // The flames are placed and shaped in pixels, so they stand upright in the picture
                // and don't follow the slant of the wall. Being translucent, they grow denser
                // where they overlap.
                const auto b = fire.translated (c.between (-0.2f, 0.2f) * s, 0);
                const float fh = c.between (0.12f, 0.3f) * s;
                flame.startNewSubPath (b.translated (-0.05f * s, 0));
                flame.quadraticTo (b.translated (-0.04f * s, -fh * 0.6f), b.translated (c.between (-0.02f, 0.02f) * s, -fh));
                flame.quadraticTo (b.translated (0.04f * s, -fh * 0.6f), b.translated (0.05f * s, 0));
                flame.closeSubPath();
                c.g.setColour (juce::Colour (0xffffa030).withAlpha (0.7f));
                c.g.fillPath (flame);
            }
            // The last glow lies over the flame bases and blends them into one bright bed.
            c.glow (fire, 0.25f * s, juce::Colour (0xffffe0a0), 0.9f);
            break;
        }
        case PropKind::rug:
        {
            const Plane fl = geo.floorPlane();
            // Floor coordinates count u from the left wall and v from the back wall toward the
            // viewer, hence p.x + W and depth - p.z. With W = 2, p.x = 0 and size 1, u runs from
            // 0.9 to 3.1.
            const float u0 = p.x + W - 1.1f * p.size, u1 = p.x + W + 1.1f * p.size;
            const float v0 = geo.depth - p.z - 0.8f * p.size, v1 = geo.depth - p.z + 0.8f * p.size;
            c.fillQuad (fl, u0, v0, u1, v1, p.colour);
            // The three nested quads leave a 0.1 m border, then a 0.06 m accent line, then the
            // field. The insets are fixed, so a small rug has the same border as a large one.
            c.fillQuad (fl, u0 + 0.1f, v0 + 0.1f, u1 - 0.1f, v1 - 0.1f, p.accent);
            c.fillQuad (fl, u0 + 0.16f, v0 + 0.16f, u1 - 0.16f, v1 - 0.16f, p.colour.darker (0.15f));
            if (p.variant == 1) // stripes of a flat weave
                for (float u = u0 + 0.25f; u < u1 - 0.25f; u += 0.22f)
                    c.fillQuad (fl, u, v0 + 0.16f, u + 0.08f, v1 - 0.16f, p.accent.withAlpha (0.8f));
            else // medallion rows
                for (float u = u0 + 0.4f; u < u1 - 0.3f; u += 0.45f)
                {
                    const auto q = c.at (fl, u, (v0 + v1) / 2);
                    // Turning v back into a depth gives the scale at the middle row of the rug, so
                    // a medallion measures 0.16 m whatever the distance.
                    const float r = geo.pixelsPerMetre (geo.depth - (v0 + v1) / 2) * 0.16f;
                    juce::Path d;
                    d.addStar (q, 4, r * 0.3f, r, 0);
                    c.g.setColour (p.accent);
                    // The star is drawn flat in the picture, so it is squashed to 35 % of its
                    // height about its own centre to look as if it lies on the floor.
                    c.g.fillPath (d, juce::AffineTransform::scale (1.0f, 0.35f, q.x, q.y));
                }
            break;
        }
        default: break;
    }
}
} // namespace pellux::roomart
