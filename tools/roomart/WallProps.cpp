#include "Props.h"

namespace pellux::roomart
{
namespace
{
    // The plane of the wall the prop hangs on, with (0, 0) at the bottom-left of a w x h area
    // centred on the prop, lifted a little off the wall.
    Plane hangingPlane (const RoomGeometry& geo, const Prop& p, float w, float h, float lift = 0.015f)
    {
        if (p.x <= -geo.halfWidth)
            return { { -geo.halfWidth + lift, p.y - h / 2, p.z - w / 2 }, { 0, 0, 1 }, { 0, 1, 0 } };
        if (p.x >= geo.halfWidth)
            return { { geo.halfWidth - lift, p.y - h / 2, p.z + w / 2 }, { 0, 0, -1 }, { 0, 1, 0 } };
        return { { p.x - w / 2, p.y - h / 2, geo.depth - lift }, { 1, 0, 0 }, { 0, 1, 0 } };
    }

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
                for (int k = 0; k < 5; ++k)
                    c.fillQuad (pl, 0, h * k / 5.0f, w, h * k / 5.0f + h * 0.1f, c.vary (p.colour.withRotatedHue (0.07f * k), 0.1f));
                c.g.setColour (p.accent.darker (0.5f));
                c.g.fillPath (c.ellipseOn (pl, w * 0.5f, h * 0.55f, w * 0.25f, w * 0.25f));
                break;
        }
    }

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

void paintWallProp (Canvas& c, const RoomSpec& room, const Prop& p)
{
    const auto& geo = c.geo;
    switch (p.kind)
    {
        case PropKind::frame:
        case PropKind::poster:
        {
            const float w = 0.6f * p.size, h = (p.kind == PropKind::poster ? 0.85f : 0.7f) * p.size;
            const float border = p.kind == PropKind::poster ? 0.012f : 0.05f;
            const auto shadow = hangingPlane (geo, p, w, h, 0.002f);
            c.g.setColour (juce::Colours::black.withAlpha (0.3f));
            c.g.fillPath (geo.quad (shadow, 0.03f, -0.04f, w + 0.03f, h - 0.04f));
            const auto pl = hangingPlane (geo, p, w, h);
            c.fillQuad (pl, 0, 0, w, h, p.kind == PropKind::poster ? juce::Colour (0xffe8e4dc) : p.accent.darker (0.5f));
            const Plane inner { pl.at (border, border), pl.across, pl.up };
            if (p.kind == PropKind::frame)
                c.fillQuad (pl, border * 0.6f, border * 0.6f, w - border * 0.6f, h - border * 0.6f, juce::Colour (0xfff2eee4));
            const float m = p.kind == PropKind::frame ? 0.06f : 0.0f;
            artwork (c, Plane { inner.at (m, m), pl.across, pl.up }, w - 2 * (border + m), h - 2 * (border + m), p);
            break;
        }
        case PropKind::mirror:
        {
            const float r = 0.32f * p.size;
            const auto pl = hangingPlane (geo, p, 2 * r, 2 * r);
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
            const float px = geo.pixelsPerMetre (pl.at (w / 2, h / 2).z);
            c.glow (shape.getBounds().getCentre(), shape.getBounds().getWidth() * 1.1f, p.colour, 0.35f);
            for (auto [width, alpha] : { std::pair { 0.12f, 0.08f }, { 0.07f, 0.16f }, { 0.035f, 0.35f }, { 0.018f, 0.9f } })
            {
                c.g.setColour (p.colour.withAlpha (alpha));
                c.g.strokePath (shape, juce::PathStrokeType (width * px, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
            }
            c.g.setColour (p.colour.brighter (0.9f).interpolatedWith (juce::Colours::white, 0.5f));
            c.g.strokePath (shape, juce::PathStrokeType (0.007f * px, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
            break;
        }
        case PropKind::radiator:
        {
            const float w = 0.9f * p.size, h = 0.6f;
            const auto pl = hangingPlane (geo, p, w, h, 0.08f);
            for (float u = 0; u < w; u += 0.06f)
            {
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
