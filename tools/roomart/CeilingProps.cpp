/*
 * Draws one prop that hangs from the ceiling or is strung along the walls. Positions are given in
 * room metres and projected to picture points; sizes of pendants and lanterns are then worked out
 * in pixels from the scale at the prop's depth. There is no depth buffer, so within each case the
 * order of drawing decides what lies in front, with wide glows first and bright cores last. Kinds
 * without a case here draw nothing.
 */
#include "Props.h"
#include "Shapes.h"

namespace pellux::roomart
{
void paintCeilingProp (Canvas& c, const RoomDescription& room, const Prop& p)
{
    const auto& geo = c.geo;
    const float C = geo.ceiling;
    const auto anchor = geo.project ({ p.x, C, p.z });
    const auto hang = geo.project ({ p.x, p.y, p.z });
    // Combines perspective and the prop's own size, so a length in metres times s gives pixels at
    // that depth.
    const float s = geo.pixelsPerMetre (p.z) * p.size;
    switch (p.kind)
    {
        case PropKind::fan:
        {
            // The fan hangs a fixed distance below the ceiling and ignores the height stored in
            // the prop.
            const float y = C - 0.35f;
            c.g.setColour (p.accent.darker (0.3f));
            c.g.drawLine ({ anchor, geo.project ({ p.x, y, p.z }) }, 0.025f * s);
            for (int k = 0; k < 4; ++k)
            {
                const float a = 0.4f + k * juce::MathConstants<float>::halfPi;
                const float ca = std::cos (a), sa = std::sin (a), len = 0.65f * p.size, wd = 0.07f * p.size;
                // Turns blade coordinates, along and across, into a room point by rotating them in
                // the horizontal plane. Each corner is projected separately, so the blades
                // foreshorten correctly.
                auto at = [&] (float along, float across) { return Vec3 { p.x + ca * along - sa * across, y, p.z + sa * along + ca * across }; };
                c.g.setColour (c.vary (p.colour, 0.1f));
                c.g.fillPath (geo.quad (at (0.12f, -wd), at (len, -wd * 1.3f), at (len, wd * 1.3f), at (0.12f, wd)));
            }
            // The hub comes after the blades so that it covers their inner ends.
            cylinder (c, p.x, y - 0.08f, p.z, 0.1f * p.size, 0.12f, p.accent);
            break;
        }
        case PropKind::pendant:
        {
            c.g.setColour (juce::Colour (0xff181818));
            c.g.drawLine ({ anchor, hang }, 1.5f);
            const float w = 0.38f * s, h = 0.22f * s;
            // The wide glow goes behind the shade. Drawn later, it would wash out the shade's
            // colour.
            c.glow (hang.translated (0, h), 1.6f * s, room.lamp, 0.3f);
            juce::Path shade;
            shade.startNewSubPath (hang.translated (-w * 0.15f, 0));
            shade.lineTo (hang.translated (w * 0.15f, 0));
            shade.quadraticTo (hang.translated (w * 0.45f, h * 0.3f), hang.translated (w * 0.5f, h));
            shade.lineTo (hang.translated (-w * 0.5f, h));
            shade.quadraticTo (hang.translated (-w * 0.45f, h * 0.3f), hang.translated (-w * 0.15f, 0));
            juce::ColourGradient grad (p.colour.brighter (0.3f), hang.x - w * 0.3f, 0, p.colour.darker (0.5f), hang.x + w * 0.5f, 0, false);
            c.g.setGradientFill (grad);
            c.g.fillPath (shade);
            c.g.setColour (room.lamp.brighter (0.8f));
            // This ellipse is centred on the lower rim, at hang.y + h, so it reads as the lit
            // opening seen at an angle.
            c.g.fillEllipse (hang.x - w * 0.5f, hang.y + h - h * 0.12f, w, h * 0.24f);
            c.glow (hang.translated (0, h * 1.05f), 0.3f * s, juce::Colours::white, 0.8f);
            break;
        }
        case PropKind::lantern:
        {
            c.g.setColour (p.accent.darker (0.4f));
            c.g.drawLine ({ anchor, hang }, 1.5f);
            const float w = 0.28f * s, h = 0.45f * s;
            const auto mid = hang.translated (0, h * 0.55f);
            c.glow (mid, 2.0f * s, p.colour, 0.3f);
            juce::Path body;
            body.startNewSubPath (hang.translated (0, 0));
            body.lineTo (hang.translated (w * 0.5f, h * 0.3f));
            body.lineTo (hang.translated (w * 0.4f, h * 0.85f));
            body.lineTo (hang.translated (0, h));
            body.lineTo (hang.translated (-w * 0.4f, h * 0.85f));
            body.lineTo (hang.translated (-w * 0.5f, h * 0.3f));
            body.closeSubPath();
            c.g.setColour (p.colour.withAlpha (0.85f));
            c.g.fillPath (body);
            // pierced brass: a lattice of dark metal over the glowing glass
            c.g.setColour (p.accent);
            // The minimum widths keep the metalwork visible when a distant lantern makes w small.
            c.g.strokePath (body, juce::PathStrokeType (juce::jmax (1.5f, w * 0.06f)));
            for (float t = 0.2f; t < 1.0f; t += 0.16f)
                c.g.drawLine (hang.x - w * 0.45f, hang.y + h * t, hang.x + w * 0.45f, hang.y + h * t, juce::jmax (1.0f, w * 0.03f));
            c.g.drawLine (hang.x, hang.y, hang.x, hang.y + h, juce::jmax (1.0f, w * 0.04f));
            c.glow (mid, 0.3f * s, juce::Colours::white, 0.55f);
            break;
        }
        case PropKind::stringLights:
        {
            // a sagging line of bulbs across the back wall, from left to right
            const float y = p.y, sag = 0.3f * p.size, z = geo.depth - 0.05f;
            juce::Path wire;
            const int bulbs = 22;
            std::vector<juce::Point<float>> at;
            for (int i = 0; i <= bulbs; ++i)
            {
                const float t = (float) i / bulbs;
                const float x = -geo.halfWidth + t * geo.halfWidth * 2;
                // 4t(1 - t) is zero at both ends and 1 in the middle, and the sine makes the sag
                // uneven. For size 1 at t = 0.5 the dip is 0.3 x 0.61, about 0.18 m.
                const float dip = sag * 4 * t * (1 - t) * (1.0f + 0.4f * std::sin (t * 9.0f));
                at.push_back (geo.project ({ x, y - dip, z }));
            }
            // and along the left wall toward the viewer
            for (int i = 1; i <= 10; ++i)
            {
                const float t = (float) i / 10.0f;
                const float zz = geo.depth - t * 1.6f;
                // Inserting at the front keeps the list in wire order, from the point nearest the
                // viewer to the corner and on to the right. Appending would draw a line back
                // across the whole room.
                at.insert (at.begin(), geo.project ({ -geo.halfWidth + 0.02f, y - sag * 4 * t * (1 - t), zz }));
            }
            wire.startNewSubPath (at.front());
            for (auto& q : at)
                wire.lineTo (q);
            c.g.setColour (juce::Colour (0xff202020));
            c.g.strokePath (wire, juce::PathStrokeType (1.2f));
            for (auto& q : at)
            {
                // Bulbs and their glows have fixed pixel sizes, so they don't grow toward the
                // viewer.
                c.glow (q.translated (0, 5), 26.0f, p.colour, 0.4f);
                c.g.setColour (p.colour.brighter (0.8f));
                c.g.fillEllipse (q.x - 3, q.y + 2, 6, 8);
            }
            break;
        }
        default: break;
    }
}
} // namespace pellux::roomart
