#pragma once

#include <juce_graphics/juce_graphics.h>
#include <vector>

namespace pellux::roomart
{
// One room, described as data: the painter turns it into a picture.
enum class WallFinish { plaster, concrete, brick, boards, slats, logs, tiles, zellige, azulejo, panels, stripes, shoji };
enum class FloorFinish { planks, parquet, checker, terracotta, cementTiles, concrete, carpet, tatami };
enum class SurfaceFinish { wood, marble, lacquer, formica, steel, leather, terrazzo, painted };
enum class ViewKind { none, tropical, sea, harbour, cityDay, cityNight, rooftops, snowForest, desert, mountain, courtyard, birches };
enum class FrameKind { plain, arched, shutters, blinds, lattice, capiz, frosted, french, industrial };

// Where a prop goes follows from its kind: floor things stand at (x, z); wall things hang
// centred at (x, y, z) on the wall that point lies on (a side wall when |x| reaches it);
// ceiling things hang at (x, z) down to height y; table things sit at (x, z) on the table.
enum class PropKind
{
    plant, palm, cactus, guitar, amp, speakers, floorLamp, sofa, records, stool, bookshelf, fireplace, // floor
    frame, poster, neon, mirror, radiator, shelf, door, niche,                                       // wall
    rug,                                                                                             // floor, flat
    fan, pendant, lantern, stringLights,                                                             // ceiling
    mug, books, vase, candle, teaGlass, cassette, bonsai, fruit, tableLamp, sleeve, smallPlant       // table
};

constexpr bool standsOnTable (PropKind k) { return k >= PropKind::mug; }
constexpr bool hangsOnWall (PropKind k) { return k >= PropKind::frame && k <= PropKind::niche; }
constexpr bool hangsFromCeiling (PropKind k) { return k >= PropKind::fan && k <= PropKind::stringLights; }

struct Prop
{
    PropKind kind;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    juce::Colour colour { 0xff808080 }, accent { 0xffd0d0d0 };
    float size = 1.0f;
    int variant = 0;
};

struct Finish
{
    WallFinish kind = WallFinish::plaster;
    juce::Colour a { 0xffd8d0c0 }, b { 0xffa09888 };
};

struct WindowDescription
{
    FrameKind frame = FrameKind::plain;
    ViewKind view = ViewKind::none;
    juce::Colour skyTop { 0xff6fa8dc }, skyLow { 0xffd8e8f0 }, far { 0xff7890a0 }, near { 0xff3c6b3a };
    juce::Colour frameColour { 0xfff0ece4 }, shutter { 0xff3f6f5a };
    float z0 = 2.15f, z1 = 3.05f, y0 = -0.45f, y1 = 1.45f; // on the left wall, metres
    int cols = 2, rows = 3;
    bool night = false, sun = true, rain = false, snow = false;
    juce::Colour light { 0xfffff1d0 }; // colour of the light it lets in
    float lightStrength = 0.3f;
};

struct RoomDescription
{
    juce::String file, label;
    juce::uint32 seed = 1;
    bool mirrored = false;

    Finish wall, dado;
    float dadoHeight = 0.0f;         // metres above the floor; 0 = no lower band
    FloorFinish floor = FloorFinish::planks;
    juce::Colour floorA { 0xff8a5a36 }, floorB { 0xff5a3820 };
    juce::Colour ceiling { 0xffe8e2d8 }, trim { 0xfff2eee6 };
    bool beams = false;

    WindowDescription window;

    SurfaceFinish surface = SurfaceFinish::wood;
    juce::Colour surfaceA { 0xff7a4a2a }, surfaceB { 0xff4a2a16 };

    juce::Colour ambient { 0xfffff4e0 }; // tint of the room light
    float brightness = 1.0f;             // overall exposure
    juce::Colour lamp { 0xffffc070 };    // colour of the lamps' glow

    std::vector<Prop> props;
};
} // namespace pellux::roomart
