#pragma once

#include <juce_graphics/juce_graphics.h>

namespace pellux::roomart
{
struct Vec3
{
    float x = 0, y = 0, z = 0;
    Vec3 operator+ (Vec3 o) const { return { x + o.x, y + o.y, z + o.z }; }
    Vec3 operator* (float k) const { return { x * k, y * k, z * k }; }
};

// A plane in the room: point (u, v) = origin + u * across + v * up, in metres.
struct Plane
{
    Vec3 origin, across, up;
    Vec3 at (float u, float v) const { return origin + across * u + up * v; }
};

// The camera and the box of the room, in metres; the eye is at the origin looking down +z.
// The numbers put the back wall behind the device, the side walls in the bands left and
// right of it and the table top under its foot.
struct RoomGeometry
{
    static constexpr int size = 1254;
    float cx = 627.0f, cy = 540.0f, focal = 700.0f;
    float halfWidth = 1.6f, ceiling = 1.9f, floor = -1.3f, depth = 3.4f, nearZ = 0.35f;
    float tableTop = -0.6f, tableBack = 1.05f;

    juce::Point<float> project (Vec3 p) const { return { cx + focal * p.x / p.z, cy - focal * p.y / p.z }; }
    float pixelsPerMetre (float z) const { return focal / z; }

    Plane backWall() const  { return { { -halfWidth, floor, depth }, { 1, 0, 0 }, { 0, 1, 0 } }; }
    Plane leftWall() const  { return { { -halfWidth, floor, nearZ }, { 0, 0, 1 }, { 0, 1, 0 } }; }
    Plane rightWall() const { return { { halfWidth, floor, depth }, { 0, 0, -1 }, { 0, 1, 0 } }; }
    Plane floorPlane() const { return { { -halfWidth, floor, depth }, { 1, 0, 0 }, { 0, 0, -1 } }; }
    Plane ceilingPlane() const { return { { -halfWidth, ceiling, nearZ }, { 1, 0, 0 }, { 0, 0, 1 } }; }
    Plane tablePlane() const { return { { -3.0f, tableTop, tableBack }, { 1, 0, 0 }, { 0, 0, -1 } }; }

    float wallHeight() const { return ceiling - floor; }
    float sideLength() const { return depth - nearZ; }

    juce::Path quad (Vec3 a, Vec3 b, Vec3 c, Vec3 d) const
    {
        juce::Path p;
        p.startNewSubPath (project (a));
        p.lineTo (project (b));
        p.lineTo (project (c));
        p.lineTo (project (d));
        p.closeSubPath();
        return p;
    }

    juce::Path quad (const Plane& pl, float u0, float v0, float u1, float v1) const
    {
        return quad (pl.at (u0, v0), pl.at (u1, v0), pl.at (u1, v1), pl.at (u0, v1));
    }
};
} // namespace pellux::roomart
