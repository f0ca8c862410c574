/*
 * Paints the walls, floor, ceiling and table top of a room as flat patterns in perspective. The
 * public functions share one sequence: save the graphics state, clip to the projected outline of
 * the surface, lay a base coat, draw the pattern and restore the state. The helpers work in metres
 * along u and v on a plane, and the canvas turns those into pixels. Thanks to the clip a helper
 * may run past the edges, and several do. Nothing is sorted by depth, so later calls simply cover
 * earlier ones.
 */
#include "Surfaces.h"

namespace pellux::roomart
{
namespace
{
    // Large soft patches of lighter and darker paint: old plaster is never one flat colour.
    void blotches (Canvas& c, const Plane& plane, float width, float v0, float v1, juce::Colour base, int count, float strength)
    {
        for (int i = 0; i < count; ++i)
        {
            const float u = c.between (0.0f, width), v = c.between (v0, v1);
            const auto p = plane.at (u, v);
            // The radius is chosen in metres and scaled by the depth of the patch's own centre, so
            // far patches come out smaller. At 200 pixels per metre it lies between 30 and 140
            // pixels.
            const float r = c.between (0.15f, 0.7f) * c.geo.pixelsPerMetre (p.z);
            const auto tone = c.random.nextBool() ? base.brighter (0.5f) : base.darker (0.6f);
            // The random factor keeps each patch at or below the caller's strength: 0.09 for
            // plaster gives 0.027 to 0.09.
            c.glow (c.geo.project (p), r, tone, c.between (0.3f, 1.0f) * strength);
        }
    }

    // Each block is drawn smaller by joint on all four sides, so neighbours stand twice that
    // apart: 0.006 leaves gaps of 0.012. The gaps are not painted here and show whatever lies
    // beneath, so the caller must lay a coat first.
    void rowsOfBlocks (Canvas& c, const Plane& plane, float width, float v0, float v1, float blockW, float blockH,
                       float joint, bool stagger, juce::Colour a, float variation)
    {
        int row = 0;
        for (float v = v0; v < v1; v += blockH, ++row)
        {
            // Odd rows start half a block before the edge, and the jmax below trims the first
            // block to its visible part. With a blockW of 0.23 the row starts at -0.115 and its
            // first block runs from 0 to 0.109.
            const float offset = stagger && (row % 2) ? blockW * 0.5f : 0.0f;
            for (float u = -offset; u < width; u += blockW)
                c.fillQuad (plane, juce::jmax (0.0f, u + joint), v + joint, juce::jmin (width, u + blockW - joint),
                            juce::jmin (v1, v + blockH - joint), c.vary (a, variation));
        }
    }

    void strips (Canvas& c, const Plane& plane, float width, float v0, float v1, float stripW, float gap,
                 juce::Colour a, juce::Colour line, float variation, bool grain)
    {
        for (float u = 0; u < width; u += stripW)
        {
            const auto tone = c.vary (a, variation);
            c.fillQuad (plane, u, v0, u + stripW - gap, v1, tone);
            if (grain)
                for (int k = 0; k < 3; ++k)
                {
                    // The grain starts at least a tenth of the face away from either side, so the
                    // drift at the other end keeps it on the board: on a 0.144 face the lowest
                    // start is 0.0144, or 0.0044 after a drift of 0.01.
                    const float gu = u + c.between (0.1f, 0.9f) * (stripW - gap);
                    c.g.setColour (tone.darker (0.4f).withAlpha (0.25f));
                    c.g.drawLine ({ c.at (plane, gu, v0), c.at (plane, gu + c.between (-0.01f, 0.01f), v1) }, 1.0f);
                }
        }
        for (float u = stripW - gap; u < width; u += stripW)
            c.fillQuad (plane, u, v0, u + gap, v1, line);
    }

    // A log is one quad with a gradient across its height. The dark b at both edges and the
    // lighter tone between them make the flat band look round, and the dark edges of two
    // neighbours meet as the seam.
    void logs (Canvas& c, const Plane& plane, float width, float v0, float v1, juce::Colour a, juce::Colour b)
    {
        const float logH = 0.21f;
        for (float v = v0; v < v1; v += logH)
        {
            const auto tone = c.vary (a, 0.12f);
            const float mid = width * 0.5f;
            // The gradient spans the full logH even where the quad below is cut at v1, so a cut
            // log keeps the shading of a whole one instead of a squeezed copy.
            juce::ColourGradient grad (b, c.at (plane, mid, v), b, c.at (plane, mid, v + logH), false);
            grad.addColour (0.3, tone.brighter (0.15f));
            grad.addColour (0.55, tone);
            c.g.setGradientFill (grad);
            c.g.fillPath (c.geo.quad (plane, 0, v, width, juce::jmin (v1, v + logH)));
            // knots and checks along the log
            for (int k = 0; k < 6; ++k)
            {
                // Knots keep to the middle of the log, 0.0735 to 0.1365 of its 0.21 height, away
                // from the dark seams.
                const auto p = plane.at (c.between (0, width), v + logH * c.between (0.35f, 0.65f));
                const float s = c.geo.pixelsPerMetre (p.z) * 0.012f;
                const auto q = c.geo.project (p);
                c.g.setColour (b.withAlpha (0.5f));
                c.g.fillEllipse (q.x - s * 1.5f, q.y - s, s * 3, s * 2);
            }
        }
    }

    // Depth is faked with four thin strips around each panel, two dark and two light. They overlap
    // at the corners, so their order decides which strip owns a corner, and the centre goes on
    // last, inside all four.
    void panels (Canvas& c, const Plane& plane, float width, float v0, float v1, juce::Colour a, juce::Colour b)
    {
        c.fillQuad (plane, 0, v0, width, v1, a);
        const float margin = 0.12f, panelW = 0.7f;
        // A panel is started only if more than 0.3 of wall is left, so none ends up as a sliver.
        // For a width of 2 they start at 0.12, 0.82 and 1.52, and the last is cut by the right
        // margin at 1.88, which makes it 0.36 wide instead of 0.58.
        for (float u = margin; u + 0.3f < width; u += panelW)
        {
            const float u1 = juce::jmin (width - margin, u + panelW - margin);
            const float pv0 = v0 + margin, pv1 = v1 - margin;
            // A band no taller than its two margins, 0.24 together, has no room for panels and
            // keeps the plain coat.
            if (pv1 <= pv0)
                continue;
            const float e = 0.025f;
            c.fillQuad (plane, u, pv1 - e, u1, pv1, b);                       // shaded top moulding
            c.fillQuad (plane, u, pv0, u + e, pv1, b);                        // shaded left
            c.fillQuad (plane, u, pv0, u1, pv0 + e, a.brighter (0.25f));      // lit bottom
            c.fillQuad (plane, u1 - e, pv0, u1, pv1, a.brighter (0.18f));     // lit right
            c.fillQuad (plane, u + e, pv0 + e, u1 - e, pv1 - e, a.darker (0.05f));
        }
    }

    // Grout covers the whole area first, and the joints are just what the tiles leave bare. Each
    // tile gives up j on every side: a size of 0.15 has a j of 0.0075 and joints 0.015 wide.
    void tiles (Canvas& c, const Plane& plane, float width, float v0, float v1, float size, juce::Colour a,
                juce::Colour grout, float variation, int motif)
    {
        c.fillQuad (plane, 0, v0, width, v1, grout);
        const float j = size * 0.05f;
        for (float v = v0; v < v1; v += size)
            for (float u = 0; u < width; u += size)
            {
                const float tv1 = juce::jmin (v1, v + size - j);
                const auto tone = c.vary (a, variation);
                c.fillQuad (plane, u + j, v + j, u + size - j, tv1, tone);
                // A full tile reaches 0.95 of size above v and passes. In a top row cut by v1 more
                // than 0.8 must be left, so with a size of 0.15 a row lower than 0.12 stays plain
                // rather than showing a sliced motif.
                if (motif == 1 && tv1 - v > size * 0.8f) // painted tin-glaze motif: a diamond and a ring
                {
                    const auto m = plane.at (u + size * 0.5f, v + size * 0.5f);
                    // The motif is drawn in screen pixels around the projected centre: it scales
                    // with depth but does not slant with the plane. The star reaches 0.42 of a
                    // tile from the centre, short of the 0.45 where the tile face ends.
                    const float s = c.geo.pixelsPerMetre (m.z) * size;
                    const auto q = c.geo.project (m);
                    juce::Path d;
                    d.addStar (q, 4, s * 0.12f, s * 0.42f, 0.0f);
                    c.g.setColour (grout.withAlpha (0.85f));
                    c.g.fillPath (d);
                    c.g.drawEllipse (q.x - s * 0.24f, q.y - s * 0.24f, s * 0.48f, s * 0.48f, juce::jmax (1.0f, s * 0.05f));
                    // The dot takes this tile's own varied tone, so it reads as bare tile showing
                    // through the star.
                    c.g.setColour (tone);
                    c.g.fillEllipse (q.x - s * 0.07f, q.y - s * 0.07f, s * 0.14f, s * 0.14f);
                }
            }
    }

    void shoji (Canvas& c, const Plane& plane, float width, float v0, float v1, juce::Colour paper, juce::Colour wood)
    {
        c.fillQuad (plane, 0, v0, width, v1, paper);
        // bar is a half width: the thin uprights come out 0.036 wide. The first one is centred on
        // the edge at 0, so the clip leaves only its inner half.
        const float cellW = 0.3f, cellH = 0.26f, bar = 0.018f;
        for (float u = 0; u <= width; u += cellW)
            c.fillQuad (plane, u - bar, v0, u + bar, v1, wood);
        for (float v = v0; v <= v1; v += cellH)
            c.fillQuad (plane, 0, v - bar * 0.7f, width, v + bar * 0.7f, wood);
        // Every third upright, 0.9 apart, becomes a post 0.09 wide. It goes on last so that it
        // runs unbroken over the thin bars.
        for (float u = 0; u <= width; u += cellW * 3)
            c.fillQuad (plane, u - bar * 2.5f, v0, u + bar * 2.5f, v1, wood.darker (0.3f));
    }

    void floorPlanks (Canvas& c, const Plane& plane, float width, float length, juce::Colour a, juce::Colour b)
    {
        const float plankW = 0.16f;
        for (float u = 0; u < width; u += plankW)
        {
            // Starting each row up to 1.2 before the floor's edge keeps the end joints of
            // neighbouring rows from lining up. The loop is sure to finish because a plank adds at
            // least 0.8.
            float v = -c.between (0.0f, 1.2f);
            while (v < length)
            {
                const float len = c.between (0.8f, 1.8f);
                const auto tone = c.vary (a, 0.14f);
                c.fillQuad (plane, u, juce::jmax (0.0f, v), u + plankW, juce::jmin (length, v + len), tone);
                // The end joint is the last 0.006 of the plank just drawn, so it has to follow the
                // plank's own fill.
                c.fillQuad (plane, u, juce::jmax (0.0f, v + len - 0.006f), u + plankW, juce::jmin (length, v + len), b);
                v += len;
            }
            // The long seam waits until the row is complete, since each plank fills the whole
            // plankW and would cover it.
            c.fillQuad (plane, u + plankW - 0.006f, 0, u + plankW, length, b);
        }
    }

    void floorParquet (Canvas& c, const Plane& plane, float width, float length, juce::Colour a, juce::Colour b)
    {
        const float cell = 0.36f, piece = cell / 4.0f;
        int row = 0;
        for (float v = 0; v < length; v += cell, ++row)
        {
            int col = 0;
            for (float u = 0; u < width; u += cell, ++col)
            {
                // Cells alternate like a chessboard: an even sum lays the four pieces across, an
                // odd one lays them along. Each piece is 0.09 wide and stops 0.004 short, which
                // leaves a thin line of the coat beneath.
                const bool across = ((row + col) % 2) == 0;
                for (int k = 0; k < 4; ++k)
                {
                    const auto tone = c.vary (a, 0.12f);
                    if (across)
                        c.fillQuad (plane, u, v + k * piece, u + cell, v + (k + 1) * piece - 0.004f, tone);
                    else
                        c.fillQuad (plane, u + k * piece, v, u + (k + 1) * piece - 0.004f, v + cell, tone);
                }
                c.g.setColour (b.withAlpha (0.6f));
                c.g.strokePath (c.geo.quad (plane, u, v, u + cell, v + cell), juce::PathStrokeType (1.0f));
            }
        }
    }

    void floorCementTiles (Canvas& c, const Plane& plane, float width, float length, juce::Colour a, juce::Colour b)
    {
        const float size = 0.3f;
        for (float v = 0; v < length; v += size)
            for (float u = 0; u < width; u += size)
            {
                c.fillQuad (plane, u, v, u + size - 0.006f, v + size - 0.006f, c.vary (a, 0.04f));
                // a four-petal motif meeting at the tile corners makes the classic repeating flower
                const float m = size * 0.5f;
                juce::Path petal;
                const auto centre = plane.at (u + m, v + m);
                for (int k = 0; k < 4; ++k)
                {
                    // Each k is a quarter turn, so the petals point along +u, +v, -u and -v from
                    // the tile's centre. du and dv place the tip at 0.12 of the 0.15 half tile,
                    // while pu and pv are a sideways offset of 0.042 that bends the petal's two
                    // sides apart.
                    const float ang = juce::MathConstants<float>::halfPi * (float) k;
                    const float du = std::cos (ang) * m * 0.8f, dv = std::sin (ang) * m * 0.8f;
                    const float pu = -std::sin (ang) * m * 0.28f, pv = std::cos (ang) * m * 0.28f;
                    // Every control point is placed on the plane and projected separately, so the
                    // petals foreshorten with the floor.
                    auto cpt = [&] (float x, float y) { return c.geo.project (plane.at (u + m + x, v + m + y)); };
                    petal.startNewSubPath (c.geo.project (centre));
                    petal.quadraticTo (cpt (du * 0.5f + pu, dv * 0.5f + pv), cpt (du, dv));
                    petal.quadraticTo (cpt (du * 0.5f - pu, dv * 0.5f - pv), c.geo.project (centre));
                    petal.closeSubPath();
                }
                c.g.setColour (b.withAlpha (0.85f));
                c.g.fillPath (petal);
                c.g.setColour (b.withAlpha (0.6f));
                // The outline lies 0.02 inside the tile face on all sides: the face ends at 0.294
                // and the line at 0.274.
                c.g.strokePath (c.geo.quad (plane, u + 0.02f, v + 0.02f, u + size - 0.026f, v + size - 0.026f), juce::PathStrokeType (1.2f));
            }
    }

    void floorTatami (Canvas& c, const Plane& plane, float width, float length, juce::Colour a, juce::Colour b)
    {
        const float matW = 0.9f, matL = 1.8f;
        int row = 0;
        // Odd rows start at -0.9, half a mat length, so the short ends are staggered: row 0 has
        // joints at 1.8 and 3.6, row 1 at 0.9 and 2.7.
        for (float v = 0; v < length; v += matW, ++row)
            for (float u = (row % 2) ? -matW : 0.0f; u < width; u += matL)
            {
                c.fillQuad (plane, u, v, u + matL, v + matW, c.vary (a, 0.05f));
                for (float s = 0.03f; s < matW; s += 0.03f)
                {
                    c.g.setColour (a.darker (0.25f).withAlpha (0.25f));
                    c.g.drawLine ({ c.at (plane, u, v + s), c.at (plane, u + matL, v + s) }, 0.8f);
                }
                // The bands at both short ends come after the weave, because the weave lines run
                // the full length of the mat.
                c.fillQuad (plane, u, v, u + 0.04f, v + matW, b);
                c.fillQuad (plane, u + matL - 0.04f, v, u + matL, v + matW, b);
            }
    }
}

// The coat of f.a is part of several patterns: bricks leave their joints bare to it and stripes
// use it as their second colour. A kind with no case below keeps the plain coat. An early return
// would skip restoreState and leave this wall's clip in force for whatever is painted next.
void paintWallFinish (Canvas& c, const Plane& plane, float width, float v0, float v1, const Finish& f)
{
    c.g.saveState();
    c.g.reduceClipRegion (c.geo.quad (plane, 0, v0, width, v1));
    c.fillQuad (plane, 0, v0, width, v1, f.a);
    switch (f.kind)
    {
        case WallFinish::plaster:  blotches (c, plane, width, v0, v1, f.a, 40, 0.09f); break;
        case WallFinish::concrete:
            // The clouding goes first so that the joints and holes on top of it stay crisp.
            blotches (c, plane, width, v0, v1, f.a, 60, 0.12f);
            for (float u = 1.2f; u < width; u += 1.2f)
                c.fillQuad (plane, u - 0.006f, v0, u + 0.006f, v1, f.b.withAlpha (0.5f));
            for (float v = v0 + 0.6f; v < v1; v += 0.6f)
            {
                c.fillQuad (plane, 0, v - 0.005f, width, v + 0.005f, f.b.withAlpha (0.4f));
                // The holes fall 0.3 and 0.9 into each 1.2 panel, so each is 0.3 from the nearest
                // upright joint, and they sit halfway up the 0.6 course above v. The lowest course
                // gets none, since v starts at v0 + 0.6.
                for (float u = 0.3f; u < width; u += 0.6f)
                {
                    const auto p = plane.at (u, v + 0.3f);
                    const float s = c.geo.pixelsPerMetre (p.z) * 0.014f;
                    const auto q = c.geo.project (p);
                    c.g.setColour (f.b.withAlpha (0.7f));
                    c.g.fillEllipse (q.x - s, q.y - s, s * 2, s * 2);
                }
            }
            break;
        case WallFinish::brick:
            rowsOfBlocks (c, plane, width, v0, v1, 0.23f, 0.076f, 0.006f, true, f.a, 0.16f);
            // Blotches go over the finished bricks, so one patch tints many bricks and their
            // joints together.
            blotches (c, plane, width, v0, v1, f.a, 25, 0.12f);
            break;
        case WallFinish::boards:   strips (c, plane, width, v0, v1, 0.15f, 0.006f, f.a, f.b, 0.12f, true); break;
        case WallFinish::slats:    strips (c, plane, width, v0, v1, 0.055f, 0.014f, f.a, f.b, 0.08f, false); break;
        case WallFinish::logs:     logs (c, plane, width, v0, v1, f.a, f.b); break;
        case WallFinish::tiles:    tiles (c, plane, width, v0, v1, 0.15f, f.a, f.b, 0.05f, 0); break;
        // The same routine as plain tiles, but smaller and with a variation of 0.22 against 0.05,
        // so single tiles differ strongly.
        case WallFinish::zellige:  tiles (c, plane, width, v0, v1, 0.1f, f.a, f.b, 0.22f, 0); break;
        case WallFinish::azulejo:  tiles (c, plane, width, v0, v1, 0.15f, f.a, f.b, 0.04f, 1); break;
        case WallFinish::panels:   panels (c, plane, width, v0, v1, f.a, f.b); break;
        case WallFinish::stripes:
            for (float u = 0; u < width; u += 0.2f)
                c.fillQuad (plane, u, v0, u + 0.1f, v1, f.b);
            blotches (c, plane, width, v0, v1, f.a, 20, 0.06f);
            break;
        case WallFinish::shoji:    shoji (c, plane, width, v0, v1, f.a, f.b); break;
    }
    c.g.restoreState();
}

void paintFloor (Canvas& c, const RoomDescription& room)
{
    const auto& geo = c.geo;
    const auto plane = geo.floorPlane();
    const float width = geo.halfWidth * 2, length = geo.depth - geo.nearZ;
    c.g.saveState();
    c.g.reduceClipRegion (geo.quad (plane, 0, 0, width, length));
    c.fillQuad (plane, 0, 0, width, length, room.floorA);
    switch (room.floor)
    {
        case FloorFinish::planks:      floorPlanks (c, plane, width, length, room.floorA, room.floorB); break;
        case FloorFinish::parquet:     floorParquet (c, plane, width, length, room.floorA, room.floorB); break;
        case FloorFinish::checker:
            // Edges are whole numbers times 0.4 rather than a running sum, so rounding does not
            // build up and neighbouring squares share exactly the same edge. An even i + j takes
            // floorB, so square 0, 0 is floorB and the next one floorA.
            for (int i = 0; i * 0.4f < length; ++i)
                for (int j = 0; j * 0.4f < width; ++j)
                    c.fillQuad (plane, j * 0.4f, i * 0.4f, (j + 1) * 0.4f, (i + 1) * 0.4f,
                                c.vary ((i + j) % 2 ? room.floorA : room.floorB, 0.03f));
            break;
        case FloorFinish::terracotta:  tiles (c, plane, width, 0, length, 0.33f, room.floorA, room.floorB, 0.15f, 0); break;
        case FloorFinish::cementTiles: floorCementTiles (c, plane, width, length, room.floorA, room.floorB); break;
        case FloorFinish::concrete:
            blotches (c, plane, width, 0, length, room.floorA, 50, 0.12f);
            for (float u = 1.0f; u < width; u += 1.0f)
                c.fillQuad (plane, u - 0.004f, 0, u + 0.004f, length, room.floorB.withAlpha (0.6f));
            break;
        case FloorFinish::carpet:      blotches (c, plane, width, 0, length, room.floorA, 30, 0.07f); break;
        case FloorFinish::tatami:      floorTatami (c, plane, width, length, room.floorA, room.floorB); break;
    }
    // a gloss of the room's light on the far floor
    c.glow (geo.project ({ 0.0f, geo.floor, geo.depth * 0.85f }), 520.0f, room.ambient, 0.12f);
    // The gloss has to come before this restore, since the clip is what keeps its wide glow on the
    // floor.
    c.g.restoreState();
}

void paintCeiling (Canvas& c, const RoomDescription& room)
{
    const auto& geo = c.geo;
    const auto plane = geo.ceilingPlane();
    const float width = geo.halfWidth * 2, length = geo.sideLength();
    c.g.saveState();
    c.g.reduceClipRegion (geo.quad (plane, 0, 0, width, length));
    // The gradient begins half a metre in; the strip before that holds the dark end colour.
    juce::ColourGradient grad (room.ceiling.darker (0.5f), geo.project (plane.at (width / 2, 0.5f)),
                               room.ceiling, geo.project (plane.at (width / 2, length)), false);
    c.g.setGradientFill (grad);
    c.g.fillPath (geo.quad (plane, 0, 0, width, length));
    // Beams are 0.16 wide and repeat every 0.7: 0.4 to 0.56, then 1.1 to 1.26, and so on.
    if (room.beams)
        for (float v = 0.4f; v < length; v += 0.7f)
        {
            const auto beam = room.floorB.interpolatedWith (room.ceiling, 0.2f);
            c.fillQuad (plane, 0, v, width, v + 0.16f, c.vary (beam, 0.1f));
            // An upright plane along the strip's far edge: u crosses the room from the left wall
            // and v points down, so the 0.14 below is how far the beam hangs under the ceiling.
            const Plane side { { -geo.halfWidth, geo.ceiling, geo.nearZ + v + 0.16f }, { 1, 0, 0 }, { 0, -1, 0 } };
            c.fillQuad (side, 0, 0, width, 0.14f, beam.darker (0.45f));
        }
    c.g.restoreState();
}

void paintTable (Canvas& c, const RoomDescription& room)
{
    const auto& geo = c.geo;
    const auto plane = geo.tablePlane();
    // The table is a fixed 6 wide whatever the room, with its middle at u = 3. v is 0 at the back
    // edge and grows toward the viewer.
    const float width = 6.0f, length = geo.tableBack - geo.nearZ;
    const auto a = room.surfaceA, b = room.surfaceB;
    c.g.saveState();
    c.g.reduceClipRegion (geo.quad (plane, 0, 0, width, length));
    c.fillQuad (plane, 0, 0, width, length, a);

    // Each line is a random walk along u in 24 steps of 0.25, and wobble is the largest sideways
    // step. At 0.008 a line can stray by at most 0.192; the 0.0005 used for steel keeps it within
    // 0.012, almost straight.
    auto grainLines = [&] (int count, juce::Colour tone, float alpha, float wobble)
    {
        for (int i = 0; i < count; ++i)
        {
            const float v = c.between (0.0f, length);
            juce::Path line;
            line.startNewSubPath (c.at (plane, 0, v));
            float dv = 0;
            for (float u = 0.25f; u <= width; u += 0.25f)
            {
                dv += c.between (-wobble, wobble);
                // Only the plotted point is limited, not dv, so a line that reaches an edge
                // follows it until the walk turns back.
                line.lineTo (c.at (plane, u, juce::jlimit (0.0f, length, v + dv)));
            }
            c.g.setColour (tone.withAlpha (alpha * c.between (0.4f, 1.0f)));
            c.g.strokePath (line, juce::PathStrokeType (c.between (0.6f, 2.2f)));
        }
    };

    switch (room.surface)
    {
        case SurfaceFinish::wood:
        case SurfaceFinish::painted:
        {
            const float boardD = 0.19f;
            for (float v = 0; v < length; v += boardD)
                c.fillQuad (plane, 0, v, width, v + boardD, c.vary (a, 0.07f));
            grainLines (160, b, 0.35f, 0.008f);
            grainLines (60, a.brighter (0.3f), 0.2f, 0.008f);
            // Seams come after the grain because the grain lines wander across board edges.
            // Starting at boardD leaves the back edge without one.
            for (float v = boardD; v < length; v += boardD)
                c.fillQuad (plane, 0, v - 0.003f, width, v + 0.003f, b.darker (0.4f).withAlpha (0.7f));
            if (room.surface == SurfaceFinish::painted) // paint worn through where hands rest
                for (int i = 0; i < 18; ++i)
                {
                    // The point is already projected, so the radius below is in pixels and does
                    // not shrink with distance.
                    const auto p = c.at (plane, c.between (0.5f, 5.5f), c.between (0.0f, length));
                    c.glow (p, c.between (20, 70), b, 0.5f);
                }
            break;
        }
        case SurfaceFinish::marble:
            for (int i = 0; i < 30; ++i) // clouding in the stone under the veins
                c.glow (c.at (plane, c.between (1.5f, 4.5f), c.between (0.0f, length)), c.between (40.0f, 160.0f), b, 0.1f);
            for (int i = 0; i < 40; ++i)
            {
                juce::Path vein;
                float u = c.between (0, width), v = c.between (0, length);
                vein.startNewSubPath (c.at (plane, u, v));
                for (int k = 0; k < 24; ++k)
                {
                    // u only grows while v strays both ways, so every vein drifts to the same
                    // side. The 24 steps cover 0.48 to 2.88, and the clip cuts off what leaves the
                    // table.
                    u += c.between (0.02f, 0.12f);
                    v += c.between (-0.04f, 0.04f);
                    vein.lineTo (c.at (plane, u, v));
                }
                c.g.setColour (b.withAlpha (c.between (0.08f, 0.3f)));
                c.g.strokePath (vein, juce::PathStrokeType (c.between (0.5f, 1.6f), juce::PathStrokeType::curved));
            }
            break;
        case SurfaceFinish::lacquer:
        case SurfaceFinish::formica:
            grainLines (30, b, 0.08f, 0.004f);
            break;
        case SurfaceFinish::steel:
            // The brushed look comes from hundreds of overlapping lines, each with an alpha of at
            // most 0.08.
            grainLines (400, juce::Colours::white, 0.05f, 0.0005f);
            grainLines (300, b, 0.08f, 0.0005f);
            break;
        case SurfaceFinish::leather:
        {
            // b covers everything and a is laid inside it, so b remains as the border. The inset
            // runs from 1.75 to 4.25 and starts 0.09 from the back; at the near end it goes right
            // to length, with no border.
            c.fillQuad (plane, 0, 0, width, length, b);
            const float inset = 0.09f;
            c.fillQuad (plane, 1.75f, inset, width - 1.75f, length, a);
            c.g.setColour (a.brighter (0.4f).withAlpha (0.6f));
            c.g.strokePath (geo.quad (plane, 1.77f, inset + 0.02f, width - 1.77f, length), juce::PathStrokeType (1.4f, juce::PathStrokeType::mitered), {});
            break;
        }
        case SurfaceFinish::terrazzo:
            for (int i = 0; i < 1600; ++i)
            {
                const auto p = plane.at (c.between (1.5f, 4.5f), c.between (0, length));
                const auto q = geo.project (p);
                const float s = geo.pixelsPerMetre (p.z) * c.between (0.003f, 0.011f);
                // mostly stone-coloured chips, with a few of the accent colour
                const float pick = c.random.nextFloat();
                // One draw picks the colour, so the limits are running totals: 20 percent b, 40
                // percent darker a, 25 percent brighter a and the last 15 percent grey.
                c.g.setColour (pick < 0.2f ? b : pick < 0.6f ? a.darker (0.35f) : pick < 0.85f ? a.brighter (0.5f) : juce::Colour (0xff8a8078));
                c.g.fillEllipse (q.x - s, q.y - s * 0.55f, s * 2, s * 1.1f);
            }
            break;
    }
    // the surface catches the room's light along its far edge and darkens toward the viewer
    const auto farMid = c.at (plane, width / 2, 0), nearMid = c.at (plane, width / 2, length);
    const float gloss = room.surface == SurfaceFinish::lacquer || room.surface == SurfaceFinish::formica
                            || room.surface == SurfaceFinish::marble || room.surface == SurfaceFinish::steel ? 0.3f : 0.14f;
    // When the near edge projects below 1254 the gradient's end is pulled up to it, so the full
    // darkening arrives where the rectangle below ends. With the back edge at 700 the light has
    // faded out at 0.35 of the remaining 554, near 894.
    juce::ColourGradient sheen (room.ambient.withAlpha (gloss), farMid, juce::Colours::black.withAlpha (0.3f), nearMid.withY (juce::jmin (nearMid.y, 1254.0f)), false);
    sheen.addColour (0.35, room.ambient.withAlpha (0.0f));
    c.g.setGradientFill (sheen);
    c.g.fillRect (0.0f, farMid.y, 1254.0f, 1254.0f - farMid.y);
    c.g.restoreState();

    // the rounded back edge catches a highlight
    c.g.setColour (a.brighter (0.6f).withAlpha (0.55f));
    // Both lines are drawn after the restore because they reach above the back edge, where the
    // table's clip would cut them. The light one runs from 1 pixel above the edge to 1.5 below,
    // and the dark one sits directly on top of it.
    c.g.fillRect (0.0f, farMid.y - 1.0f, 1254.0f, 2.5f);
    c.g.setColour (juce::Colours::black.withAlpha (0.35f));
    c.g.fillRect (0.0f, farMid.y - 3.0f, 1254.0f, 2.0f);
}
} // namespace pellux::roomart
