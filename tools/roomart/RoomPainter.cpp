/*
 * Paints a finished room picture from its description in passes. The shell, the window and the
 * props off the table go into a back image that is blurred; the table and its props are painted
 * sharp over it. Lighting comes after that: streaks on a glossy top, the multiply over the whole
 * picture, then vignette and grain. Painting uses unmirrored room coordinates and a transform
 * flips them, so light positions have to be flipped separately.
 */
#include "RoomPainter.h"
#include "ImageFilters.h"
#include "Props.h"
#include "RoomLighting.h"
#include "Surfaces.h"
#include "Window.h"

#include <algorithm>

namespace pellux::roomart
{
namespace
{
    enum class Layer { wall, floorFlat, standing, ceiling, table };

    // Relies on the order of PropKind, so a new kind must be placed inside its group in the enum.
    // The rug lies between the wall and ceiling ranges and would count as standing without its own
    // test.
    Layer layerOf (PropKind k)
    {
        if (hangsOnWall (k))
            return Layer::wall;
        if (hangsFromCeiling (k))
            return Layer::ceiling;
        if (k == PropKind::rug)
            return Layer::floorFlat;
        return standsOnTable (k) ? Layer::table : Layer::standing;
    }

    void paintProps (Canvas& c, const RoomDescription& room, Layer layer)
    {
        // Pointers into room.props, so sorting leaves the description untouched. Props with equal
        // z keep their listed order, the later one on top.
        std::vector<const Prop*> chosen;
        for (auto& p : room.props)
            if (layerOf (p.kind) == layer)
                chosen.push_back (&p);
        // far things first, so nearer ones cover them
        std::stable_sort (chosen.begin(), chosen.end(), [] (const Prop* a, const Prop* b) { return a->z > b->z; });
        for (auto* p : chosen)
            paintProp (c, room, *p);
    }

    // Shade gathers where planes meet: along the floor, in the corners and under the ceiling.
    void paintOcclusion (Canvas& c, const RoomDescription& room)
    {
        const auto& geo = c.geo;
        // Shades a strip from the edge a-b as far as the vector inward, in metres, fading to clear
        // along the line from the edge's middle. By day the back wall foot starts at alpha 0.4 and
        // is gone 0.35 m up.
        auto edgeShade = [&] (Vec3 a, Vec3 b, Vec3 inward, float alpha)
        {
            const auto mid = (a + b) * 0.5f;
            const auto pa = geo.project (mid), pi = geo.project (mid + inward);
            juce::ColourGradient grad (juce::Colours::black.withAlpha (alpha), pa, juce::Colours::transparentBlack, pi, false);
            c.g.setGradientFill (grad);
            c.g.fillPath (geo.quad (a, b, b + inward, a + inward));
        };
        const float W = geo.halfWidth, F = geo.floor, C = geo.ceiling, D = geo.depth, N = geo.nearZ;
        const float k = room.window.night ? 0.55f : 0.4f;
        edgeShade ({ -W, F, D }, { W, F, D }, { 0, 0.35f, 0 }, k);          // back wall foot
        edgeShade ({ -W, F, N }, { -W, F, D }, { 0, 0.3f, 0 }, k);          // left wall foot
        edgeShade ({ W, F, N }, { W, F, D }, { 0, 0.3f, 0 }, k);            // right wall foot
        edgeShade ({ -W, F, D }, { W, F, D }, { 0, 0, -0.5f }, k * 0.8f);   // floor along the back
        edgeShade ({ -W, F, D }, { -W, C, D }, { 0.35f, 0, 0 }, k * 0.8f);  // back corners
        edgeShade ({ W, F, D }, { W, C, D }, { -0.35f, 0, 0 }, k * 0.8f);
        edgeShade ({ -W, F, D }, { -W, C, D }, { 0, 0, -0.4f }, k * 0.7f);
        edgeShade ({ W, F, D }, { W, C, D }, { 0, 0, -0.4f }, k * 0.7f);
        edgeShade ({ -W, C, D }, { W, C, D }, { 0, -0.3f, 0 }, k * 0.6f);   // under the ceiling
    }

    void paintShell (Canvas& c, const RoomDescription& room)
    {
        const auto& geo = c.geo;
        const float H = geo.wallHeight();
        paintCeiling (c, room);
        struct Wall { Plane plane; float width; float shade; };
        // On each wall u runs left to right as the viewer sees it: the left wall starts at its
        // near end, the right wall at the back.
        for (const Wall& w : { Wall { geo.backWall(), geo.halfWidth * 2, 0.0f },
                               Wall { geo.leftWall(), geo.sideLength(), 0.22f },
                               Wall { geo.rightWall(), geo.sideLength(), 0.1f } })
        {
            // With 0 the main finish reaches the floor and no rail is drawn. A split of 0.9 puts
            // the rail from 0.885 to 0.925, with a dark line along its lower edge.
            const float split = room.dadoHeight;
            paintWallFinish (c, w.plane, w.width, split, H, room.wall);
            if (split > 0)
            {
                paintWallFinish (c, w.plane, w.width, 0, split, room.dado);
                c.fillQuad (w.plane, 0, split - 0.015f, w.width, split + 0.025f, room.trim);
                c.fillQuad (w.plane, 0, split - 0.02f, w.width, split - 0.012f, room.trim.darker (0.5f));
            }
            c.fillQuad (w.plane, 0, 0, w.width, 0.11f, room.trim.darker (0.1f));     // skirting
            c.fillQuad (w.plane, 0, 0.11f, w.width, 0.12f, room.trim.brighter (0.3f));
            c.fillQuad (w.plane, 0, H - 0.06f, w.width, H, room.trim);               // cornice
            if (w.shade > 0)
                c.fillQuad (w.plane, 0, 0, w.width, H, juce::Colours::black.withAlpha (w.shade));
        }
        paintFloor (c, room);
    }

    // A glossy top mirrors the room's lights as soft streaks running toward the viewer.
    void paintReflections (juce::Image& out, const RoomDescription& room, const RoomGeometry& geo, const std::vector<Light>& lights)
    {
        const bool glossy = room.surface == SurfaceFinish::lacquer || room.surface == SurfaceFinish::formica
                         || room.surface == SurfaceFinish::marble || room.surface == SurfaceFinish::steel;
        if (! glossy)
            return;
        juce::Graphics g (out);
        // Row of the table's back edge: 540 + 700 * 0.6 / 1.05 = 940. Lights level with it or
        // lower in the picture, such as the key at y 1100, leave no streak.
        const float edge = geo.project ({ 0, geo.tableTop, geo.tableBack }).y;
        for (const auto& l : lights)
        {
            if (l.at.y >= edge)
                continue;
            const float width = juce::jlimit (20.0f, 90.0f, l.radius * 0.15f);
            juce::ColourGradient streak (l.colour.withAlpha (0.22f * l.strength), l.at.x, edge, l.colour.withAlpha (0.0f), l.at.x, (float) RoomGeometry::size, false);
            g.setGradientFill (streak);
            g.fillEllipse (l.at.x - width / 2, edge - 10, width, (RoomGeometry::size - edge) * 1.6f);
        }
    }
}

juce::Image paintRoom (const RoomDescription& room)
{
    const RoomGeometry geo;
    const int size = RoomGeometry::size;
    // One generator, seeded by the room, is handed to both canvases and the grain, so repeat runs
    // match.
    juce::Random random ((juce::int64) room.seed);
    const auto mirror = room.mirrored ? juce::AffineTransform::scale (-1.0f, 1.0f).translated ((float) size, 0.0f)
                                      : juce::AffineTransform();

    juce::Image back (juce::Image::ARGB, size, size, true, juce::SoftwareImageType());
    {
        juce::Graphics g (back);
        g.addTransform (mirror);
        Canvas c { g, geo, random };
        paintShell (c, room);
        paintWindow (c, room);
        paintProps (c, room, Layer::wall);
        paintProps (c, room, Layer::floorFlat);
        // Window light and occlusion go over the walls, wall props and rug; the furniture is
        // painted after them and stays clear of both.
        paintWindowLight (c, room);
        paintOcclusion (c, room);
        paintProps (c, room, Layer::standing);
        paintProps (c, room, Layer::ceiling);
    }
    // what stands behind the device is a little out of focus, as in a photograph of it
    blurImage (back, 2);

    juce::Image out (juce::Image::RGB, size, size, true, juce::SoftwareImageType());
    {
        juce::Graphics g (out);
        // The back image is already mirrored, so it is drawn before the transform is added; the
        // other way round, a mirrored room would have it flipped back.
        g.drawImageAt (back, 0, 0);
        g.addTransform (mirror);
        Canvas c { g, geo, random };
        paintTable (c, room);
        paintProps (c, room, Layer::table);
    }

    auto lights = roomLights (room, geo);
    for (auto& l : lights)
        l.at = l.at.transformedBy (mirror);
    // No transform is active on the image here, so both calls need the flipped positions. The
    // streaks go first and are then lit along with the table.
    paintReflections (out, room, geo, lights);
    applyLighting (out, lights, room.ambient, room.brightness);

    {
        juce::Graphics g (out);
        const juce::Point<float> centre (size * 0.5f, size * 0.46f);
        juce::ColourGradient vignette (juce::Colours::transparentBlack, centre, juce::Colours::black.withAlpha (0.55f), { 0.0f, 0.0f }, true);
        // Keeps the picture clear for 55% of the way from the centre to the top left corner, about
        // 469 of 852 pixels; without this stop the dimming would begin at the centre.
        vignette.addColour (0.55, juce::Colours::transparentBlack);
        g.setGradientFill (vignette);
        g.fillAll();
    }
    // Added last, so neither the lights nor the vignette scale the grain.
    addGrain (out, random, 14.0f);
    return out;
}
} // namespace pellux::roomart
