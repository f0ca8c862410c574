/*
 * Paints the window in the left wall and the daylight it lets in. paintWindow builds the outline
 * once as (z, y) points and projects it at two depths, the wall's face and the glass behind it.
 * The view, the glazing and the reveal are painted back to front under a clip to the opening;
 * sill, shutters and glow follow once that clip is gone. paintWindowLight uses the same glass
 * depth and, for barred frames, the same pane counts, so its patches follow the panes.
 */
#include "Window.h"
#include "WindowView.h"

#include <functional>

namespace pellux::roomart
{
namespace
{
    constexpr float wallThickness = 0.2f;

    // The window's outline in (z, y), as a list of points: arched windows get a round head.
    std::vector<juce::Point<float>> outline (const WindowDescription& w)
    {
        std::vector<juce::Point<float>> pts;
        const bool arched = w.frame == FrameKind::arched;
        const float half = (w.z1 - w.z0) * 0.5f;
        // An arched head takes half the width off the straight sides, so the window must be at
        // least that tall. For z from 1 to 2 and y1 = 2.2, the sides stop at 1.7.
        const float springY = arched ? w.y1 - half : w.y1;
        // The first two points must stay the ends of the sill, because outlineAt finds the
        // window's middle from them.
        pts.push_back ({ w.z0, w.y0 });
        pts.push_back ({ w.z1, w.y0 });
        pts.push_back ({ w.z1, springY });
        if (arched)
            for (int i = 1; i < 24; ++i)
            {
                // Angles 0 and pi are left out: they are the springing points pushed before and
                // after the loop.
                const float a = juce::MathConstants<float>::pi * (float) i / 24.0f;
                pts.push_back ({ w.z0 + half + half * std::cos (a), springY + half * std::sin (a) });
            }
        pts.push_back ({ w.z0, springY });
        return pts;
    }

    // Projects the outline at depth x as a closed screen path; in pts, x means z. grow pushes each
    // point away from the middle by the same amount in z and in y, so a rectangle grown by 0.07
    // gains that on all four sides.
    juce::Path outlineAt (const RoomGeometry& geo, const std::vector<juce::Point<float>>& pts, float x, float grow = 0.0f)
    {
        juce::Path p;
        const float zc = (pts[0].x + pts[1].x) * 0.5f;
        float yc = 0;
        for (auto& q : pts)
            yc += q.y / (float) pts.size();
        for (size_t i = 0; i < pts.size(); ++i)
        {
            const auto q = pts[i];
            const float dz = q.x < zc ? -grow : grow, dy = q.y < yc ? -grow : grow;
            const auto s = geo.project ({ x, q.y + dy, q.x + dz });
            i == 0 ? p.startNewSubPath (s) : p.lineTo (s);
        }
        p.closeSubPath();
        return p;
    }

    // Glazing bars, louvres and the like, on the glass plane.
    void glazing (Canvas& c, const WindowDescription& w, const Plane& glass, float width, float height)
    {
        auto bar = [&] (float u0, float v0, float u1, float v1, juce::Colour col) { c.fillQuad (glass, u0, v0, u1, v1, col); };
        const auto fc = w.frameColour;
        switch (w.frame)
        {
            case FrameKind::blinds:
                // Slats are 0.042 high on a 0.065 pitch, so the view shows through gaps of 0.023.
                for (float v = 0.02f; v < height; v += 0.065f)
                {
                    juce::ColourGradient grad (fc.brighter (0.3f), c.at (glass, width * 0.5f, v + 0.04f), fc.darker (0.35f), c.at (glass, width * 0.5f, v), false);
                    c.g.setGradientFill (grad);
                    c.g.fillPath (c.geo.quad (glass, 0, v, width, v + 0.042f));
                }
                break;
            case FrameKind::lattice:
                // Each d starts one bar leaning right and one leaning left. Beginning at -height
                // brings in those that enter through the side; what runs past the glass is cut by
                // the clip set in paintWindow.
                for (float d = -height; d < width + height; d += 0.1f)
                {
                    juce::Path a, b;
                    const float t = 0.012f;
                    a.startNewSubPath (c.at (glass, d - t, 0)); a.lineTo (c.at (glass, d + height - t, height));
                    a.lineTo (c.at (glass, d + height + t, height)); a.lineTo (c.at (glass, d + t, 0)); a.closeSubPath();
                    b.startNewSubPath (c.at (glass, d - t, height)); b.lineTo (c.at (glass, d + height - t, 0));
                    b.lineTo (c.at (glass, d + height + t, 0)); b.lineTo (c.at (glass, d + t, height)); b.closeSubPath();
                    c.g.setColour (fc);
                    c.g.fillPath (a);
                    c.g.fillPath (b);
                }
                for (float v = 0.1f; v < height; v += 0.1f)
                    for (float u = 0.05f; u < width; u += 0.1f)
                    {
                        const auto p = glass.at (u, v);
                        const auto q = c.geo.project (p);
                        // The radius of 0.022 is turned into pixels at the stud's own depth, so
                        // farther studs come out smaller.
                        const float s = c.geo.pixelsPerMetre (p.z) * 0.022f;
                        c.g.setColour (fc.darker (0.3f));
                        c.g.fillEllipse (q.x - s, q.y - s, 2 * s, 2 * s);
                    }
                break;
            case FrameKind::capiz:
                for (float v = 0; v < height; v += 0.085f)
                    for (float u = 0; u < width; u += 0.085f)
                        bar (u + 0.006f, v + 0.006f, u + 0.079f, v + 0.079f, juce::Colour (0xfff4ecdc).withAlpha (c.between (0.62f, 0.82f)));
                // Panes leave 0.006 free at each side of a cell, and the bars fill just that. The
                // extra 0.01 in the limit keeps the last bar when rounding pushes u slightly past
                // the width.
                for (float u = 0; u <= width + 0.01f; u += 0.085f) bar (u - 0.006f, 0, u + 0.006f, height, fc);
                for (float v = 0; v <= height + 0.01f; v += 0.085f) bar (0, v - 0.006f, width, v + 0.006f, fc);
                break;
            case FrameKind::frosted:
                c.fillQuad (glass, 0, 0, width, height, juce::Colour (0xffdfe8f2).withAlpha (0.45f));
                for (int i = 0; i < 160; ++i) // frost creeps in from the edges
                {
                    // u hugs a side edge. Two coin tosses then choose between it and a free u, and
                    // between a free v and the lowest 0.2, so a quarter of the spots land anywhere
                    // and the rest gather at the sides and the sill.
                    const float u = c.random.nextBool() ? c.between (0, 0.15f) : width - c.between (0, 0.15f);
                    const float v = c.between (0, height);
                    const auto p = c.at (glass, c.random.nextBool() ? u : c.between (0, width), c.random.nextBool() ? v : c.between (0, 0.2f));
                    c.glow (p, c.between (8, 30), juce::Colour (0xfff4f8ff), 0.5f);
                }
                // Frosted glass has glazing bars too, painted over the frost by the default case.
                [[fallthrough]];
            default:
            {
                // Three columns need two bars, so the loops start at 1, and a count of 0 means one
                // undivided pane. t is half a bar's width.
                const int cols = juce::jmax (1, w.cols), rows = juce::jmax (1, w.rows);
                const float t = w.frame == FrameKind::industrial ? 0.012f : 0.022f;
                for (int i = 1; i < cols; ++i)
                    bar (width * i / cols - t, 0, width * i / cols + t, height, fc);
                for (int j = 1; j < rows; ++j)
                    bar (0, height * j / rows - t, width, height * j / rows + t, fc);
                break;
            }
        }
    }
}

void paintWindow (Canvas& c, const RoomDescription& room)
{
    const auto& w = room.window;
    // No view together with a plain frame means no window at all; with another frame the window is
    // still painted.
    if (w.view == ViewKind::none && w.frame == FrameKind::plain)
        return;
    const auto& geo = c.geo;
    // The room ends at x, so the glass lies 0.12 outside it.
    const float x = -geo.halfWidth, xGlass = x - wallThickness * 0.6f;
    const auto pts = outline (w);

    // casing round the opening, then the view, then the reveal's visible faces
    if (w.frame != FrameKind::lattice)
    {
        c.g.setColour (w.frameColour.darker (0.15f));
        c.g.fillPath (outlineAt (geo, pts, x + 0.01f, 0.07f));
    }
    const auto opening = outlineAt (geo, pts, x);
    const auto glassPath = outlineAt (geo, pts, xGlass);
    c.g.saveState();
    // The view and the glass lie deeper than the wall; without this clip they would spill over its
    // face.
    c.g.reduceClipRegion (opening);
    paintWindowView (c, w, opening.getBounds().getUnion (glassPath.getBounds()).expanded (4));

    const Plane glass { { xGlass, w.y0, w.z0 }, { 0, 0, 1 }, { 0, 1, 0 } };
    glazing (c, w, glass, w.z1 - w.z0, w.y1 - w.y0);

    // the far jamb faces the viewer; sill and head show their faces too
    const auto wallTone = room.wall.a;
    c.g.setColour (wallTone.darker (0.25f));
    c.g.fillPath (geo.quad ({ x, w.y0, w.z1 }, { xGlass, w.y0, w.z1 }, { xGlass, w.y1, w.z1 }, { x, w.y1, w.z1 }));
    c.g.setColour (w.frameColour.brighter (0.1f));
    c.g.fillPath (geo.quad ({ x, w.y0, w.z0 }, { xGlass, w.y0, w.z0 }, { xGlass, w.y0, w.z1 }, { x, w.y0, w.z1 }));
    c.g.setColour (wallTone.darker (0.45f));
    c.g.fillPath (geo.quad ({ x, w.y1, w.z0 }, { xGlass, w.y1, w.z0 }, { xGlass, w.y1, w.z1 }, { x, w.y1, w.z1 }));
    c.g.restoreState();

    // a deep sill the light falls on
    c.g.setColour (w.frameColour);
    // The board reaches 0.12 into the room and 0.1 past the opening on both sides, so it must wait
    // until the clip is lifted.
    c.g.fillPath (geo.quad ({ x, w.y0 - 0.02f, w.z0 - 0.1f }, { x + 0.12f, w.y0 - 0.02f, w.z0 - 0.1f },
                            { x + 0.12f, w.y0 - 0.02f, w.z1 + 0.1f }, { x, w.y0 - 0.02f, w.z1 + 0.1f }));
    c.g.setColour (w.frameColour.darker (0.4f));
    c.g.fillPath (geo.quad ({ x + 0.12f, w.y0 - 0.02f, w.z0 - 0.1f }, { x + 0.12f, w.y0 - 0.07f, w.z0 - 0.1f },
                            { x + 0.12f, w.y0 - 0.07f, w.z1 + 0.1f }, { x + 0.12f, w.y0 - 0.02f, w.z1 + 0.1f }));

    if (w.frame == FrameKind::shutters) // open leaves folded back against the wall
    {
        const Plane wall = geo.leftWall();
        // The wall plane measures u from nearZ and v from the floor, so room coordinates are
        // shifted first. For a window 1.2 wide, the leaves cover u0 - 0.68 to u0 - 0.08 and u0 +
        // 1.28 to u0 + 1.88.
        const float leaf = (w.z1 - w.z0) * 0.5f, u0 = w.z0 - geo.nearZ, v0 = w.y0 - geo.floor, v1 = w.y1 - geo.floor;
        for (float start : { u0 - 0.08f - leaf, u0 + (w.z1 - w.z0) + 0.08f })
        {
            c.fillQuad (wall, start, v0, start + leaf, v1, w.shutter);
            for (float v = v0 + 0.06f; v < v1 - 0.04f; v += 0.055f)
                c.fillQuad (wall, start + 0.04f, v, start + leaf - 0.04f, v + 0.018f, w.shutter.darker (0.4f));
        }
    }

    // the window glows onto the wall round it, not over the view, which would wash it out
    const auto centre = opening.getBounds().getCentre();
    juce::Path around;
    around.addRectangle (0.0f, 0.0f, (float) RoomGeometry::size, (float) RoomGeometry::size);
    around.addPath (opening);
    // Under the even-odd rule a point in both the rectangle and the opening counts as outside,
    // which makes the opening a hole. With non-zero winding that would depend on the direction of
    // the outline.
    around.setUsingNonZeroWinding (false);
    c.g.saveState();
    c.g.reduceClipRegion (around);
    c.glow (centre, juce::jmin (380.0f, opening.getBounds().getHeight() * 0.9f), w.night ? w.light : w.skyLow, w.night ? 0.18f : 0.25f);
    c.g.restoreState();
}

void paintWindowLight (Canvas& c, const RoomDescription& room)
{
    const auto& w = room.window;
    if (w.night || w.view == ViewKind::none || w.lightStrength <= 0.0f)
        return;
    const auto& geo = c.geo;
    // The direction the light travels: into the room, down and away from the viewer. Its length
    // does not matter, but each component is a divisor below and must not be zero.
    const Vec3 light { 1.0f, -0.62f, 0.42f };
    const float xGlass = -geo.halfWidth - wallThickness * 0.6f;
    const bool slatted = w.frame == FrameKind::blinds || w.frame == FrameKind::lattice;
    // Blinds and lattice ignore the pane counts and throw 18 strips. For the others, the minimum
    // of 1 keeps the divisions below from dividing by zero.
    const int cols = slatted ? 1 : juce::jmax (1, w.cols), rows = slatted ? 18 : juce::jmax (1, w.rows);
    const float t = 0.025f, height = w.y1 - w.y0, width = w.z1 - w.z0;

    // Each helper solves for the k at which one coordinate reaches its surface. From 2.0 above the
    // floor, k = -2.0 / -0.62 = 3.23, so the light lands 3.23 to the right and 1.35 farther back.
    auto onFloor = [&] (Vec3 p) { const float k = (geo.floor - p.y) / light.y; return p + light * k; };
    auto onBack = [&] (Vec3 p) { const float k = (geo.depth - p.z) / light.z; return p + light * k; };
    auto onRight = [&] (Vec3 p) { const float k = (geo.halfWidth - p.x) / light.x; return p + light * k; };

    // Each ray lands on the first surface it meets; clipping each patch to its own surface
    // keeps exactly the part of it that is lit.
    struct Surface { std::function<Vec3 (Vec3)> hit; juce::Path area; };
    // Surfaces are hit as if endless, so a patch crossing the edge between floor and back wall is
    // drawn on both and the clipped parts meet there. The lambdas refer to locals, so this array
    // must not outlive the call.
    const Surface surfaces[] = { { onFloor, geo.quad (geo.floorPlane(), 0, 0, geo.halfWidth * 2, geo.sideLength()) },
                                 { onBack, geo.quad (geo.backWall(), 0, 0, geo.halfWidth * 2, geo.wallHeight()) },
                                 { onRight, geo.quad (geo.rightWall(), 0, 0, geo.sideLength(), geo.wallHeight()) } };

    // Set once: the saveState and restoreState pairs below undo the clip and leave this colour in
    // place.
    c.g.setColour (w.light.withAlpha (w.lightStrength));
    for (int i = 0; i < cols; ++i)
        for (int j = 0; j < rows; ++j)
        {
            const float z0 = w.z0 + width * i / cols + t, z1 = w.z0 + width * (i + 1) / cols - t;
            // Slatted strips lose their top 45 percent: at a height of 1.8 each strip is 0.1 high
            // and 0.055 of it is lit. Panes are trimmed by 0.025 all round, about half a bar, so
            // the bars show as dark lines.
            const float y0 = w.y0 + height * j / rows + (slatted ? 0.0f : t), y1 = w.y0 + height * (j + 1) / rows - (slatted ? height / rows * 0.45f : t);
            const Vec3 corners[4] = { { xGlass, y0, z0 }, { xGlass, y0, z1 }, { xGlass, y1, z1 }, { xGlass, y1, z0 } };
            for (const auto& surface : surfaces)
            {
                Vec3 q[4];
                for (int k = 0; k < 4; ++k)
                    q[k] = surface.hit (corners[k]);
                c.g.saveState();
                c.g.reduceClipRegion (surface.area);
                c.g.fillPath (geo.quad (q[0], q[1], q[2], q[3]));
                c.g.restoreState();
            }
        }

    // a faint beam in the air between the window and its patch on the floor
    const auto a = geo.project ({ xGlass, w.y1, (w.z0 + w.z1) * 0.5f });
    const auto b = geo.project (onFloor ({ xGlass, w.y0, (w.z0 + w.z1) * 0.5f }));
    // The beam fades to nothing between the glass's top edge and the place where light through its
    // bottom edge meets the floor.
    juce::ColourGradient beam (w.light.withAlpha (w.lightStrength * 0.35f), a, w.light.withAlpha (0.0f), b, false);
    c.g.setGradientFill (beam);
    juce::Path shaft;
    shaft.startNewSubPath (geo.project ({ xGlass, w.y1, w.z0 }));
    shaft.lineTo (geo.project ({ xGlass, w.y1, w.z1 }));
    shaft.lineTo (geo.project (onFloor ({ xGlass, w.y0, w.z1 })));
    shaft.lineTo (geo.project (onFloor ({ xGlass, w.y0, w.z0 })));
    shaft.closeSubPath();
    c.g.fillPath (shaft);
}
} // namespace pellux::roomart
