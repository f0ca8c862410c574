/*
 * Paints one small object standing on the table, chosen by the prop's kind. Every handled kind
 * lays its contact shadow first and then builds the object from back to front or bottom to top,
 * since later shapes just cover earlier ones. Solid parts are given in metres and go through the
 * shape helpers or the projection, while flat details are drawn in pixels around a projected
 * point. Random draws vary some of the props, such as the books, flowers and fruit.
 */
#include "Props.h"
#include "Shapes.h"

namespace pellux::roomart
{
void paintTableProp (Canvas& c, const RoomDescription& room, const Prop& p)
{
    const auto& geo = c.geo;
    const float T = geo.tableTop, x = p.x, z = p.z, k = p.size;
    // Two scales are in use: k multiplies lengths in metres before projection, s multiplies
    // lengths drawn directly on screen. s already contains k, so no length should take both. At
    // 300 pixels per metre and a size of 1.2, s is 360 and a detail of 0.05 is 18 pixels.
    const float s = geo.pixelsPerMetre (z) * k;
    switch (p.kind)
    {
        case PropKind::mug:
        {
            contactShadow (c, x, T, z, 0.06f * k);
            // the handle, on the side away from the device, half hidden by the body drawn over it
            const auto h = geo.project ({ x + (x < 0 ? -0.052f : 0.052f) * k, T + 0.05f * k, z });
            c.g.setColour (p.colour.darker (0.2f));
            c.g.drawEllipse (h.x - 0.025f * s, h.y - 0.03f * s, 0.05f * s, 0.055f * s, 0.014f * s);
            cylinder (c, x, T, z, 0.042f * k, 0.1f * k, p.colour, 1.0f, true);
            break;
        }
        case PropKind::books:
        {
            contactShadow (c, x, T, z, 0.2f * k, 0.35f);
            float y = T;
            for (int i = 0; i < 3; ++i)
            {
                // Each book gets its own thickness and a small sideways shift, which makes the
                // pile look casually stacked.
                const float th = c.between (0.025f, 0.045f) * k, dx = c.between (-0.02f, 0.02f);
                // The bottom book keeps the prop's colour exactly; the two above turn its hue by
                // 0.2 and 0.4 before varying it.
                const auto tone = i == 0 ? p.colour : c.vary (p.colour.withRotatedHue (0.2f * i), 0.2f);
                box (c, x - 0.13f * k + dx, y, z - 0.09f * k, x + 0.13f * k + dx, y + th, z + 0.09f * k, tone);
                // page edges
                c.g.setColour (juce::Colour (0xffe8e0cc));
                // The page block lies at 0.091 in front of the centre, just ahead of the book's
                // face at 0.09, and leaves 0.004 of cover above and below.
                c.g.fillPath (geo.quad ({ x - 0.12f * k + dx, y + 0.004f, z - 0.091f * k }, { x + 0.12f * k + dx, y + 0.004f, z - 0.091f * k },
                                        { x + 0.12f * k + dx, y + th - 0.004f, z - 0.091f * k }, { x - 0.12f * k + dx, y + th - 0.004f, z - 0.091f * k }));
                // y carries the top of this book to the next, so the books must be drawn from the
                // bottom up.
                y += th;
            }
            break;
        }
        case PropKind::vase:
        {
            contactShadow (c, x, T, z, 0.08f * k);
            cylinder (c, x, T, z, 0.05f * k, 0.2f * k, p.colour, 0.6f, true);
            const auto top = geo.project ({ x, T + 0.2f * k, z });
            for (int i = 0; i < 7; ++i)
            {
                // Screen y grows downward, hence the minus sign: blooms stand 0.12 to 0.3 above
                // the rim. All stems start from the same point.
                const auto bloom = top.translated (c.between (-0.12f, 0.12f) * s, -c.between (0.12f, 0.3f) * s);
                c.g.setColour (juce::Colour (0xff3e6a30));
                c.g.drawLine ({ top, bloom }, 1.2f);
                c.g.setColour (c.vary (p.accent, 0.2f));
                const float r = c.between (0.025f, 0.04f) * s;
                c.g.fillEllipse (bloom.x - r, bloom.y - r, r * 2, r * 2);
                c.g.setColour (p.accent.brighter (0.6f));
                c.g.fillEllipse (bloom.x - r * 0.3f, bloom.y - r * 0.3f, r * 0.6f, r * 0.6f);
            }
            break;
        }
        case PropKind::candle:
        {
            contactShadow (c, x, T, z, 0.05f * k);
            cylinder (c, x, T, z, 0.03f * k, 0.14f * k, p.colour);
            const auto wick = geo.project ({ x, T + 0.14f * k, z });
            // The glow is centred 0.03 above the wick, half the height of the 0.06 flame, and goes
            // on first so that the flame stays sharp over it.
            c.glow (wick.translated (0, -0.03f * s), 0.5f * s, room.lamp, 0.35f);
            juce::Path flame;
            flame.startNewSubPath (wick);
            // Two curves, up the left side and back down the right, meet in a point at the top and
            // at the wick, which gives a closed teardrop.
            flame.quadraticTo (wick.translated (-0.02f * s, -0.02f * s), wick.translated (0, -0.06f * s));
            flame.quadraticTo (wick.translated (0.02f * s, -0.02f * s), wick);
            c.g.setColour (juce::Colour (0xffffe8b0));
            c.g.fillPath (flame);
            break;
        }
        case PropKind::teaGlass:
        {
            contactShadow (c, x, T, z, 0.07f * k);
            cylinder (c, x, T, z, 0.06f * k, 0.008f * k, p.accent); // saucer
            // The glass stands on the saucer, so it starts at the saucer's height of 0.008 rather
            // than at the table.
            cylinder (c, x, T + 0.008f * k, z, 0.022f * k, 0.075f * k, p.colour, 1.45f);
            c.g.setColour (juce::Colours::white.withAlpha (0.5f));
            const auto hi = geo.project ({ x - 0.012f * k, T + 0.06f * k, z - 0.03f * k });
            c.g.fillRect (hi.x, hi.y, 0.006f * s, 0.04f * s);
            break;
        }
        case PropKind::cassette:
            contactShadow (c, x, T, z, 0.07f * k, 0.3f);
            box (c, x - 0.055f * k, T, z - 0.035f * k, x + 0.055f * k, T + 0.012f * k, z + 0.035f * k, p.colour);
            c.g.setColour (p.accent);
            // The label floats at 0.0121, a hair above the case's top at 0.012.
            c.g.fillPath (geo.quad ({ x - 0.04f * k, T + 0.0121f * k, z - 0.02f * k }, { x + 0.04f * k, T + 0.0121f * k, z - 0.02f * k },
                                    { x + 0.04f * k, T + 0.0121f * k, z + 0.025f * k }, { x - 0.04f * k, T + 0.0121f * k, z + 0.025f * k }));
            break;
        case PropKind::bonsai:
        case PropKind::smallPlant:
        {
            contactShadow (c, x, T, z, 0.11f * k);
            const bool bonsai = p.kind == PropKind::bonsai;
            cylinder (c, x, T, z, (bonsai ? 0.1f : 0.055f) * k, (bonsai ? 0.04f : 0.09f) * k, p.accent, 1.1f, true);
            // The stem or leaves start at the pot's rim, so these heights must match the ones
            // given to the cylinder above: 0.04 for a bonsai, 0.09 for a small plant.
            const auto base = geo.project ({ x, T + (bonsai ? 0.04f : 0.09f) * k, z });
            if (bonsai)
            {
                c.g.setColour (juce::Colour (0xff4a3424));
                juce::Path trunk;
                trunk.startNewSubPath (base);
                trunk.cubicTo (base.translated (-0.08f * s, -0.06f * s), base.translated (0.06f * s, -0.12f * s), base.translated (-0.02f * s, -0.2f * s));
                c.g.strokePath (trunk, juce::PathStrokeType (0.02f * s, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
                // Three clumps of 14 leaves sit around the upper trunk, whose tip is at -0.02,
                // -0.2. The offsets are fractions of s, so the tree scales as a whole.
                for (auto off : { juce::Point<float> (-0.08f, -0.2f), { 0.06f, -0.16f }, { -0.01f, -0.26f } })
                    for (int i = 0; i < 14; ++i)
                    {
                        const auto q = base.translated ((off.x + c.between (-0.05f, 0.05f)) * s, (off.y + c.between (-0.025f, 0.025f)) * s);
                        c.g.setColour (c.vary (p.colour, 0.25f));
                        c.g.fillEllipse (q.x - 0.025f * s, q.y - 0.015f * s, 0.05f * s, 0.03f * s);
                    }
            }
            else
                foliage (c, base, 0.22f * s, p.colour, 14, 1.2f, 0.3f);
            break;
        }
        case PropKind::fruit:
            contactShadow (c, x, T, z, 0.14f * k);
            cylinder (c, x, T, z, 0.07f * k, 0.04f * k, p.accent, 1.6f, true);
            for (int i = 0; i < 5; ++i)
            {
                const auto q = geo.project ({ x + c.between (-0.06f, 0.06f) * k, T + 0.06f * k, z + c.between (-0.04f, 0.04f) * k });
                const float r = 0.035f * s;
                // The radial gradient is centred up and to the left of the fruit and ends at the
                // lower right, so the bright spot sits off centre and the disc looks like a ball.
                juce::ColourGradient grad (p.colour.brighter (0.5f), q.x - r * 0.4f, q.y - r * 0.4f, p.colour.darker (0.4f), q.x + r, q.y + r, true);
                c.g.setGradientFill (grad);
                c.g.fillEllipse (q.x - r, q.y - r, r * 2, r * 2);
            }
            break;
        case PropKind::tableLamp:
        {
            contactShadow (c, x, T, z, 0.1f * k);
            cylinder (c, x, T, z, 0.07f * k, 0.2f * k, p.accent, 0.5f);
            const auto top = geo.project ({ x, T + 0.3f * k, z });
            // This wide glow and the one on the table come before the shade, which then covers the
            // middle of the light. The last glow comes after it, at the shade's lower rim of 0.24,
            // where it has to show on top.
            c.glow (top, 1.4f * s, room.lamp, 0.35f);
            c.glow (geo.project ({ x, T, z }), 0.8f * s, room.lamp, 0.3f);
            cylinder (c, x, T + 0.24f * k, z, 0.13f * k, 0.16f * k, p.colour, 0.7f);
            c.glow (geo.project ({ x, T + 0.24f * k, z }), 0.18f * s, room.lamp.brighter (0.6f), 0.7f);
            break;
        }
        case PropKind::sleeve:
        {
            // a record lying flat, slid a third of the way out of its sleeve toward the back
            const Plane top { { x - 0.155f * k, T + 0.003f, z + 0.155f * k }, { 1, 0, 0 }, { 0, 0, -1 } };
            auto disc = [&] (float cu, float cv, float r) { return c.ellipseOn (top, cu, cv, r, r); };
            contactShadow (c, x, T, z, 0.2f * k, 0.25f);
            // vinyl: dark grey grooves catching the light in two opposite wedges, a paper label, the hole
            const float du = 0.155f * k, dv = 0.04f * k, dr = 0.145f * k;
            c.g.setColour (juce::Colour (0xff26262a));
            c.g.fillPath (disc (du, dv, dr));
            // The rings run from 0.97 of the radius down to just above 0.4, thirteen in all, and
            // so stay clear of the label at 0.33.
            for (float r = dr * 0.97f; r > dr * 0.4f; r -= dr * 0.045f)
            {
                c.g.setColour (juce::Colours::white.withAlpha (0.05f + 0.04f * c.random.nextFloat()));
                c.g.strokePath (disc (du, dv, r), juce::PathStrokeType (0.8f));
            }
            const auto centre = c.at (top, du, dv);
            const auto rim = disc (du, dv, dr).getBounds();
            for (float side : { -1.0f, 1.0f })
            {
                juce::Path wedge;
                wedge.startNewSubPath (centre);
                // Multiplying both offsets by side turns the second wedge half a turn round the
                // centre. The corners are taken from the disc's bounds on screen, so they follow
                // its foreshortening; they lie outside the rim, and the clip trims them to it.
                wedge.lineTo (centre.translated (side * rim.getWidth() * 0.5f, -side * rim.getHeight() * 0.2f));
                wedge.lineTo (centre.translated (side * rim.getWidth() * 0.42f, -side * rim.getHeight() * 0.5f));
                wedge.closeSubPath();
                c.g.saveState();
                c.g.reduceClipRegion (disc (du, dv, dr));
                c.g.setColour (juce::Colours::white.withAlpha (0.16f));
                c.g.fillPath (wedge);
                // Without this restore the sleeve below would be cut to the shape of the record.
                c.g.restoreState();
            }
            c.g.setColour (p.accent);
            c.g.fillPath (disc (du, dv, dr * 0.33f));
            c.g.setColour (p.accent.darker (0.4f));
            c.g.strokePath (disc (du, dv, dr * 0.22f), juce::PathStrokeType (1.0f));
            c.g.setColour (juce::Colour (0xff101010));
            c.g.fillPath (disc (du, dv, dr * 0.035f));
            // the sleeve: printed art, a worn spine edge and a highlight along the open side
            c.fillQuad (top, 0, 0.1f * k, 0.31f * k, 0.41f * k, p.colour);
            c.g.setColour (p.accent.withAlpha (0.85f));
            // The printed circles sit at the middle of the sleeve: 0.155 is half of 0.31, and
            // 0.255 lies halfway between 0.1 and 0.41.
            c.g.fillPath (disc (0.155f * k, 0.255f * k, 0.08f * k));
            c.g.setColour (p.colour.darker (0.5f));
            c.g.fillPath (disc (0.155f * k, 0.255f * k, 0.035f * k));
            c.fillQuad (top, 0.03f * k, 0.36f * k, 0.28f * k, 0.38f * k, p.accent.darker (0.3f));
            c.fillQuad (top, 0, 0.1f * k, 0.31f * k, 0.11f * k, p.colour.brighter (0.5f));
            c.fillQuad (top, 0, 0.1f * k, 0.006f * k, 0.41f * k, p.colour.darker (0.3f));
            break;
        }
        // Any other kind paints nothing here, not even a shadow.
        default: break;
    }
}
} // namespace pellux::roomart
