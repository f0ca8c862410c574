/*
 * Paints the scenery behind the window into a rectangle in screen pixels, from back to front: the
 * sky, then stars, moon or sun, then the scene picked by w.view, and rain or snow over it all. The
 * helpers draw trees, rows of buildings, ground and foliage, and the scenes combine them with
 * colours from the window description. Many shapes run past the rectangle, so the caller must have
 * set a clip. Many positions, sizes and shades are random draws within fixed ranges.
 */
#include "WindowView.h"

namespace pellux::roomart
{
namespace
{
    // lean is the crown's sideways shift as a fraction of the height: 0.15 on a 200 pixel palm
    // moves it 30 pixels right, and a negative value leans left. Screen y grows downwards, so
    // upward steps are negative.
    void palmTree (juce::Graphics& g, juce::Point<float> foot, float height, juce::Colour colour, float lean)
    {
        const auto top = foot.translated (lean * height, -height);
        juce::Path trunk;
        trunk.startNewSubPath (foot.translated (-height * 0.025f, 0));
        // Both curves end at the crown, so the trunk tapers to a point from 0.05 of the height at
        // the foot. Their control points halfway up carry a fifth of the lean, so the trunk starts
        // steep and bends over higher up.
        trunk.quadraticTo (foot.translated (lean * height * 0.2f, -height * 0.5f), top);
        trunk.quadraticTo (foot.translated (lean * height * 0.2f + height * 0.02f, -height * 0.5f), foot.translated (height * 0.025f, 0));
        trunk.closeSubPath();
        g.setColour (colour);
        g.fillPath (trunk);
        for (int k = 0; k < 9; ++k)
        {
            // Nine fronds fan over 5.76 radians, a little short of a full turn. The vertical reach
            // is cut to 0.55 and a quarter of the length is added downwards, which makes the tips
            // droop.
            const float ang = -2.9f + k * 0.72f;
            const float len = height * (0.32f + 0.06f * (float) (k % 3));
            const auto tip = top.translated (std::cos (ang) * len, std::sin (ang) * len * 0.55f + len * 0.25f);
            juce::Path frond;
            frond.startNewSubPath (top);
            frond.quadraticTo (top.translated (std::cos (ang) * len * 0.5f, std::sin (ang) * len * 0.5f - len * 0.18f), tip);
            g.strokePath (frond, juce::PathStrokeType (height * 0.035f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
            // Leaflets hang in pairs and shorten towards the tip, from a drop of 0.063 of the
            // height at t = 0.2 to 0.014 at 0.9.
            for (float t = 0.2f; t < 1.0f; t += 0.1f)
            {
                const auto p = frond.getPointAlongPath (frond.getLength() * t);
                g.drawLine ({ p, p.translated (height * 0.03f, height * 0.07f * (1.1f - t)) }, height * 0.012f);
                g.drawLine ({ p, p.translated (-height * 0.03f, height * 0.07f * (1.1f - t)) }, height * 0.012f);
            }
        }
    }

    // Stacks four triangles from the bottom up, each narrower, brighter and painted over the top
    // of the one below. The lowest starts 0.15 of the height above the foot, and no trunk is
    // drawn.
    void pine (juce::Graphics& g, juce::Point<float> foot, float height, juce::Colour colour, bool snow)
    {
        for (int tier = 0; tier < 4; ++tier)
        {
            // Tiers start 0.2 apart but are 0.42 tall, so neighbours overlap. Tier 3 would run
            // from 0.75 to 1.17 of the height; jmin caps it at the tree's full height.
            const float t0 = height * (0.15f + tier * 0.2f), t1 = t0 + height * 0.42f;
            const float half = height * 0.3f * (1.0f - tier * 0.2f);
            juce::Path p;
            p.addTriangle (foot.x - half, foot.y - t0, foot.x + half, foot.y - t0, foot.x, foot.y - juce::jmin (height, t1));
            g.setColour (colour.withMultipliedBrightness (1.0f + tier * 0.08f));
            g.fillPath (p);
            if (snow)
            {
                g.setColour (juce::Colour (0xffe8eef6).withAlpha (0.8f));
                g.fillRect (foot.x - half * 0.8f, foot.y - t0 - height * 0.02f, half * 1.6f, height * 0.025f);
            }
        }
    }

    // Lays buildings from left to right with their feet on baseY. scale sizes the blocks and their
    // window grid together and must be above zero, since the grid loops step by it.
    void skyline (Canvas& c, juce::Rectangle<float> area, float baseY, juce::Colour colour, bool lit, float scale)
    {
        auto& g = c.g;
        float x = area.getX() - 10;
        while (x < area.getRight())
        {
            const float w = c.between (0.06f, 0.16f) * area.getWidth() * 1.6f * scale;
            const float h = c.between (0.15f, 0.55f) * area.getHeight() * scale;
            g.setColour (c.vary (colour, 0.08f));
            // The two extra pixels carry the block below baseY, so no sliver of background shows
            // along its foot.
            g.fillRect (x, baseY - h, w, h + 2);
            // The grid starts 6 pixels under the roof, and about a third of its windows are lit.
            // At scale 0.6 it steps by 3.6 pixels across and 4.2 down.
            if (lit)
                for (float wy = baseY - h + 6; wy < baseY - 4; wy += 7 * scale)
                    for (float wx = x + 3; wx < x + w - 3; wx += 6 * scale)
                        if (c.random.nextFloat() < 0.35f)
                        {
                            g.setColour (juce::Colour (0xffffd890).withAlpha (c.between (0.4f, 0.95f)));
                            g.fillRect (wx, wy, 2.5f * scale, 3.0f * scale);
                        }
            x += w + c.between (0.0f, 6.0f);
        }
    }

    void ground (juce::Graphics& g, juce::Rectangle<float> area, float y, juce::Colour colour)
    {
        juce::ColourGradient grad (colour.brighter (0.1f), 0, y, colour.darker (0.3f), 0, area.getBottom(), false);
        g.setGradientFill (grad);
        g.fillRect (area.withTop (y));
    }

    void leaves (Canvas& c, juce::Rectangle<float> area, juce::Colour colour, int count, float fromY)
    {
        for (int i = 0; i < count; ++i)
        {
            const float x = c.between (area.getX() - 20, area.getRight() + 20);
            // fromY is the share of the height kept free above the leaves' centres: 0.35 holds
            // them to the lower 65 percent, plus 20 pixels below the area.
            const float y = c.between (area.getY() + area.getHeight() * fromY, area.getBottom() + 20);
            const float len = c.between (0.1f, 0.28f) * area.getWidth() * 1.6f;
            juce::Path leaf;
            // The leaf is built round the origin so that the rotation turns it about its own
            // middle, and is moved into place afterwards. In the other order the rotation would
            // swing it away from (x, y).
            leaf.addEllipse (-len * 0.5f, -len * 0.16f, len, len * 0.32f);
            c.g.setColour (c.vary (colour, 0.3f));
            c.g.fillPath (leaf, juce::AffineTransform::rotation (c.between (-2.6f, -0.5f)).translated (x, y));
        }
    }
}

void paintWindowView (Canvas& c, const WindowDescription& w, juce::Rectangle<float> area)
{
    auto& g = c.g;
    // The sky gradient ends at the horizon, 62 percent down, and holds skyLow below it. Scenes
    // without ground or sea leave that colour showing in the lower part.
    const float horizon = area.getY() + area.getHeight() * 0.62f;
    juce::ColourGradient sky (w.skyTop, 0, area.getY(), w.skyLow, 0, horizon, false);
    g.setGradientFill (sky);
    g.fillRect (area);

    const auto sunAt = juce::Point<float> (area.getX() + area.getWidth() * 0.62f, area.getY() + area.getHeight() * 0.3f);
    if (w.night)
    {
        for (int i = 0; i < 40; ++i)
        {
            g.setColour (juce::Colours::white.withAlpha (c.between (0.2f, 0.8f)));
            g.fillEllipse (c.between (area.getX(), area.getRight()), c.between (area.getY(), horizon - 40), 1.6f, 1.6f);
        }
        // At night the sun flag gives a moon instead, a small disc in a cool halo. By day there is
        // no disc, just a wide halo in the light's colour with a tight white one on top.
        if (w.sun)
        {
            c.glow (sunAt, area.getWidth() * 0.3f, juce::Colour (0xffdfe8ff), 0.35f);
            g.setColour (juce::Colour (0xfff2f0e6));
            g.fillEllipse (sunAt.x - 9, sunAt.y - 9, 18, 18);
        }
    }
    else if (w.sun)
    {
        c.glow (sunAt, area.getWidth() * 0.9f, w.light, 0.7f);
        c.glow (sunAt, area.getWidth() * 0.18f, juce::Colours::white, 0.95f);
    }

    const float aw = area.getWidth();
    switch (w.view)
    {
        case ViewKind::none: break;
        case ViewKind::sea:
        case ViewKind::harbour:
        {
            if (w.view == ViewKind::harbour) // a low far shore, towers and the arch of a bridge
            {
                // Mixing the shore more than half into the sky's colour makes it look far off. It
                // must come before the sea, which covers the feet of its buildings.
                skyline (c, area, horizon + 1, w.far.interpolatedWith (w.skyLow, 0.55f), false, 0.28f);
                juce::Path arch;
                arch.startNewSubPath (area.getX() + aw * 0.45f, horizon);
                // A quadratic curve rises half as far as its control point, so 0.2 of the height
                // here gives an arch of 0.1: 40 pixels in an area 400 high.
                arch.quadraticTo (area.getX() + aw * 0.75f, horizon - area.getHeight() * 0.2f, area.getRight() + aw * 0.05f, horizon);
                c.g.setColour (w.far.interpolatedWith (w.skyLow, 0.35f));
                c.g.strokePath (arch, juce::PathStrokeType (3.0f));
                for (float t = 0.1f; t < 1.0f; t += 0.1f)
                {
                    const auto p = arch.getPointAlongPath (arch.getLength() * t);
                    c.g.drawLine (p.x, p.y, p.x, horizon, 1.0f);
                }
            }
            juce::ColourGradient sea (w.far, 0, horizon, w.far.darker (0.5f), 0, area.getBottom(), false);
            g.setGradientFill (sea);
            g.fillRect (area.withTop (horizon));
            for (int i = 0; i < 60; ++i)
            {
                const float y = c.between (horizon + 2, area.getBottom());
                g.setColour (w.light.withAlpha (c.between (0.15f, 0.5f)));
                // Glints widen with distance below the horizon, which gives the water depth. The
                // factor is 22 / 60 at the top, for widths of about 1.5 to 6, and 2 at 100 pixels
                // down, for 8 to 32.
                g.fillRect (c.between (area.getX(), area.getRight()), y, c.between (4, 16) * (y - horizon + 20) / 60.0f, 1.2f);
            }
            // Equal near and far colours mean no palm. Otherwise its foot goes 10 pixels below the
            // area, so the clip cuts the base off.
            if (w.near != w.far)
                palmTree (g, { area.getX() + aw * 0.2f, area.getBottom() + 10 }, area.getHeight() * 0.9f, w.near, 0.15f);
            break;
        }
        case ViewKind::tropical:
            // The palm goes first so that the foliage can cover its lower part.
            palmTree (g, { area.getX() + aw * 0.75f, area.getBottom() }, area.getHeight() * 0.95f, w.far, -0.2f);
            leaves (c, area, w.near, 90, 0.35f);
            break;
        case ViewKind::cityDay:
        case ViewKind::cityNight:
        {
            const bool lit = w.view == ViewKind::cityNight;
            // The far row is lighter, smaller and based just under the horizon; the near row has
            // its base below the area. The near one must come second to stand in front.
            skyline (c, area, horizon + 30, w.far.brighter (0.25f), lit, 0.6f);
            skyline (c, area, area.getBottom() + 10, w.far, lit, 1.1f);
            if (lit) // haze of light over the city
                c.glow ({ area.getCentreX(), area.getBottom() }, aw * 1.2f, w.light, 0.25f);
            break;
        }
        case ViewKind::rooftops:
            // Rows run from back to front, each 0.14 of the height lower and larger in scale: 1,
            // 1.6, then 2.2.
            for (int row = 0; row < 3; ++row)
            {
                float x = area.getX() - 30;
                const float baseY = horizon + row * area.getHeight() * 0.14f;
                const float s = 1.0f + row * 0.6f;
                while (x < area.getRight())
                {
                    const float bw = c.between (50, 90) * s;
                    const float wallH = c.between (30, 60) * s;
                    g.setColour (c.vary (w.near, 0.12f).withMultipliedBrightness (0.9f + row * 0.1f));
                    // The wall is filled a whole area height beyond wallH, so no sky shows beneath
                    // a row. wallH itself just places and sizes the windows.
                    g.fillRect (x, baseY, bw, wallH + area.getHeight());
                    juce::Path roof;
                    roof.addTriangle (x - 4, baseY + 2, x + bw + 4, baseY + 2, x + bw * 0.5f, baseY - bw * 0.3f);
                    g.setColour (c.vary (w.far, 0.15f));
                    g.fillPath (roof);
                    g.setColour (w.near.darker (0.6f));
                    g.fillRect (x + bw * 0.3f, baseY + wallH * 0.4f, bw * 0.14f, wallH * 0.3f);
                    g.fillRect (x + bw * 0.62f, baseY + wallH * 0.4f, bw * 0.14f, wallH * 0.3f);
                    x += bw + c.between (2, 10);
                }
            }
            break;
        case ViewKind::snowForest:
            ground (g, area, horizon, juce::Colour (0xffdfe6ee));
            for (int i = 0; i < 26; ++i)
            {
                // depth is 0 at the horizon and 1 nearest the viewer. It lowers the foot, raises
                // the height from 0.25 to 0.7 of the area and drops the brightness from 1.2 to
                // 0.7.
                const float depth = c.between (0.0f, 1.0f);
                pine (g, { c.between (area.getX() - 20, area.getRight() + 20), horizon + 6 + depth * area.getHeight() * 0.3f },
                      area.getHeight() * (0.25f + depth * 0.45f), w.near.withMultipliedBrightness (0.7f + 0.5f * (1 - depth)), true);
            }
            break;
        case ViewKind::birches:
        {
            // dusk snow takes the sky's blue, so the lower pane reads as evening, not a blank
            ground (g, area, horizon, juce::Colour (0xffa8b4cc).interpolatedWith (w.skyTop, 0.45f));
            for (int i = 0; i < 22; ++i) // a low spruce line, leaving the afterglow above it
                pine (g, { c.between (area.getX() - 20, area.getRight() + 20), horizon + c.between (2.0f, 10.0f) },
                      area.getHeight() * c.between (0.14f, 0.24f), w.far, false);
            for (int i = 0; i < 12; ++i) // nearer spruce down the slope fill the lower pane
            {
                // The least depth of 0.2 puts the highest feet 0.072 of the area's height below
                // the horizon, and nearer trees come out taller and darker.
                const float depth = c.between (0.2f, 1.0f);
                pine (g, { c.between (area.getX() - 20, area.getRight() + 20), horizon + depth * area.getHeight() * 0.36f },
                      area.getHeight() * (0.22f + depth * 0.26f), w.far.withMultipliedBrightness (0.85f - 0.3f * depth), false);
            }
            for (int i = 0; i < 5; ++i)
            {
                const float x = c.between (area.getX(), area.getRight());
                const float tw = c.between (5, 9);
                g.setColour (juce::Colour (0xffe0e0e4).withMultipliedBrightness (c.between (0.8f, 0.95f)));
                // Trunks run 10 pixels past the area at both ends, so neither end is seen.
                g.fillRect (x, area.getY() - 10, tw, area.getHeight() + 20);
                g.setColour (juce::Colour (0xff2a2a28));
                // The step is drawn anew each time, so the bark marks are unevenly spaced.
                for (float y = area.getY(); y < area.getBottom(); y += c.between (10, 24))
                    g.fillRect (x + c.between (0, tw * 0.5f), y, tw * c.between (0.3f, 0.6f), 2.5f);
                for (int k = 0; k < 4; ++k) // bare twigs against the sky
                {
                    const float y = area.getY() + c.between (0.05f, 0.4f) * area.getHeight();
                    // The sign alternates, so twigs go right and left in turn; abs below makes
                    // them rise on both sides.
                    const float len = c.between (14, 34) * (k % 2 == 0 ? 1.0f : -1.0f);
                    g.drawLine (x + tw * 0.5f, y, x + tw * 0.5f + len, y - std::abs (len) * 0.6f, 1.5f);
                }
            }
            break;
        }
        case ViewKind::desert:
        {
            // a low sun on the horizon behind a far, hazy range
            c.glow ({ area.getX() + aw * 0.3f, horizon - 12 }, aw * 0.5f, juce::Colour (0xffffc070), 0.6f);
            // This sun has its own place, 10 to 30 pixels above the horizon, and is drawn whatever
            // w.sun says. It must come before the range and the mesa, which stand in front of it.
            g.setColour (juce::Colour (0xfffff0c0));
            g.fillEllipse (area.getX() + aw * 0.3f - 10, horizon - 30, 20, 20);
            juce::Path range;
            range.startNewSubPath (area.getX() - 10, horizon);
            // The sine gives the ridge the same rhythm each time and the random part roughens it.
            // Its points lie between 18 and 60 pixels above the horizon.
            for (int i = 0; i <= 12; ++i)
                range.lineTo (area.getX() + aw * i / 12.0f, horizon - 34 - 16 * std::sin (i * 1.7f) - c.between (0, 10));
            range.lineTo (area.getRight() + 10, horizon);
            range.closeSubPath();
            g.setColour (w.far.interpolatedWith (w.skyLow, 0.5f));
            g.fillPath (range);
            juce::Path mesa;
            mesa.startNewSubPath (area.getX() - 10, horizon);
            mesa.lineTo (area.getX() + aw * 0.1f, horizon - 24);
            mesa.lineTo (area.getX() + aw * 0.45f, horizon - 30);
            mesa.lineTo (area.getX() + aw * 0.55f, horizon - 8);
            mesa.lineTo (area.getX() + aw * 0.8f, horizon - 16);
            mesa.lineTo (area.getRight() + 10, horizon);
            mesa.closeSubPath();
            g.setColour (w.far);
            g.fillPath (mesa);
            ground (g, area, horizon, juce::Colour (0xffd0a070).interpolatedWith (w.light, 0.3f));
            for (int i = 0; i < 5; ++i) // heaps of rounded boulders
            {
                const float bx = c.between (area.getX(), area.getRight()), by = horizon + c.between (4.0f, 0.3f * area.getHeight());
                for (int k = 0; k < 4; ++k)
                {
                    // Four boulders make a heap, each raised by k times half its own radius. Heaps
                    // lower in the area count as nearer, and their radii grow by up to 30 percent.
                    const float r = c.between (6.0f, 16.0f) * (1.0f + (by - horizon) / area.getHeight());
                    const float ox = c.between (-1.5f, 1.5f) * r, oy = -k * r * 0.5f;
                    juce::ColourGradient rock (juce::Colour (0xffd89a68), bx + ox - r * 0.4f, by + oy - r, w.far.darker (0.4f), bx + ox + r, by + oy + r * 0.5f, false);
                    g.setGradientFill (rock);
                    g.fillEllipse (bx + ox - r, by + oy - r * 0.8f, r * 2, r * 1.6f);
                }
            }
            for (int i = 0; i < 4; ++i) // the twisted trees of the high desert, spiky tufts at each arm's end
            {
                // Even steps put the trees at 0.08, 0.35, 0.62 and 0.89 of the width, so they do
                // not bunch up.
                const float x = area.getX() + aw * (0.08f + 0.27f * i);
                const float y = horizon + c.between (0.02f, 0.2f) * area.getHeight(), h = c.between (0.22f, 0.4f) * area.getHeight();
                g.setColour (w.near);
                juce::Path trunk;
                trunk.startNewSubPath (x, y);
                trunk.lineTo (x + h * 0.03f, y - h * 0.55f);
                std::vector<juce::Point<float>> tips;
                for (int arm = 0; arm < 3; ++arm)
                {
                    const auto fork = juce::Point<float> (x + h * 0.03f, y - h * 0.55f);
                    // arm - 1 sends the arms left, up and right, with a little jitter. Each goes
                    // outwards to its elbow and then turns steeply up.
                    const float dx = (arm - 1) * h * 0.22f + c.between (-0.05f, 0.05f) * h;
                    const auto elbow = fork.translated (dx * 0.8f, -h * 0.12f);
                    const auto tip = elbow.translated (dx * 0.3f, -h * c.between (0.18f, 0.35f));
                    trunk.startNewSubPath (fork);
                    trunk.lineTo (elbow);
                    trunk.lineTo (tip);
                    tips.push_back (tip);
                }
                g.strokePath (trunk, juce::PathStrokeType (h * 0.06f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
                // The tips were kept so that the branches could be stroked as one path first. Each
                // then gets twelve spikes, 30 degrees apart and at least a pixel wide.
                for (auto tip : tips)
                    for (int k = 0; k < 12; ++k)
                    {
                        const float a = juce::MathConstants<float>::twoPi * (float) k / 12.0f;
                        g.drawLine (tip.x, tip.y, tip.x + std::cos (a) * h * 0.09f, tip.y + std::sin (a) * h * 0.09f, juce::jmax (1.0f, h * 0.015f));
                    }
            }
            break;
        }
        case ViewKind::mountain:
        {
            juce::Path m;
            // The foot of the outline lies 10 pixels below the horizon, where the ground painted
            // later hides it.
            m.startNewSubPath (area.getX() - 10, horizon + 10);
            m.lineTo (area.getX() + aw * 0.15f, horizon - area.getHeight() * 0.2f);
            m.lineTo (area.getX() + aw * 0.25f, horizon - area.getHeight() * 0.28f);
            m.lineTo (area.getX() + aw * 0.85f, horizon - area.getHeight() * 0.29f); // the flat top
            m.lineTo (area.getRight() + 10, horizon - area.getHeight() * 0.1f);
            m.lineTo (area.getRight() + 10, horizon + 10);
            m.closeSubPath();
            juce::ColourGradient rock (w.far.brighter (0.2f), 0, horizon - area.getHeight() * 0.3f, w.far.darker (0.3f), 0, horizon, false);
            g.setGradientFill (rock);
            g.fillPath (m);
            // Nine glows, 0.07 of the width apart, run from 0.25 to 0.81 along the top and merge
            // into one band.
            for (int i = 0; i < 9; ++i) // the cloud that spills over the flat top
                c.glow ({ area.getX() + aw * (0.25f + 0.07f * i), horizon - area.getHeight() * 0.29f }, aw * 0.09f, juce::Colours::white, 0.75f);
            ground (g, area, horizon, w.near);
            for (int i = 0; i < 30; ++i)
            {
                g.setColour (c.vary (juce::Colour (0xfff0e8dc), 0.1f));
                g.fillRect (c.between (area.getX(), area.getRight()), c.between (horizon + 4, horizon + 60), c.between (6, 14), c.between (4, 8));
            }
            break;
        }
        case ViewKind::courtyard:
        {
            g.setColour (w.far);
            g.fillRect (area.withTop (area.getY() + area.getHeight() * 0.25f));
            // The shutters form a regular grid: 0.22 of the width on a 0.38 pitch, and 0.18 of the
            // height on a 0.3 pitch. A dark sill, 3 pixels wider at each side, goes under each.
            for (float x = area.getX() + 12; x < area.getRight(); x += aw * 0.38f)
                for (float y = area.getY() + area.getHeight() * 0.33f; y < area.getBottom(); y += area.getHeight() * 0.3f)
                {
                    g.setColour (w.shutter);
                    g.fillRect (x, y, aw * 0.22f, area.getHeight() * 0.18f);
                    g.setColour (w.far.darker (0.4f));
                    g.fillRect (x - 3, y + area.getHeight() * 0.18f, aw * 0.22f + 6, 3.0f);
                }
            // The area is already cut to the left half and starts 0.15 down, so fromY can be 0.
            leaves (c, area.withTop (area.getY() + area.getHeight() * 0.15f).withWidth (aw * 0.5f), w.near, 40, 0.0f);
            break;
        }
    }

    // Weather comes last so that it falls in front of the whole scene. Rain and snow are tested
    // separately and can both be on.
    if (w.rain)
        for (int i = 0; i < 220; ++i)
        {
            const float x = c.between (area.getX(), area.getRight()), y = c.between (area.getY(), area.getBottom());
            g.setColour (juce::Colours::white.withAlpha (c.between (0.08f, 0.3f)));
            g.drawLine (x, y, x - 2, y + c.between (8, 20), 1.0f);
        }
    if (w.snow)
        for (int i = 0; i < 160; ++i)
        {
            const float s = c.between (1.5f, 4.0f);
            g.setColour (juce::Colours::white.withAlpha (c.between (0.4f, 0.9f)));
            g.fillEllipse (c.between (area.getX(), area.getRight()), c.between (area.getY(), area.getBottom()), s, s);
        }
}
} // namespace pellux::roomart
