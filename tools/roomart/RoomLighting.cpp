/*
 * Turns the window and lamps of a room into point lights measured in picture pixels, then
 * multiplies a painted image by their summed effect. roomLights reads the description and projects
 * each source through RoomGeometry; paintRoom flips the results for a mirrored room before they
 * reach applyLighting. No shadows are cast: a light weakens only with its distance in the picture,
 * whatever stands between.
 */
#include "RoomLighting.h"
#include "Props.h"

namespace pellux::roomart
{
std::vector<Light> roomLights (const RoomDescription& room, const RoomGeometry& geo)
{
    std::vector<Light> lights;
    const auto& w = room.window;
    // No view together with a plain frame means no window light at all; either a view or another
    // kind of frame is enough to get it.
    if (w.view != ViewKind::none || w.frame != FrameKind::plain)
    {
        const auto centre = geo.project ({ -geo.halfWidth, (w.y0 + w.y1) * 0.5f, (w.z0 + w.z1) * 0.5f });
        lights.push_back ({ centre, w.night ? 260.0f : 480.0f, w.night ? w.skyLow : w.light, w.night ? 0.35f : 0.6f });
        // The default window has its middle at z 2.6, about 269 pixels a metre, so its 1.9 m
        // height gives a radius near 230 pixels.
        if (w.night) // the view itself shines: keep it bright however dark the room
            lights.push_back ({ centre, 0.45f * geo.pixelsPerMetre ((w.z0 + w.z1) * 0.5f) * (w.y1 - w.y0), juce::Colours::white, 0.9f });
        else // light bounced off the floor patch fills the middle of the room
            lights.push_back ({ geo.project ({ 0.0f, geo.floor, geo.depth - 0.6f }), 600.0f, w.light, 0.2f });
    }
    for (const auto& p : room.props)
    {
        // Infinite when z is 0, which the neon and string light cases do not read; the lamps that
        // use it need z above 0.
        const float ppm = geo.pixelsPerMetre (p.z);
        switch (p.kind)
        {
            case PropKind::floorLamp: lights.push_back ({ geo.project ({ p.x, geo.floor + 1.55f * p.size, p.z }), 1.6f * ppm, room.lamp, 1.0f }); break;
            case PropKind::fireplace:
            {
                const bool stove = p.variant == 1; // its firebox sits further out and higher
                lights.push_back ({ geo.project ({ geo.halfWidth - (stove ? 0.45f : 0.3f), geo.floor + (stove ? 0.45f : 0.3f), p.z + (stove ? 0.0f : 0.65f) }), 1.4f * ppm, room.lamp, 0.8f });
                break;
            }
            case PropKind::pendant:   lights.push_back ({ geo.project ({ p.x, p.y - 0.3f, p.z }), 1.7f * ppm, room.lamp, 0.9f }); break;
            case PropKind::lantern:   lights.push_back ({ geo.project ({ p.x, p.y - 0.3f, p.z }), 1.5f * ppm, p.colour, 0.8f }); break;
            case PropKind::neon:
            {
                const auto at = wallPoint (geo, p);
                lights.push_back ({ geo.project (at), 1.4f * p.size * geo.pixelsPerMetre (at.z), p.colour, 0.9f });
                break;
            }
            case PropKind::tableLamp: lights.push_back ({ geo.project ({ p.x, geo.tableTop + 0.3f, p.z }), 1.5f * ppm, room.lamp, 0.8f }); break;
            case PropKind::candle:    lights.push_back ({ geo.project ({ p.x, geo.tableTop + 0.16f, p.z }), 0.8f * ppm, room.lamp, 0.5f }); break;
            // Ignores the prop's x and z and spreads from the middle of the back wall with a fixed
            // radius.
            case PropKind::stringLights: lights.push_back ({ geo.project ({ 0.0f, p.y, geo.depth }), 700.0f, p.colour, 0.35f }); break;
            default: break;
        }
    }
    // a soft key on the table where the device stands, so it never sits in the dark
    lights.push_back ({ { 627.0f, 1100.0f }, 520.0f, room.ambient, 0.28f });
    return lights;
}

void applyLighting (juce::Image& image, const std::vector<Light>& lights, juce::Colour ambient, float level)
{
    juce::Image::BitmapData bits (image, juce::Image::BitmapData::readWrite);
    struct Term { float x, y, inv, r, g, b; };
    std::vector<Term> terms;
    for (auto& l : lights)
        terms.push_back ({ l.at.x, l.at.y, 1.0f / (l.radius * l.radius), l.colour.getFloatRed() * l.strength,
                           l.colour.getFloatGreen() * l.strength, l.colour.getFloatBlue() * l.strength });
    const float ar = ambient.getFloatRed() * level, ag = ambient.getFloatGreen() * level, ab = ambient.getFloatBlue() * level;
    for (int y = 0; y < bits.height; ++y)
        for (int x = 0; x < bits.width; ++x)
        {
            float r = ar, g = ag, b = ab;
            for (auto& t : terms)
            {
                const float dx = (float) x - t.x, dy = (float) y - t.y;
                // Full strength at the light's point, half at about 0.7 of the radius and a third
                // at the radius itself, so the radius sets the pace of the fade and is no cut-off.
                const float f = 1.0f / (1.0f + (dx * dx + dy * dy) * t.inv * 2.0f);
                r += t.r * f; g += t.g * f; b += t.b * f;
            }
            auto* p = bits.getPixelPointer (x, y);
            // Highlights roll off softly instead of clipping, as film does.
            auto scale = [] (juce::uint8& v, float k)
            {
                float lit = (float) v / 255.0f * juce::jmin (k, 1.5f);
                constexpr float knee = 0.72f;
                // Values up to the knee pass unchanged; above it the curve bends toward 1. White
                // (255) with k = 1 becomes 0.72 + 0.28 * (1 - 1/e) = 0.897, stored as 229, and k
                // of 1.5 or more gives 251.
                if (lit > knee)
                    lit = knee + (1.0f - knee) * (1.0f - std::exp (-(lit - knee) / (1.0f - knee)));
                v = (juce::uint8) juce::jlimit (0, 255, juce::roundToInt (lit * 255.0f));
            };
            scale (p[juce::PixelRGB::indexB], b);
            scale (p[juce::PixelRGB::indexG], g);
            scale (p[juce::PixelRGB::indexR], r);
        }
}
} // namespace pellux::roomart
