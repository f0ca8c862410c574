/*
 * Paints the props that hang on or stand against the left, right and back walls, one per call of
 * paintWallProp. Each case picks a size in metres, asks hangingPlane for a plane on the proper
 * wall and draws in that plane's (u, v) coordinates, so the same code serves all three walls.
 * Later fills cover earlier ones, so a case works from the wall outwards, with shadow or trim
 * first and highlights last. Helpers supply the finer parts, such as the picture in a frame or the
 * items on a shelf.
 */
#include "Props.h"

#include <tuple>

namespace pellux::roomart
{
namespace
{
    // The plane of the wall the prop hangs on, with (0, 0) at the bottom-left of a w x h area
    // centred on the prop, lifted a little off the wall.
    Plane hangingPlane (const RoomGeometry& geo, const Prop& p, float w, float h, float lift = 0.015f)
    {
        // The prop's x alone chooses the wall: at or beyond a half width it snaps to that side
        // wall, and anything between goes on the back wall. With halfWidth 2, x = -2.3 lands at
        // -1.985 under the default lift.
        if (p.x <= -geo.halfWidth)
            return { { -geo.halfWidth + lift, p.y - h / 2, p.z - w / 2 }, { 0, 0, 1 }, { 0, 1, 0 } };
        // Across runs towards the viewer here and away from the viewer on the left wall. Both read
        // left to right on screen, so nothing comes out mirrored.
        if (p.x >= geo.halfWidth)
            return { { geo.halfWidth - lift, p.y - h / 2, p.z + w / 2 }, { 0, 0, -1 }, { 0, 1, 0 } };
        return { { p.x - w / 2, p.y - h / 2, geo.depth - lift }, { 1, 0, 0 }, { 0, 1, 0 } };
    }

    // Draws from the plane's own origin, so the caller must pass a plane already moved inside the
    // border. The background goes down first and shows wherever the picture leaves gaps. The
    // remainder lets larger variant numbers pick a picture too: 4 gives the landscape.
    void artwork (Canvas& c, const Plane& pl, float w, float h, const Prop& p)
    {
        c.fillQuad (pl, 0, 0, w, h, p.accent.brighter (0.6f));
        switch (p.variant % 3)
        {
            case 0: // colour-field circles
                for (int k = 0; k < 3; ++k)
                {
                    const float r = c.between (0.12f, 0.3f) * w;
                    c.g.setColour (c.vary (k == 0 ? p.colour : p.colour.withRotatedHue (0.15f * k), 0.2f));
                    c.g.fillPath (c.ellipseOn (pl, c.between (r, w - r), c.between (r, h - r), r, r));
                }
                break;
            case 1: // a landscape: sky, hills, sun
                c.fillQuad (pl, 0, h * 0.4f, w, h, p.colour.brighter (0.5f));
                c.fillQuad (pl, 0, 0, w, h * 0.42f, p.colour.darker (0.4f));
                c.g.setColour (p.accent);
                c.g.fillPath (c.ellipseOn (pl, w * 0.7f, h * 0.65f, w * 0.1f, w * 0.1f));
                break;
            default: // bold bars, as on a print
                // Each fifth of the height gets a bar in its lower half and keeps background in
                // the upper: bar 1 runs from 0.2 to 0.3.
                for (int k = 0; k < 5; ++k)
                    c.fillQuad (pl, 0, h * k / 5.0f, w, h * k / 5.0f + h * 0.1f, c.vary (p.colour.withRotatedHue (0.07f * k), 0.1f));
                c.g.setColour (p.accent.darker (0.5f));
                c.g.fillPath (c.ellipseOn (pl, w * 0.5f, h * 0.55f, w * 0.25f, w * 0.25f));
                break;
        }
    }

    // An arch-topped outline in a plane: straight sides up to the springing, a half circle over.
    juce::Path archOn (const Canvas& c, const Plane& pl, float u0, float v0, float w, float h)
    {
        juce::Path a;
        // The half circle takes w / 2 off the height, so h must be at least that. A niche of 0.55
        // by 1.0 has a radius of 0.275 and springs at 0.725.
        const float r = w / 2, spring = h - r;
        a.startNewSubPath (c.at (pl, u0, v0));
        a.lineTo (c.at (pl, u0, v0 + spring));
        for (int i = 1; i <= 24; ++i)
        {
            // The angle falls from pi to 0, left to right. Step 0 would repeat the left springing
            // point, so the loop begins at 1. Points are projected one by one because a half
            // circle on a wall seen at an angle is no circle on screen.
            const float t = juce::MathConstants<float>::pi * (1.0f - (float) i / 24.0f);
            a.lineTo (c.at (pl, u0 + r + r * std::cos (t), v0 + spring + r * std::sin (t)));
        }
        a.lineTo (c.at (pl, u0 + w, v0));
        a.closeSubPath();
        return a;
    }

    // Jars, bowls and upright books along a board, each a little different.
    void shelfItems (Canvas& c, const Plane& pl, float u0, float u1, float v, const Prop& p)
    {
        // u is a cursor along the board: each item draws at u and adds its own width, then a
        // random gap follows. An item starts while more than 0.1 is left, so a board of 0.14 or
        // less stays empty.
        float u = u0 + 0.04f;
        while (u < u1 - 0.1f)
        {
            const auto tone = c.vary (p.accent.withRotatedHue (c.between (-0.12f, 0.12f)), 0.25f);
            const int kind = c.random.nextInt (3);
            if (kind == 0) // a run of books
            {
                const int n = 3 + c.random.nextInt (4);
                for (int b = 0; b < n && u < u1 - 0.04f; ++b)
                {
                    const float bw = c.between (0.035f, 0.06f), bh = c.between (0.22f, 0.32f);
                    const auto spine = c.vary (juce::Colour::fromHSV (c.random.nextFloat(), c.between (0.3f, 0.6f), c.between (0.35f, 0.7f), 1.0f), 0.1f);
                    c.fillQuad (pl, u, v, u + bw, v + bh, spine);
                    c.fillQuad (pl, u, v + bh * 0.8f, u + bw, v + bh * 0.84f, spine.brighter (0.6f));
                    u += bw + 0.004f;
                }
            }
            else if (kind == 1) // a jar or a vase
            {
                const float jw = c.between (0.1f, 0.15f), jh = c.between (0.16f, 0.3f);
                juce::ColourGradient grad (tone.brighter (0.4f), c.at (pl, u, v), tone.darker (0.5f), c.at (pl, u + jw, v), false);
                c.g.setGradientFill (grad);
                // The body reaches 0.9 of the jar's height and the neck starts at 0.8, so no gap
                // opens between them.
                c.g.fillPath (c.ellipseOn (pl, u + jw / 2, v + jh * 0.45f, jw / 2, jh * 0.45f));
                c.fillQuad (pl, u + jw * 0.3f, v + jh * 0.8f, u + jw * 0.7f, v + jh, tone.darker (0.2f));
                u += jw;
            }
            else // a bowl
            {
                const float bw = c.between (0.16f, 0.24f);
                c.g.setColour (tone);
                juce::Path bowl;
                bowl.startNewSubPath (c.at (pl, u, v + 0.09f));
                bowl.quadraticTo (c.at (pl, u + bw * 0.1f, v), c.at (pl, u + bw / 2, v));
                bowl.quadraticTo (c.at (pl, u + bw * 0.9f, v), c.at (pl, u + bw, v + 0.09f));
                bowl.closeSubPath();
                c.g.fillPath (bowl);
                u += bw;
            }
            u += c.between (0.04f, 0.1f);
        }
    }

    // Returns a line for stroking, not an area to fill: apart from the ellipse the outlines are
    // open. The variant is not wrapped as in artwork, so 3 and other unlisted numbers give the
    // bolt.
    juce::Path neonShape (const Canvas& c, const Plane& pl, float w, float h, int variant)
    {
        juce::Path s;
        auto pt = [&] (float u, float v) { return c.at (pl, u * w, v * h); };
        switch (variant)
        {
            case 0: return c.ellipseOn (pl, w / 2, h / 2, w * 0.45f, h * 0.45f);
            case 1: // a wave
                s.startNewSubPath (pt (0, 0.5f));
                for (int i = 1; i <= 40; ++i)
                    s.lineTo (pt (i / 40.0f, 0.5f + 0.35f * std::sin (i / 40.0f * juce::MathConstants<float>::twoPi * 1.5f)));
                return s;
            case 2: // a palm
                s.startNewSubPath (pt (0.5f, 0.0f));
                s.quadraticTo (pt (0.45f, 0.5f), pt (0.55f, 0.75f));
                for (float a : { -0.9f, -0.3f, 0.3f, 0.9f })
                {
                    s.startNewSubPath (pt (0.55f, 0.75f));
                    s.quadraticTo (pt (0.55f + a * 0.3f, 1.0f), pt (0.55f + a * 0.5f, 0.55f));
                }
                return s;
            default: // a bolt
                s.startNewSubPath (pt (0.6f, 1.0f));
                s.lineTo (pt (0.3f, 0.5f));
                s.lineTo (pt (0.55f, 0.5f));
                s.lineTo (pt (0.35f, 0.0f));
                return s;
        }
    }
}

void paintWallProp (Canvas& c, const RoomDescription& room, const Prop& p)
{
    const auto& geo = c.geo;
    switch (p.kind)
    {
        case PropKind::frame:
        case PropKind::poster:
        {
            const float w = 0.6f * p.size, h = (p.kind == PropKind::poster ? 0.85f : 0.7f) * p.size;
            const float border = p.kind == PropKind::poster ? 0.012f : 0.05f;
            // The shadow is the same rectangle moved 0.03 right and 0.04 down. It must be painted
            // before the picture, which hides all but two strips of it.
            const auto shadow = hangingPlane (geo, p, w, h, 0.002f);
            c.g.setColour (juce::Colours::black.withAlpha (0.3f));
            c.g.fillPath (geo.quad (shadow, 0.03f, -0.04f, w + 0.03f, h - 0.04f));
            const auto pl = hangingPlane (geo, p, w, h);
            c.fillQuad (pl, 0, 0, w, h, p.kind == PropKind::poster ? juce::Colour (0xffe8e4dc) : p.accent.darker (0.5f));
            const Plane inner { pl.at (border, border), pl.across, pl.up };
            if (p.kind == PropKind::frame)
                c.fillQuad (pl, border * 0.6f, border * 0.6f, w - border * 0.6f, h - border * 0.6f, juce::Colour (0xfff2eee4));
            // A frame of size 1 is 0.6 by 0.7: the moulding shows for 0.03, the pale mount for the
            // next 0.08, and the picture gets 0.38 by 0.48. These margins do not scale, so a frame
            // needs a size above about 0.37 for its picture to have any width.
            const float m = p.kind == PropKind::frame ? 0.06f : 0.0f;
            artwork (c, Plane { inner.at (m, m), pl.across, pl.up }, w - 2 * (border + m), h - 2 * (border + m), p);
            break;
        }
        case PropKind::mirror:
        {
            const float r = 0.32f * p.size;
            const auto pl = hangingPlane (geo, p, 2 * r, 2 * r);
            // The glass is painted over a rim of larger radius, which leaves a ring of accent
            // colour.
            const auto rim = c.ellipseOn (pl, r, r, r, r), glass = c.ellipseOn (pl, r, r, r * 0.9f, r * 0.9f);
            c.g.setColour (p.accent);
            c.g.fillPath (rim);
            const auto b = glass.getBounds();
            juce::ColourGradient grad (room.ambient.brighter (0.2f), b.getTopLeft(), p.colour.darker (0.4f), b.getBottomRight(), false);
            c.g.setGradientFill (grad);
            c.g.fillPath (glass);
            c.g.setColour (juce::Colours::white.withAlpha (0.25f));
            c.g.strokePath (c.ellipseOn (pl, r, r, r * 0.7f, r * 0.7f), juce::PathStrokeType (2.0f));
            break;
        }
        case PropKind::neon:
        {
            const float w = 0.7f * p.size, h = 0.5f * p.size;
            const auto pl = hangingPlane (geo, p, w, h);
            const auto shape = neonShape (c, pl, w, h, p.variant);
            // Stroke widths are in screen pixels, so the widths in metres are scaled by the factor
            // at the sign's centre. That one factor serves the whole sign, even on a side wall.
            const float px = geo.pixelsPerMetre (pl.at (w / 2, h / 2).z);
            c.glow (shape.getBounds().getCentre(), shape.getBounds().getWidth() * 1.1f, p.colour, 0.35f);
            // Strokes go from wide and faint to narrow and strong, so the light builds up towards
            // the tube; at 200 pixels per metre the widths are 24, 14, 7 and 3.6. Naming std::pair
            // in the first entry gives the bare lists their type.
            for (auto [width, alpha] : { std::pair { 0.12f, 0.08f }, { 0.07f, 0.16f }, { 0.035f, 0.35f }, { 0.018f, 0.9f } })
            {
                c.g.setColour (p.colour.withAlpha (alpha));
                c.g.strokePath (shape, juce::PathStrokeType (width * px, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
            }
            c.g.setColour (p.colour.brighter (0.9f).interpolatedWith (juce::Colours::white, 0.5f));
            c.g.strokePath (shape, juce::PathStrokeType (0.007f * px, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
            break;
        }
        case PropKind::shelf:
        {
            // one board, or two (variant 1), with what people keep on them
            const float w = 1.0f * p.size, gap = 0.5f;
            const int boards = p.variant == 1 ? 2 : 1;
            // The plane is one gap high per board and centred on p.y. A single board sits 0.25
            // below p.y; of two, the lower is 0.5 below and the upper level with it.
            const auto pl = hangingPlane (geo, p, w, gap * (float) boards, 0.02f);
            for (int b = 0; b < boards; ++b)
            {
                const float v = gap * (float) b;
                // Items stand on the board's top edge. The tallest, a book of 0.32, ends at 0.35,
                // clear of the next board's shade, which begins at 0.465.
                shelfItems (c, pl, 0, w, v + 0.03f, p);
                c.fillQuad (pl, -0.02f, v - 0.035f, w + 0.02f, v + 0.03f, juce::Colours::black.withAlpha (0.25f)); // shade under
                c.fillQuad (pl, 0, v, w, v + 0.03f, p.colour);
                c.fillQuad (pl, 0, v + 0.024f, w, v + 0.03f, p.colour.brighter (0.4f));
            }
            break;
        }
        case PropKind::door:
        {
            // stands on the floor whatever height it was given; glazed above when variant 1
            const float w = 0.9f * p.size, h = 2.05f;
            // Half the height above the floor puts the bottom of the centred plane exactly on the
            // floor.
            Prop standing = p;
            standing.y = geo.floor + h / 2;
            const auto trimPlane = hangingPlane (geo, standing, w + 0.16f, h + 0.08f, 0.004f);
            c.fillQuad (trimPlane, 0, 0, w + 0.16f, h + 0.08f, room.trim);
            const auto pl = hangingPlane (geo, standing, w, h, 0.008f);
            c.fillQuad (pl, 0, 0, w, h, p.colour);
            c.fillQuad (pl, 0, 0, 0.05f, h, p.colour.darker (0.35f)); // the hinge side in shade
            const float m = 0.12f, mid = h * 0.55f;
            for (auto [v0, v1, glazed] : { std::tuple { 0.15f, mid - 0.08f, false }, { mid, h - m, p.variant == 1 } })
                for (int col = 0; col < 2; ++col)
                {
                    // Two panels and three margins share the width. With w = 0.9 the panels run
                    // from 0.12 to 0.39 and from 0.51 to 0.78. w must exceed 0.36 for them to have
                    // any width.
                    const float u0 = m + col * (w - m) / 2, u1 = u0 + (w - 3 * m) / 2;
                    if (glazed)
                    {
                        juce::ColourGradient glass (p.accent.brighter (0.5f), c.at (pl, u0, v1), p.accent.darker (0.3f), c.at (pl, u1, v0), false);
                        c.g.setGradientFill (glass);
                        c.g.fillPath (geo.quad (pl, u0, v0, u1, v1));
                        continue;
                    }
                    c.fillQuad (pl, u0, v0, u1, v1, p.colour.darker (0.22f));
                    c.fillQuad (pl, u0 + 0.02f, v0 + 0.02f, u1 - 0.02f, v1 - 0.02f, p.colour.brighter (0.06f));
                }
            c.g.setColour (p.accent);
            c.g.fillPath (c.ellipseOn (pl, w - 0.09f, h * 0.5f, 0.025f, 0.025f));
            break;
        }
        case PropKind::niche:
        {
            // an arched recess in the wall with a pot standing in it; lit from inside when variant 1
            const float w = 0.55f * p.size, h = 1.0f * p.size;
            const auto pl = hangingPlane (geo, p, w, h, 0.002f);
            c.g.setColour (room.trim);
            // The surround is a larger arch painted first; the recess leaves 0.05 of it at the
            // sides and below, and 0.03 above the crown.
            c.g.fillPath (archOn (c, pl, -0.05f, -0.05f, w + 0.1f, h + 0.08f));
            const auto recess = archOn (c, pl, 0, 0, w, h);
            const auto b = recess.getBounds();
            // Screen y grows downwards, so getY is the crown and the recess is darkest there.
            juce::ColourGradient shade (p.colour.darker (0.7f), b.getCentreX(), b.getY(), p.colour.darker (0.15f), b.getCentreX(), b.getBottom(), false);
            c.g.setGradientFill (shade);
            c.g.fillPath (recess);
            if (p.variant == 1)
                c.glow (c.at (pl, w / 2, h * 0.45f), b.getWidth() * 0.6f, room.lamp, 0.55f);
            c.fillQuad (pl, -0.03f, 0, w + 0.03f, 0.04f, room.trim.darker (0.1f));
            juce::ColourGradient pot (p.accent.brighter (0.4f), c.at (pl, w * 0.3f, 0.2f), p.accent.darker (0.5f), c.at (pl, w * 0.75f, 0.2f), false);
            c.g.setGradientFill (pot);
            // The centre lies one vertical radius above the ledge's top at 0.04, so the pot rests
            // on the ledge at whatever size.
            c.g.fillPath (c.ellipseOn (pl, w / 2, 0.04f + 0.13f * p.size, 0.11f * p.size, 0.13f * p.size));
            c.fillQuad (pl, w / 2 - 0.045f * p.size, 0.2f * p.size, w / 2 + 0.045f * p.size, 0.3f * p.size, p.accent.darker (0.2f));
            break;
        }
        case PropKind::radiator:
        {
            const float w = 0.9f * p.size, h = 0.6f;
            const auto pl = hangingPlane (geo, p, w, h, 0.08f);
            for (float u = 0; u < w; u += 0.06f)
            {
                // Each column is 0.05 wide on a 0.06 pitch. Its own gradient, dark at both edges
                // and brightest at 0.4 across, makes it look round.
                juce::ColourGradient grad (p.colour.darker (0.4f), c.at (pl, u, h / 2), p.colour.darker (0.5f), c.at (pl, u + 0.05f, h / 2), false);
                grad.addColour (0.4, p.colour.brighter (0.3f));
                c.g.setGradientFill (grad);
                c.g.fillPath (geo.quad (pl, u, 0.02f, u + 0.05f, h - 0.02f));
            }
            c.fillQuad (pl, 0, h - 0.06f, w, h - 0.035f, p.colour.darker (0.3f));
            c.fillQuad (pl, 0, 0.05f, w, 0.075f, p.colour.darker (0.3f));
            break;
        }
        default: break;
    }
}
} // namespace pellux::roomart
