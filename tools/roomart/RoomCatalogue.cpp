/*
 * Builds the fixed set of rooms as plain data: finishes, colours, window, lighting and props, with
 * nothing drawn here. roomCatalogue starts each room with room(), fills it through small setters
 * that write one group of fields each, lists its props through four placing helpers and appends a
 * copy to the result. A field that neither a setter nor a direct assignment touches keeps the
 * value RoomDescription starts with. The two name functions turn a room's file key into its
 * picture's file name and identifier, so the key ties a room to its picture.
 */
#include "RoomCatalogue.h"

namespace pellux::roomart
{
namespace
{
    using K = PropKind;
    using juce::Colour;

    // Colours are written 0xAARRGGBB, and those in the catalogue start with ff for fully opaque;
    // leaving these two digits out would make a colour transparent. The y is fixed at 0.0, so x
    // and z alone place a floor prop. In this catalogue x stays within 1.35 of the middle and z
    // runs from 1.6 to 3.1, beyond the table things at about 0.9.
    Prop onFloor (K k, float x, float z, juce::uint32 colour, juce::uint32 accent, float size = 1.0f, int variant = 0)
    {
        return { k, x, 0.0f, z, Colour (colour), Colour (accent), size, variant };
    }
    // wallPoint in Props.h settles which wall is meant. Once x reaches the room's half width, the
    // point snaps to that side wall and keeps z; otherwise it lies on the back wall and z is
    // replaced by the room's depth. So entries at 1.6 or -1.6 carry a real z, while the others
    // pass 0.0. The y is not counted from the floor: radiators have a y of -0.85.
    Prop onWall (K k, float x, float y, float z, juce::uint32 colour, juce::uint32 accent, float size = 1.0f, int variant = 0)
    {
        return { k, x, y, z, Colour (colour), Colour (accent), size, variant };
    }
    // hangTo lands in the prop's y, so it is a height in the room and not a length of cord: 0.9
    // hangs lower than 1.25. The catalogue stays between 0.9 and 1.6. There is no variant
    // parameter here, and the prop gets variant 0.
    Prop fromCeiling (K k, float x, float hangTo, float z, juce::uint32 colour, juce::uint32 accent, float size = 1.0f)
    {
        return { k, x, hangTo, z, Colour (colour), Colour (accent), size, 0 };
    }
    // Table things stand in the bands left and right of the device.
    Prop onTable (K k, bool right, juce::uint32 colour, juce::uint32 accent, float size = 1.0f, float z = 0.9f)
    {
        // With just two places, x 0.56 and -0.56, a second thing on the same side would stand on
        // the first unless its z differed, and each room lists one thing per side. size comes
        // before z in the parameters, so a call that moves a thing back must spell out its size
        // too, as in 0.8f, 0.93f.
        return { k, right ? 0.56f : -0.56f, 0.0f, z, Colour (colour), Colour (accent), size, 0 };
    }

    // The file key must be unique: Main.cpp compares it with the names on the command line, and
    // the picture's names are derived from it, so a changed key means a differently named picture.
    // The label is separate text and can name another place, as "krakow" and POLAND do. Seeds run
    // from 101 to 133 without a repeat, which leaves 134 for the next room.
    RoomDescription room (const char* file, const juce::String& label, juce::uint32 seed)
    {
        RoomDescription r;
        r.file = file;
        r.label = label;
        r.seed = seed;
        return r;
    }

    // Replaces the whole finish, so a second call on the same room leaves nothing of the first.
    // The colours go in by position, a before b.
    void walls (RoomDescription& r, WallFinish kind, juce::uint32 a, juce::uint32 b) { r.wall = { kind, Colour (a), Colour (b) }; }
    // Height and finish are set together. A room that skips this call keeps the dadoHeight
    // RoomDescription starts with. Heights in the catalogue run from 0.5, as in Tokyo, to 1.1, as
    // in Lisbon.
    void dado (RoomDescription& r, float height, WallFinish kind, juce::uint32 a, juce::uint32 b) { r.dadoHeight = height; r.dado = { kind, Colour (a), Colour (b) }; }
    void floorOf (RoomDescription& r, FloorFinish kind, juce::uint32 a, juce::uint32 b) { r.floor = kind; r.floorA = Colour (a); r.floorB = Colour (b); }
    void tableOf (RoomDescription& r, SurfaceFinish kind, juce::uint32 a, juce::uint32 b) { r.surface = kind; r.surfaceA = Colour (a); r.surfaceB = Colour (b); }
    // brightness is stored as given, with no clamp. The rooms range from 0.3 for the Chicago bar
    // to 0.68 for Kingston and Mexico City, so a value far outside that would make a new room
    // stand out from the rest.
    void lightOf (RoomDescription& r, juce::uint32 ambient, float brightness, juce::uint32 lamp) { r.ambient = Colour (ambient); r.brightness = brightness; r.lamp = Colour (lamp); }
    // Five colours of the same type follow each other, so a swapped pair still compiles; the order
    // is upper sky, lower sky, far, near, frame. Size, grid, shutter colour and the weather flags
    // are not touched, which is why rooms set them directly on r.window, before or after this
    // call, without either step undoing the other.
    void view (RoomDescription& r, FrameKind frame, ViewKind kind, juce::uint32 skyTop, juce::uint32 skyLow, juce::uint32 far, juce::uint32 near, juce::uint32 frameColour)
    {
        auto& w = r.window;
        w.frame = frame; w.view = kind;
        w.skyTop = Colour (skyTop); w.skyLow = Colour (skyLow); w.far = Colour (far); w.near = Colour (near);
        w.frameColour = Colour (frameColour);
    }
    // Writes window.light, just as sunlight does, so the later of the two calls would decide the
    // colour, while night would stay true. Rooms with a view call one or the other. lightStrength
    // is not changed here and keeps its starting value in the night rooms.
    void night (RoomDescription& r, juce::uint32 glow) { r.window.night = true; r.window.light = Colour (glow); }
    // Strengths run from 0.12 for rainy London to 0.42 for Mexico City and Cape Verde. window.sun
    // is a separate flag that this call does not touch: Paris turns it off and still has a light
    // colour with a strength of 0.18.
    void sunlight (RoomDescription& r, juce::uint32 colour, float strength) { r.window.light = Colour (colour); r.window.lightStrength = strength; }

    // Made from its code point, so the apostrophe in two of the labels does not depend on how the
    // source file is encoded. The string is built at program start, so roomCatalogue must not be
    // called from a static initialiser in another file, where it might not exist yet.
    const juce::String rsquo = juce::String::charToString ((juce::juce_wchar) 0x2019);
}

// The key "new-york" gives room-new-york.jpg, the name under which Main.cpp saves the picture.
juce::String pictureFileName (const RoomDescription& r) { return "room-" + r.file + ".jpg"; }
// An identifier cannot hold hyphens, so "new-york" gives roomnewyork_jpg. Two keys that differ in
// hyphens alone, say "new-york" and "newyork", would have different file names but the same
// identifier.
juce::String pictureIdentifier (const RoomDescription& r) { return "room" + r.file.removeCharacters ("-") + "_jpg"; }

// Each call builds the vector afresh and hands it to the caller, so changes to the returned rooms
// do not show up in the next call. Main.cpp paints the rooms in the order of the blocks below.
// Each block has its own r, so nothing carries over from one room to the next; a block without its
// push_back would lose its room silently.
std::vector<RoomDescription> roomCatalogue()
{
    std::vector<RoomDescription> rooms;

    { // a colonial house on the isthmus: shutters open on the jungle
        auto r = room ("panama-v5", "PANAMA", 101);
        walls (r, WallFinish::plaster, 0xff9fcdbf, 0xff6f9d8f);
        dado (r, 0.9f, WallFinish::boards, 0xffe9e1cf, 0xffb8ad96);
        floorOf (r, FloorFinish::terracotta, 0xffb8643c, 0xff8a6a52);
        r.ceiling = Colour (0xffe9e4d8); r.trim = Colour (0xfff4efe2);
        view (r, FrameKind::shutters, ViewKind::tropical, 0xff5aa0d8, 0xffe8f2e8, 0xff4e5c38, 0xff3f7a34, 0xfff2eee2);
        r.window.shutter = Colour (0xff2f7a62); r.window.rows = 3;
        sunlight (r, 0xfffff0c8, 0.3f);
        tableOf (r, SurfaceFinish::wood, 0xff8a5630, 0xff4e2c16);
        lightOf (r, 0xfffff2e0, 0.62f, 0xffffc880);
        // The door and the frame show both uses of onWall. The door, at x 1.6, is meant for the
        // side wall and needs its z of 2.45 to find its place there. The frame, at x 1.05, belongs
        // on the back wall, where wallPoint puts the room's depth in place of the 0.0.
        r.props = { fromCeiling (K::fan, -0.9f, 1.5f, 2.6f, 0xff6a4a2e, 0xffd8d0c0),
                    onWall (K::door, 1.6f, 0.0f, 2.45f, 0xff2f7a62, 0xffa8d8e0, 1.0f, 1),
                    onWall (K::frame, 1.05f, 0.75f, 0.0f, 0xffd0703a, 0xff8a6a40, 0.7f, 1),
                    onFloor (K::palm, -1.25f, 1.65f, 0xff3d7a38, 0xffc8a078, 0.9f),
                    onTable (K::fruit, false, 0xfff0b020, 0xff6a4a2e),
                    onTable (K::mug, true, 0xffe8e0d0, 0xff000000) };
        rooms.push_back (r);
    }
    { // a wood-panelled recording room in the late sixties
        // This room calls neither view, night nor sunlight, so its window stays as RoomDescription
        // makes it. The label is joined at run time because rsquo is a juce::String and not part
        // of the literal.
        auto r = room ("muscle-shoals-68", "MUSCLE SHOALS " + rsquo + "68", 102);
        walls (r, WallFinish::boards, 0xff7a4a26, 0xff2e1a0c);
        floorOf (r, FloorFinish::carpet, 0xff8a5224, 0xff5a3014);
        r.ceiling = Colour (0xffcfc4ae); r.trim = Colour (0xff4a2c16);
        tableOf (r, SurfaceFinish::wood, 0xff5e3a1e, 0xff2e1a0c);
        lightOf (r, 0xffffd8a0, 0.42f, 0xffffb060);
        // The two guitars have nearly the same x, 1.35 and 1.3, and are kept apart by z: 2.95
        // against 2.35, a gap of 0.6. Their variants, 0 and 1, differ as well.
        r.props = { onFloor (K::amp, -1.25f, 2.45f, 0xff1e1a16, 0xff9a8a6a, 1.1f),
                    onFloor (K::guitar, 1.35f, 2.95f, 0xffc86a1e, 0xff3a2210, 1.0f, 0),
                    onFloor (K::guitar, 1.3f, 2.35f, 0xffa01e1a, 0xff2a1a10, 1.0f, 1),
                    onFloor (K::floorLamp, -1.35f, 2.7f, 0xfff0d8a8, 0xff2a2218),
                    onWall (K::poster, -1.6f, 0.9f, 2.3f, 0xffd88a30, 0xff5a3014, 0.9f, 2),
                    onWall (K::frame, 1.6f, 0.8f, 2.1f, 0xff3a6a8a, 0xffc8a060, 0.8f, 0),
                    onTable (K::cassette, false, 0xff2a2a2a, 0xfff0e0c0),
                    onTable (K::mug, true, 0xffd8c8a0, 0xff000000) };
        rooms.push_back (r);
    }
    { // a painted board house with a yard and a sound system
        auto r = room ("kingston-yard", "KINGSTON", 103);
        r.mirrored = true;
        walls (r, WallFinish::boards, 0xffe8c23a, 0xff8a6a1a);
        // Walls and dado both use boards, so the step from yellow to green at 0.8 is what sets
        // them apart; giving both the same colours would all but hide the dado.
        dado (r, 0.8f, WallFinish::boards, 0xff2f8a4a, 0xff1a4a2a);
        floorOf (r, FloorFinish::concrete, 0xff9a9288, 0xff6a645c);
        r.ceiling = Colour (0xffe0d8c0); r.trim = Colour (0xffd83a2a);
        view (r, FrameKind::shutters, ViewKind::tropical, 0xff3a98e0, 0xfff0f0d8, 0xff4a5a30, 0xff2e8a30, 0xffd83a2a);
        r.window.shutter = Colour (0xff2f8a4a); r.window.rows = 2; r.window.cols = 2;
        sunlight (r, 0xfffff2c0, 0.35f);
        tableOf (r, SurfaceFinish::painted, 0xff3a7a9a, 0xff8a6a4a);
        lightOf (r, 0xfffff0d8, 0.68f, 0xffffd080);
        // The sleeve stands at z 0.92, slightly behind the plant at the default 0.9. The other
        // sleeves in the catalogue are also at size 0.8 and pushed back to 0.93.
        r.props = { onFloor (K::speakers, 1.3f, 2.4f, 0xff1a1a1a, 0xff3a3a3a, 1.0f),
                    onWall (K::shelf, -1.0f, 0.45f, 0.0f, 0xffd83a2a, 0xfff0c020, 0.9f, 1),
                    onWall (K::poster, 1.6f, 1.0f, 2.0f, 0xffe02a20, 0xfff0c020, 0.9f, 2),
                    onFloor (K::stool, -1.2f, 1.9f, 0xff2f8a4a, 0xff1a1a1a),
                    onTable (K::sleeve, false, 0xff2a8a3a, 0xfff0d020, 0.8f, 0.92f),
                    onTable (K::smallPlant, true, 0xff3a8a30, 0xffb86a3a) };
        rooms.push_back (r);
    }
    { // a dark apartment at night, rain and neon
        auto r = room ("neon-apartment", "NEON NOIR", 104);
        walls (r, WallFinish::concrete, 0xff3c4254, 0xff20232c);
        floorOf (r, FloorFinish::planks, 0xff2a2420, 0xff100c0a);
        r.ceiling = Colour (0xff1a1c22); r.trim = Colour (0xff1a1c22);
        // Far and near get one colour, 0xff161a34. The five cityNight rooms all do this, each with
        // its own colour, so a change to one value has to be made to the other as well to keep the
        // pair equal.
        view (r, FrameKind::plain, ViewKind::cityNight, 0xff0a0e1e, 0xff4a2a6a, 0xff161a34, 0xff161a34, 0xff2a2c34);
        night (r, 0xffc060ff); r.window.rain = true; r.window.cols = 2; r.window.rows = 3;
        tableOf (r, SurfaceFinish::lacquer, 0xff20242e, 0xff3a4058);
        lightOf (r, 0xff8a98cc, 0.4f, 0xffff50b0);
        // Two of the three wall props share the back wall: the neon at x 0.2 and the poster at
        // -1.05, which puts their centres 1.25 apart. The pink neon at x 1.6 goes to the side
        // wall, so its height of 1.0 does not compete with them.
        r.props = { onWall (K::neon, 1.6f, 1.0f, 2.45f, 0xffff2aa0, 0xff000000, 1.1f, 0),
                    onWall (K::neon, 0.2f, 1.2f, 0.0f, 0xff20e0ff, 0xff000000, 1.3f, 1),
                    onWall (K::poster, -1.05f, 0.75f, 0.0f, 0xff20c0e0, 0xff2a2a3a, 0.8f, 2),
                    onFloor (K::sofa, 0.0f, 1.85f, 0xff3a2a5a, 0xffff2aa0, 0.82f),
                    onFloor (K::floorLamp, -1.2f, 1.6f, 0xffe8d0ff, 0xff303040),
                    onFloor (K::plant, -1.3f, 3.1f, 0xff2a5a44, 0xff303030, 0.9f),
                    onTable (K::teaGlass, false, 0xffa01830, 0xff202020, 1.2f),
                    onTable (K::cassette, true, 0xff101010, 0xffff2aa0) };
        rooms.push_back (r);
    }
    { // faded colonial plaster, an arched window over the old town
        auto r = room ("havana", "HAVANA", 105);
        r.mirrored = true;
        walls (r, WallFinish::plaster, 0xffe6a88e, 0xffa8705a);
        floorOf (r, FloorFinish::cementTiles, 0xffe4dccc, 0xff3a6a8a);
        r.ceiling = Colour (0xffeee4d4); r.trim = Colour (0xffeee4d4);
        view (r, FrameKind::arched, ViewKind::courtyard, 0xff4a9ae0, 0xffe0eef4, 0xffe8c890, 0xff4a8a3a, 0xff3a7a8a);
        // Of the window's four edges this moves the top one alone. y0, z0 and z1 keep their
        // starting values, so a change to those defaults would also change the shape of this
        // window.
        r.window.shutter = Colour (0xff4ab0b0); r.window.cols = 2; r.window.rows = 4; r.window.y1 = 1.6f;
        sunlight (r, 0xfffff0c0, 0.32f);
        tableOf (r, SurfaceFinish::marble, 0xffe8e0d4, 0xff8a7a6a);
        lightOf (r, 0xfffff0dc, 0.6f, 0xffffc070);
        // The fan has the same place as in Panama and Cartagena: x -0.9, height 1.5, z 2.6. Only
        // its colours differ between the three rooms.
        r.props = { fromCeiling (K::fan, -0.9f, 1.5f, 2.6f, 0xff4a2e1a, 0xffe8e0d0),
                    onWall (K::door, 1.6f, 0.0f, 2.45f, 0xff4ab0b0, 0xffe8f0f0, 1.0f, 1),
                    onWall (K::mirror, -1.0f, 0.8f, 0.0f, 0xff6a5a4a, 0xffc8a050, 0.8f),
                    onFloor (K::plant, -1.25f, 1.6f, 0xff3e7a3a, 0xffc87a4a, 1.0f, 1),
                    onTable (K::vase, false, 0xff3a7a8a, 0xffe84a6a),
                    onTable (K::books, true, 0xff8a2a1e, 0xff000000, 0.9f) };
        rooms.push_back (r);
    }
    { // paper screens, tatami, a low lacquered table
        auto r = room ("tokyo", "TOKYO", 106);
        walls (r, WallFinish::shoji, 0xfff0e4c4, 0xff4a3220);
        dado (r, 0.5f, WallFinish::boards, 0xff6a4a2a, 0xff3a2414);
        floorOf (r, FloorFinish::tatami, 0xffb8ae74, 0xff2a3a2a);
        r.ceiling = Colour (0xff8a6a48); r.trim = Colour (0xff4a3220); r.beams = true;
        view (r, FrameKind::plain, ViewKind::cityNight, 0xff0c1424, 0xff2a3a5a, 0xff141a2a, 0xff141a2a, 0xff3a2818);
        // night gives the window its blue glow and no strength, as sunlight is not called. The
        // grid is set directly because night and view both leave it alone.
        night (r, 0xff8ab0ff); r.window.cols = 3; r.window.rows = 4;
        tableOf (r, SurfaceFinish::lacquer, 0xff2a0e0a, 0xff6a2a1a);
        lightOf (r, 0xffffe6c0, 0.5f, 0xffffc070);
        // The shelf is centred at y 0.2, lower than the shelves of the other rooms, which lie
        // between 0.3 and 0.55. That leaves 0.7 up to the lantern's height of 0.9 on the same side
        // of the room.
        r.props = { fromCeiling (K::lantern, 1.15f, 0.9f, 2.3f, 0xfff0d8a0, 0xfff4ead4, 1.3f),
                    onWall (K::shelf, 1.0f, 0.2f, 0.0f, 0xff3a2414, 0xff6a8a9a, 0.8f),
                    onTable (K::bonsai, false, 0xff3a6a2a, 0xff4a4a50, 1.1f),
                    onTable (K::teaGlass, true, 0xff6a8a3a, 0xff2a1a10) };
        rooms.push_back (r);
    }
    { // a blue house on the bay, bright morning
        auto r = room ("san-juan", "SAN JUAN", 107);
        walls (r, WallFinish::plaster, 0xff4a8ad0, 0xff2a5a90);
        floorOf (r, FloorFinish::checker, 0xffeae4d8, 0xff2a3a4a);
        // The white 0xfff4f0e8 is typed out for ceiling, trim, window frame, shutter and several
        // props, with no constant behind it. A new shade has to be entered in each of these
        // places, or the woodwork stops matching.
        r.ceiling = Colour (0xfff4f0e8); r.trim = Colour (0xfff4f0e8);
        view (r, FrameKind::shutters, ViewKind::sea, 0xff3a90e0, 0xffe4f2f8, 0xff2a8ab0, 0xff2a6a2a, 0xfff4f0e8);
        r.window.shutter = Colour (0xfff4f0e8);
        sunlight (r, 0xfffff4d8, 0.36f);
        tableOf (r, SurfaceFinish::painted, 0xffe8e4da, 0xff8a7a6a);
        lightOf (r, 0xfffff6ea, 0.58f, 0xffffd090);
        r.props = { onWall (K::door, -1.0f, 0.0f, 0.0f, 0xfff4f0e8, 0xffc8a050, 0.9f),
                    onWall (K::frame, 1.6f, 0.8f, 2.3f, 0xfff0a020, 0xfff4f0e8, 0.8f, 1),
                    onFloor (K::palm, -1.25f, 1.6f, 0xff3a8a3a, 0xffe8e0d0, 0.9f),
                    fromCeiling (K::fan, 0.9f, 1.5f, 2.5f, 0xfff4f0e8, 0xff8a8a8a),
                    onTable (K::fruit, false, 0xfff0d040, 0xff2a6a9a),
                    onTable (K::mug, true, 0xfff4f0e8, 0xff000000) };
        rooms.push_back (r);
    }
    { // tiles, plaster and brass lanterns
        auto r = room ("marrakech", "MARRAKECH", 108);
        walls (r, WallFinish::plaster, 0xffc8744a, 0xff8a4a2a);
        // The dado's second colour, 0xffe8dcc4, is also the trim colour two lines down, so the
        // tiled part and the trim match as long as both are changed together.
        dado (r, 1.0f, WallFinish::zellige, 0xff1e7a6a, 0xffe8dcc4);
        floorOf (r, FloorFinish::terracotta, 0xffc87a50, 0xffe0cdb0);
        r.ceiling = Colour (0xff8a5030); r.trim = Colour (0xffe8dcc4); r.beams = true;
        view (r, FrameKind::lattice, ViewKind::courtyard, 0xff4a9ae0, 0xfff0e8d0, 0xffe0a070, 0xff3a7a3a, 0xff4a2a16);
        r.window.y1 = 1.55f;
        sunlight (r, 0xffffe0a8, 0.3f);
        tableOf (r, SurfaceFinish::wood, 0xff5a3018, 0xff2a160a);
        lightOf (r, 0xffffe2c0, 0.55f, 0xffffb050);
        // The lantern at z 2.3 hangs to 0.9 and the one at z 2.9 to 1.2, so the one closer to the
        // table is also 0.3 lower, and its size is 1.1 against 0.9. The two niches mirror each
        // other at x -1.05 and 1.05 and differ in their accent alone.
        r.props = { fromCeiling (K::lantern, 1.15f, 0.9f, 2.3f, 0xffff9a30, 0xffc8a040, 1.1f),
                    fromCeiling (K::lantern, -1.1f, 1.2f, 2.9f, 0xffe04a30, 0xffc8a040, 0.9f),
                    onWall (K::niche, -1.05f, 0.55f, 0.0f, 0xff8a4a2a, 0xff1e7a6a, 1.0f, 1),
                    onWall (K::niche, 1.05f, 0.55f, 0.0f, 0xff8a4a2a, 0xffe0a030, 1.0f, 1),
                    onFloor (K::rug, 0.0f, 2.7f, 0xff1e2a6a, 0xffe0a030, 1.2f, 1),
                    onTable (K::teaGlass, false, 0xffc0802a, 0xffc8a040, 1.2f),
                    onTable (K::candle, true, 0xfff0e0c0, 0xff000000) };
        rooms.push_back (r);
    }
    { // bold prints, string lights, an evening street outside
        auto r = room ("lagos", "LAGOS", 109);
        r.mirrored = true;
        walls (r, WallFinish::plaster, 0xffe0862a, 0xff9a5218);
        floorOf (r, FloorFinish::cementTiles, 0xff2a2a2a, 0xffe0b040);
        r.ceiling = Colour (0xffe8dcc4); r.trim = Colour (0xff1a5a8a);
        view (r, FrameKind::plain, ViewKind::cityDay, 0xffe07a4a, 0xfff8c880, 0xff6a4a3a, 0xff3a6a2a, 0xff1a5a8a);
        r.window.rows = 2;
        sunlight (r, 0xffffc080, 0.28f);
        tableOf (r, SurfaceFinish::wood, 0xff6a2e16, 0xff30140a);
        lightOf (r, 0xffffe0c0, 0.58f, 0xffffb860);
        // The string lights pass 0.0 for both x and z, so 1.6 is the one part of their position
        // chosen here. The frame's z of 3.25 is the largest in the catalogue; with x -1.6 it goes
        // to the side wall opposite the poster.
        r.props = { fromCeiling (K::stringLights, 0.0f, 1.6f, 0.0f, 0xffffd070, 0xff000000),
                    onFloor (K::speakers, 1.3f, 2.4f, 0xff2a1a12, 0xff4a3a2a, 0.9f),
                    onWall (K::poster, 1.6f, 1.0f, 2.05f, 0xff1a8a5a, 0xfff0c020, 0.9f, 0),
                    onWall (K::frame, -1.6f, 1.0f, 3.25f, 0xff8a1a4a, 0xffe0b040, 0.5f, 2),
                    onTable (K::smallPlant, false, 0xff3a8a30, 0xff1a5a8a),
                    onTable (K::sleeve, true, 0xffe0b040, 0xff1a8a5a, 0.8f, 0.93f) };
        rooms.push_back (r);
    }
    { // teak panels, orchids and the river lights
        auto r = room ("bangkok", "BANGKOK", 110);
        walls (r, WallFinish::panels, 0xff8a5a2e, 0xff4a2c14);
        floorOf (r, FloorFinish::planks, 0xff6a3e1e, 0xff2e1a0a);
        r.ceiling = Colour (0xff6a4a2a); r.trim = Colour (0xff4a2c14);
        view (r, FrameKind::plain, ViewKind::cityNight, 0xff1a1a3a, 0xffd0705a, 0xff2a1e2e, 0xff2a1e2e, 0xff3a2212);
        night (r, 0xffffa070); r.window.cols = 2; r.window.rows = 2;
        tableOf (r, SurfaceFinish::wood, 0xff7a4620, 0xff3a200e);
        lightOf (r, 0xffffd8b0, 0.45f, 0xffffb060);
        // The gold 0xffc8a040 occurs in each of the five props, as colour or accent. The frame has
        // it as both, so a change to one of its two values would bring in a contrast that is not
        // there now.
        r.props = { onFloor (K::floorLamp, 1.35f, 2.6f, 0xfff0d0a0, 0xffc8a040),
                    onWall (K::shelf, -1.0f, 0.35f, 0.0f, 0xff3a200e, 0xffc8a040, 0.9f, 1),
                    onWall (K::frame, 1.6f, 0.9f, 2.1f, 0xffc8a040, 0xffc8a040, 0.7f, 2),
                    onTable (K::vase, false, 0xffc8a040, 0xffd070d0, 0.9f),
                    onTable (K::tableLamp, true, 0xfff0e0c0, 0xffc8a040, 0.8f) };
        rooms.push_back (r);
    }
    { // blue and white tiles, a view of roofs down to the river
        auto r = room ("lisbon", "LISBOA", 111);
        walls (r, WallFinish::plaster, 0xfff0ebe0, 0xffc8c0b0);
        // The dado's blue, 0xff1e4a9a, comes back in the picture frame, the shelf's accent, the
        // rug and the mug. A different tile colour would need these four changed too.
        dado (r, 1.1f, WallFinish::azulejo, 0xfff0ece4, 0xff1e4a9a);
        floorOf (r, FloorFinish::planks, 0xff9a6a40, 0xff5a3a1e);
        r.ceiling = Colour (0xfff4f0e8); r.trim = Colour (0xfff4f0e8);
        view (r, FrameKind::plain, ViewKind::rooftops, 0xff5aa0e0, 0xfff0f0e4, 0xffc85a30, 0xfff0e0c8, 0xff2a4a7a);
        r.window.rows = 3;
        sunlight (r, 0xfffff0d0, 0.32f);
        tableOf (r, SurfaceFinish::marble, 0xffe8e4de, 0xff9a948a);
        lightOf (r, 0xfffff6ea, 0.55f, 0xffffd090);
        // Nine props fit because they are spread out: the guitar at x 1.3, z 1.8 and the plant at
        // -1.3, 3.1 take opposite sides, the rug holds the middle, and on the back wall the frame
        // and the shelf are 2.05 apart.
        r.props = { onWall (K::door, 1.6f, 0.0f, 2.5f, 0xff2a4a7a, 0xffc8e0f0, 1.0f, 1),
                    onWall (K::frame, -1.0f, 0.9f, 0.0f, 0xff1e4a9a, 0xff3a2a1a, 0.8f, 0),
                    onWall (K::shelf, 1.05f, 0.5f, 0.0f, 0xfff0ebe0, 0xff1e4a9a, 0.8f),
                    onFloor (K::guitar, 1.3f, 1.8f, 0xffd8a050, 0xff3a2210, 0.85f, 0),
                    onFloor (K::plant, -1.3f, 3.1f, 0xff3e7a3a, 0xffc85a30, 0.75f),
                    onFloor (K::rug, 0.0f, 2.7f, 0xff1e4a9a, 0xfff0ece4, 1.0f),
                    fromCeiling (K::lantern, 0.5f, 1.2f, 2.6f, 0xffffc070, 0xff2a2a2a, 0.8f),
                    onTable (K::mug, false, 0xff1e4a9a, 0xff000000),
                    onTable (K::books, true, 0xfff0c020, 0xff000000, 0.9f) };
        rooms.push_back (r);
    }
    { // deep green paper, French doors to an iron balcony
        auto r = room ("new-orleans", "NEW ORLEANS", 112);
        // The stripes are meant to be faint: the two greens differ by just 7 in red, 10 in green
        // and 8 in blue. Krakow's stripes are 16 apart in each channel.
        walls (r, WallFinish::stripes, 0xff2a4a36, 0xff23402e);
        dado (r, 0.9f, WallFinish::panels, 0xff3a2416, 0xff1e120a);
        floorOf (r, FloorFinish::planks, 0xff5a3620, 0xff2a180c);
        r.ceiling = Colour (0xffd8ccb0); r.trim = Colour (0xff3a2416);
        view (r, FrameKind::french, ViewKind::courtyard, 0xff3a4a7a, 0xffe8a070, 0xffd8a880, 0xff2a5a2a, 0xff1a2a22);
        // Doors to a balcony need more height than a window, so both y edges are set: from -1.25
        // to 1.5 is 2.75 in all. The z edges keep their starting values.
        r.window.y0 = -1.25f; r.window.y1 = 1.5f; r.window.cols = 2; r.window.rows = 5; r.window.shutter = Colour (0xff1e3a2a);
        sunlight (r, 0xffffc888, 0.3f);
        tableOf (r, SurfaceFinish::wood, 0xff3a1e10, 0xff1a0c06);
        lightOf (r, 0xffffdcb0, 0.45f, 0xffffb050);
        r.props = { onFloor (K::floorLamp, 1.35f, 2.7f, 0xffe8c890, 0xffc8a040),
                    onWall (K::frame, 1.6f, 0.9f, 2.2f, 0xffc0502a, 0xffc8a040, 0.9f, 1),
                    onWall (K::mirror, 0.0f, 0.8f, 0.0f, 0xff4a3a2a, 0xffc8a040, 1.2f),
                    onTable (K::candle, false, 0xfff0e0c0, 0xff000000),
                    onTable (K::teaGlass, true, 0xffb06a20, 0xff1a1a1a, 1.1f) };
        rooms.push_back (r);
    }
    { // hot pink and orange walls, strong sun, a cactus
        auto r = room ("mexico-city", "MEXICO CITY", 113);
        r.mirrored = true;
        walls (r, WallFinish::plaster, 0xffe8407a, 0xffa02050);
        floorOf (r, FloorFinish::terracotta, 0xffc86a3a, 0xffa88a6a);
        r.ceiling = Colour (0xfff0dccc); r.trim = Colour (0xfff08a2a);
        view (r, FrameKind::plain, ViewKind::cityDay, 0xff3a8ae0, 0xfff0f0e0, 0xffd0b0a0, 0xff3a7a3a, 0xfff08a2a);
        // One column and one row ask for a single pane, in contrast to the divided windows of most
        // other rooms.
        r.window.cols = 1; r.window.rows = 1;
        sunlight (r, 0xffffe8b0, 0.42f);
        tableOf (r, SurfaceFinish::terrazzo, 0xffe8dccc, 0xffe8407a);
        lightOf (r, 0xfffff0e0, 0.68f, 0xffffc080);
        // The rug is off centre at x 0.2, and the niche and the poster are on different walls: x
        // 1.05 with z 0.0 for the back, x 1.6 with z 2.1 for the side. Both have a similar height,
        // 0.55 and 0.9, without meeting.
        r.props = { onFloor (K::cactus, -1.25f, 1.7f, 0xff3a7a4a, 0xffd07040, 1.0f),
                    onFloor (K::rug, 0.2f, 2.7f, 0xff1a6a8a, 0xfff0c030, 1.1f, 1),
                    onWall (K::niche, 1.05f, 0.55f, 0.0f, 0xffa02050, 0xfff08a2a, 1.0f),
                    onWall (K::poster, 1.6f, 0.9f, 2.1f, 0xfff0a020, 0xff1a6a8a, 0.9f, 0),
                    onTable (K::vase, false, 0xff1a6a8a, 0xfff08a2a),
                    onTable (K::fruit, true, 0xff8ac030, 0xfff0dccc) };
        rooms.push_back (r);
    }
    { // sand brick, a carved screen, carpet and tea
        // Key and label name different things, so the command line needs "baghdad"; giving IRAQ
        // there would match no room.
        auto r = room ("baghdad", "IRAQ", 114);
        walls (r, WallFinish::brick, 0xffc8a070, 0xffa8865a);
        floorOf (r, FloorFinish::carpet, 0xff1e4a5a, 0xff12303a);
        r.ceiling = Colour (0xff7a5030); r.trim = Colour (0xffd8c098); r.beams = true;
        view (r, FrameKind::lattice, ViewKind::courtyard, 0xff6aa0d8, 0xfff0e0c0, 0xffe0c090, 0xff5a7a3a, 0xff5a3418);
        sunlight (r, 0xffffd8a0, 0.3f);
        tableOf (r, SurfaceFinish::wood, 0xff6a3a1a, 0xff301a0a);
        lightOf (r, 0xffffe0b8, 0.52f, 0xffffa848);
        // Both tea glasses have the same colours and size. The right one is at z 0.95 and the left
        // one at the default 0.9, so they stand 0.05 out of line; size 1.2 is repeated because z
        // cannot be given without it.
        r.props = { fromCeiling (K::lantern, 1.15f, 0.95f, 2.3f, 0xffffb040, 0xff8a6a2a, 1.1f),
                    onWall (K::door, 1.6f, 0.0f, 2.5f, 0xff5a3418, 0xffc8a040, 1.0f),
                    onWall (K::shelf, -1.0f, 0.4f, 0.0f, 0xff5a3418, 0xffc8a040, 0.9f, 1),
                    onWall (K::mirror, 1.05f, 0.9f, 0.0f, 0xff7a6a4a, 0xffc8a040, 0.7f),
                    onTable (K::teaGlass, false, 0xff9a2a10, 0xffc8a040, 1.2f),
                    onTable (K::teaGlass, true, 0xff9a2a10, 0xffc8a040, 1.2f, 0.95f) };
        rooms.push_back (r);
    }
    { // a shell-paned window, dark hardwood and rattan
        auto r = room ("manila", "PHILIPPINES", 115);
        walls (r, WallFinish::plaster, 0xffe8dcc0, 0xffb8a888);
        dado (r, 0.9f, WallFinish::boards, 0xff5a361a, 0xff2a180a);
        floorOf (r, FloorFinish::planks, 0xff4a2a14, 0xff20100a);
        // The trim reuses the dado's first colour, 0xff5a361a, and so does the shelf further down,
        // which makes the three read as the same wood. Changing one means changing all three.
        r.ceiling = Colour (0xffe0d4b8); r.trim = Colour (0xff5a361a);
        view (r, FrameKind::capiz, ViewKind::tropical, 0xff5aa0d8, 0xfff0f0e0, 0xff4a5a30, 0xff3a7a30, 0xff4a2a14);
        sunlight (r, 0xfffff0d0, 0.26f);
        tableOf (r, SurfaceFinish::wood, 0xff6a3a1a, 0xff2e180a);
        lightOf (r, 0xfffff0dc, 0.6f, 0xffffc070);
        r.props = { fromCeiling (K::pendant, 1.1f, 1.0f, 2.2f, 0xffc8a070, 0xff000000, 1.1f),
                    onFloor (K::plant, -1.25f, 1.6f, 0xff3a7a30, 0xffc8a070, 1.0f),
                    onWall (K::shelf, 1.0f, 0.45f, 0.0f, 0xff5a361a, 0xffc8a070, 0.9f),
                    onWall (K::frame, 1.6f, 0.8f, 2.8f, 0xff2a7a9a, 0xff4a2a14, 0.7f, 1),
                    onTable (K::fruit, false, 0xfff0c020, 0xffc8a070),
                    onTable (K::mug, true, 0xffe8dcc0, 0xff000000) };
        rooms.push_back (r);
    }
    { // an old-town flat in winter: parquet, a glazed tiled stove, snow on the roofs
        auto r = room ("krakow", "POLAND", 116);
        r.mirrored = true;
        walls (r, WallFinish::stripes, 0xff8a9a7a, 0xff7a8a6a);
        dado (r, 0.9f, WallFinish::panels, 0xffe8e2d4, 0xffb8b0a0);
        floorOf (r, FloorFinish::parquet, 0xff9a6a3a, 0xff5a3a1a);
        r.ceiling = Colour (0xfff0ece4); r.trim = Colour (0xffe8e2d4);
        view (r, FrameKind::plain, ViewKind::rooftops, 0xff8a9ab0, 0xffd8dce0, 0xffe8ecf0, 0xffc8b8a0, 0xffe8e2d4);
        // Setting snow changes no colour in this description, so the wintry look is entered by
        // hand: a nearly white far colour, 0xffe8ecf0, grey skies and a weak, bluish light of
        // 0.18.
        r.window.snow = true; r.window.rows = 3;
        sunlight (r, 0xffe8f0ff, 0.18f);
        tableOf (r, SurfaceFinish::wood, 0xff8a5a30, 0xff4a2c14);
        lightOf (r, 0xffe8ecf4, 0.56f, 0xffffc070);
        // Door and shelf share the back wall at x -0.85 and 0.35, which puts their centres 1.2
        // apart. The shelf is reduced to 0.6 of full size, the smallest in the catalogue.
        r.props = { onWall (K::radiator, -1.6f, -0.85f, 2.6f, 0xffe8e4dc, 0xff000000, 0.9f),
                    onWall (K::door, -0.85f, 0.0f, 0.0f, 0xffe8e2d4, 0xffc8a050, 0.9f, 1),
                    onFloor (K::fireplace, 0.0f, 2.3f, 0xff3a6a52, 0xffe8d8a0, 1.0f, 1),
                    onFloor (K::floorLamp, -1.2f, 1.6f, 0xfff0e0c0, 0xff2a2a2a),
                    onFloor (K::rug, -0.1f, 2.5f, 0xff8a1a1a, 0xffe0c060, 1.0f),
                    onWall (K::shelf, 0.35f, 0.55f, 0.0f, 0xff5a3a1a, 0xffc84a3a, 0.6f),
                    fromCeiling (K::pendant, 0.6f, 1.2f, 2.5f, 0xfff0e0c0, 0xff000000, 0.8f),
                    onTable (K::books, false, 0xff2a4a6a, 0xff000000, 0.9f),
                    onTable (K::candle, true, 0xfff0e8d8, 0xff000000) };
        rooms.push_back (r);
    }
    { // an airy room over the harbour
        auto r = room ("sydney", "AUSTRALIA", 117);
        walls (r, WallFinish::boards, 0xffc8dcd2, 0xff94aca0);
        floorOf (r, FloorFinish::planks, 0xffc8a070, 0xff8a6a4a);
        r.ceiling = Colour (0xfff6f4f0); r.trim = Colour (0xfff6f4f0);
        view (r, FrameKind::plain, ViewKind::harbour, 0xff2a8ae8, 0xffd8ecf8, 0xff1a7ab8, 0xff1a7ab8, 0xff2a2a2a);
        // All four edges are given, so this window does not depend on RoomDescription's starting
        // values. It measures 3.2 - 2.0 = 1.2 along z and 1.5 + 0.6 = 2.1 in height.
        r.window.z0 = 2.0f; r.window.z1 = 3.2f; r.window.y0 = -0.6f; r.window.y1 = 1.5f; r.window.cols = 2; r.window.rows = 1;
        sunlight (r, 0xfffff6e0, 0.38f);
        tableOf (r, SurfaceFinish::terrazzo, 0xffe8e4dc, 0xff3a8ab0);
        lightOf (r, 0xfffff4e8, 0.56f, 0xffffd0a0);
        // The rug's centre is 0.2 left of the sofa's and 0.6 further back, at z 2.6 against 2.0.
        // The plant, at z 3.1, is as far back as floor props go in this catalogue.
        r.props = { onFloor (K::sofa, 0.0f, 2.0f, 0xff2a5a8a, 0xffe8a040, 1.0f),
                    onFloor (K::rug, -0.2f, 2.6f, 0xffe8d8b8, 0xff2a8ab0, 1.1f, 1),
                    fromCeiling (K::fan, -0.6f, 1.5f, 2.4f, 0xffc8a070, 0xfff6f4f0),
                    onFloor (K::plant, -1.3f, 3.1f, 0xff6a8a6a, 0xffe8e4dc, 1.2f, 1),
                    onWall (K::frame, -0.95f, 0.85f, 0.0f, 0xffd0603a, 0xffe8c070, 1.0f, 1),
                    onTable (K::smallPlant, false, 0xff6a8a6a, 0xffd8d0c4),
                    onTable (K::mug, true, 0xff2a2a2a, 0xff000000) };
        rooms.push_back (r);
    }
    { // a brick loft with a steel window and crates of records
        auto r = room ("oakland", "OAKLAND", 118);
        r.mirrored = true;
        walls (r, WallFinish::brick, 0xff9a4a32, 0xff6a5a50);
        floorOf (r, FloorFinish::concrete, 0xff7a7670, 0xff4a4640);
        r.ceiling = Colour (0xff4a4440); r.trim = Colour (0xff2a2a2a); r.beams = true;
        view (r, FrameKind::industrial, ViewKind::cityDay, 0xff7aaad8, 0xffe8e0d0, 0xff6a6a70, 0xff4a6a3a, 0xff1a1a1a);
        // From 2.05 to 3.15 the window is 1.1 along z, a little narrower than the 1.2 of rooms
        // that use 2.0 to 3.2. Its height is left at the starting value, so the five rows divide
        // whatever that is.
        r.window.cols = 4; r.window.rows = 5; r.window.z0 = 2.05f; r.window.z1 = 3.15f;
        sunlight (r, 0xfffff0d8, 0.3f);
        tableOf (r, SurfaceFinish::wood, 0xff8a6040, 0xff4a301a);
        lightOf (r, 0xfffff0e0, 0.55f, 0xffffc080);
        // The sleeve's z of 0.93 needs the size before it, and 0.8 keeps it in line with the
        // sleeves of the other rooms. Poster and shelf are on different walls, so the 1.1 and 0.5
        // in their y do not have to be balanced against each other.
        r.props = { onFloor (K::records, 1.25f, 2.45f, 0xff000000, 0xff8a6a40),
                    onWall (K::shelf, -1.0f, 0.5f, 0.0f, 0xff2a2a2a, 0xffd09040, 0.9f, 1),
                    fromCeiling (K::pendant, 1.1f, 1.0f, 2.1f, 0xff1a1a1a, 0xff000000),
                    onWall (K::poster, 1.6f, 1.1f, 2.5f, 0xfff0c020, 0xff1a1a1a, 0.9f, 2),
                    onTable (K::sleeve, false, 0xff1a3a6a, 0xfff0a020, 0.8f, 0.93f),
                    onTable (K::mug, true, 0xff2a2a2a, 0xff000000) };
        rooms.push_back (r);
    }
    { // a brownstone at dusk: brick, radiator, fire escape and skyline
        auto r = room ("new-york", "NEW YORK", 119);
        walls (r, WallFinish::brick, 0xff8a3a28, 0xff5a4a44);
        floorOf (r, FloorFinish::parquet, 0xff6a4024, 0xff3a2010);
        r.ceiling = Colour (0xffe8e0d0); r.trim = Colour (0xfff0ece0);
        view (r, FrameKind::plain, ViewKind::cityNight, 0xff2a3a6a, 0xfff0905a, 0xff20222e, 0xff20222e, 0xfff0ece0);
        r.window.rows = 2; r.window.light = Colour (0xffffc080);
        night (r, 0xffff9a60);
        tableOf (r, SurfaceFinish::wood, 0xff4a2a16, 0xff20100a);
        lightOf (r, 0xffffdcb8, 0.44f, 0xffffb060);
        // The radiator has the same place and size here as in Krakow and Siberia: x -1.6, y -0.85,
        // z 2.6, size 0.9. A change made for one of them has to be repeated in the other two if
        // they are to stay alike.
        r.props = { onWall (K::radiator, -1.6f, -0.85f, 2.6f, 0xffd8d0c0, 0xff000000, 0.9f),
                    onFloor (K::bookshelf, 0.0f, 2.0f, 0xff3a2414, 0xff000000),
                    onFloor (K::floorLamp, 1.1f, 3.05f, 0xfff0d8a8, 0xff1a1a1a),
                    onTable (K::books, false, 0xff6a1a1a, 0xff000000, 0.9f),
                    onTable (K::mug, true, 0xfff0ece0, 0xff000000) };
        rooms.push_back (r);
    }
    { // yellow walls, blue shutters, bougainvillea in the street
        auto r = room ("cartagena", "COLOMBIA", 120);
        r.mirrored = true;
        walls (r, WallFinish::plaster, 0xfff0c040, 0xffb88a20);
        floorOf (r, FloorFinish::cementTiles, 0xffe8dcc8, 0xffb8402a);
        r.ceiling = Colour (0xfff4ece0); r.trim = Colour (0xfff4ece0);
        // The last colour, the window frame's blue 0xff1a5aa0, is entered again for the shutter,
        // the door and the picture frame, so the painted woodwork changes as a set or not at all.
        view (r, FrameKind::shutters, ViewKind::courtyard, 0xff3a90e0, 0xffe8f0f0, 0xffe0607a, 0xffd03a8a, 0xff1a5aa0);
        r.window.shutter = Colour (0xff1a5aa0);
        sunlight (r, 0xfffff0c8, 0.34f);
        tableOf (r, SurfaceFinish::painted, 0xff2a8a8a, 0xff8a6a4a);
        lightOf (r, 0xfffff4e4, 0.66f, 0xffffc880);
        r.props = { fromCeiling (K::fan, -0.9f, 1.5f, 2.6f, 0xfff4ece0, 0xff8a8a8a),
                    onWall (K::door, 1.6f, 0.0f, 2.45f, 0xff1a5aa0, 0xffe8f0f0, 1.0f, 1),
                    onFloor (K::palm, -1.25f, 1.6f, 0xff3a8a3a, 0xffb8402a, 0.9f),
                    onWall (K::frame, -1.0f, 0.9f, 0.0f, 0xff1a5aa0, 0xfff4ece0, 0.8f, 0),
                    onTable (K::fruit, false, 0xfff08a20, 0xfff4ece0),
                    onTable (K::vase, true, 0xffb8402a, 0xfff0f0f0) };
        rooms.push_back (r);
    }
    { // ochre walls, yellowwood, the flat-topped mountain outside
        auto r = room ("cape-town", "SOUTH AFRICA", 121);
        walls (r, WallFinish::plaster, 0xffd89a58, 0xff9a6434);
        // Wall and dado are both plaster, so the line at 0.8 shows through colour alone: ochre
        // above, dark red below.
        dado (r, 0.8f, WallFinish::plaster, 0xff7a2e1a, 0xff5a1e10);
        floorOf (r, FloorFinish::planks, 0xffb88a50, 0xff7a5a30);
        r.ceiling = Colour (0xfff0e8d8); r.trim = Colour (0xfff0e8d8);
        view (r, FrameKind::plain, ViewKind::mountain, 0xff2a6ac8, 0xffb8d4ec, 0xff3a3e3c, 0xff4a6a3a, 0xff3a2a1a);
        // Turning sun off does not cancel the sunlight call that follows, which still sets a
        // colour and a strength of 0.28. Three edges are given here, while y0 keeps its starting
        // value.
        r.window.cols = 2; r.window.rows = 2; r.window.sun = false; r.window.z0 = 2.0f; r.window.z1 = 3.2f; r.window.y1 = 1.55f;
        sunlight (r, 0xfffff0d0, 0.28f);
        tableOf (r, SurfaceFinish::wood, 0xffc89a58, 0xff8a6430);
        lightOf (r, 0xfffff2e0, 0.66f, 0xffffc880);
        r.props = { onWall (K::shelf, 1.05f, 0.45f, 0.0f, 0xff6a4424, 0xffc8602a, 0.9f, 1),
                    onWall (K::door, 1.6f, 0.0f, 2.5f, 0xffa8743a, 0xff3a2a1a, 1.0f),
                    onFloor (K::rug, 0.0f, 2.7f, 0xff1a1a1a, 0xffe0a040, 1.1f),
                    onFloor (K::stool, -1.2f, 1.9f, 0xff8a5a30, 0xff4a2a14),
                    onTable (K::bonsai, false, 0xff7a8a3a, 0xffa05a30),
                    onTable (K::mug, true, 0xffe0a040, 0xff000000) };
        rooms.push_back (r);
    }
    { // a study in the rain: green panelling, books and a fire
        auto r = room ("london", "ENGLAND", 122);
        r.mirrored = true;
        walls (r, WallFinish::panels, 0xff2a4032, 0xff18261c);
        floorOf (r, FloorFinish::parquet, 0xff5a3a20, 0xff2a180a);
        r.ceiling = Colour (0xffd8d0c0); r.trim = Colour (0xff2a4032);
        view (r, FrameKind::plain, ViewKind::rooftops, 0xff6a7480, 0xffb8bcc0, 0xff5a4a44, 0xff8a7a70, 0xfff0ece4);
        // Rain and the missing sun are flags of their own and do not weaken the light; the low
        // strength of 0.12 in the sunlight call does that, the smallest value in the catalogue.
        r.window.rain = true; r.window.rows = 3; r.window.sun = false;
        sunlight (r, 0xffdce4ec, 0.12f);
        tableOf (r, SurfaceFinish::leather, 0xff1e3a2a, 0xff4a2814);
        lightOf (r, 0xffffe0c0, 0.42f, 0xffff9a40);
        // The picture frame is small, 0.6, and high, y 1.3, at z 2.7. Canada, which also has a
        // fireplace, uses exactly the same place and size.
        r.props = { onFloor (K::fireplace, 0.0f, 2.05f, 0xff5a4a40, 0xff000000),
                    onFloor (K::rug, -0.2f, 2.8f, 0xff6a1a1a, 0xffc8a060, 1.2f),
                    onWall (K::shelf, -1.0f, 0.3f, 0.0f, 0xff3a2414, 0xff8a6a40, 0.9f, 1),
                    onWall (K::frame, 1.6f, 1.3f, 2.7f, 0xff5a6a3a, 0xffc8a050, 0.6f, 1),
                    onTable (K::tableLamp, false, 0xff1e5a3a, 0xffc8a050),
                    onTable (K::teaGlass, true, 0xff8a4a1a, 0xfff0ece4, 1.1f) };
        rooms.push_back (r);
    }
    { // white and walnut slats, palms against a pink evening
        auto r = room ("los-angeles", "LOS ANGELES", 123);
        walls (r, WallFinish::plaster, 0xfff0ebe4, 0xffd0c8bc);
        dado (r, 1.0f, WallFinish::slats, 0xff8a5a30, 0xff3a2414);
        floorOf (r, FloorFinish::concrete, 0xffc8c0b4, 0xffa8a094);
        r.ceiling = Colour (0xfff4f0ea); r.trim = Colour (0xfff4f0ea);
        view (r, FrameKind::plain, ViewKind::sea, 0xff5a6ad0, 0xffffa070, 0xff4a6ab0, 0xff2a2030, 0xff2a2a2a);
        // The window is given in full: 1.2 along z and, from -1.0 to 1.6, 2.6 in height. That is
        // taller than Sydney's 2.1 with the same width and the same grid of two columns and one
        // row.
        r.window.z0 = 2.0f; r.window.z1 = 3.2f; r.window.y0 = -1.0f; r.window.y1 = 1.6f; r.window.cols = 2; r.window.rows = 1;
        sunlight (r, 0xffffb880, 0.34f);
        tableOf (r, SurfaceFinish::wood, 0xff7a4a26, 0xff3a2010);
        lightOf (r, 0xffffe8d8, 0.52f, 0xffffc080);
        // Poster and sleeve have the same pair of colours, 0xffff8a5a and 0xff2a6a9a, so the print
        // on the wall and the record on the table belong together.
        r.props = { onFloor (K::cactus, -1.2f, 1.7f, 0xff4a7a4a, 0xfff0ebe4, 0.9f),
                    onFloor (K::floorLamp, 1.35f, 3.0f, 0xfff0e8d8, 0xff1a1a1a),
                    onWall (K::poster, 1.6f, 1.0f, 2.2f, 0xffff8a5a, 0xff2a6a9a, 0.9f, 0),
                    onWall (K::shelf, 1.05f, 0.55f, 0.0f, 0xff8a5a30, 0xffe8b090, 0.8f),
                    onTable (K::sleeve, false, 0xffff8a5a, 0xff2a6a9a, 0.8f, 0.93f),
                    onTable (K::smallPlant, true, 0xff4a7a4a, 0xffe8e0d4) };
        rooms.push_back (r);
    }
    { // a high-rise bar at night: brick, amber light, the skyline
        auto r = room ("chicago", "CHICAGO", 124);
        r.mirrored = true;
        walls (r, WallFinish::brick, 0xff5a2a1e, 0xff2a201c);
        floorOf (r, FloorFinish::checker, 0xff1a1a1a, 0xff8a8070);
        r.ceiling = Colour (0xff201a16); r.trim = Colour (0xff1a1410);
        view (r, FrameKind::industrial, ViewKind::cityNight, 0xff0a1020, 0xff2a3050, 0xff141826, 0xff141826, 0xff141414);
        // view and night leave the window's size and grid alone, so both are set here. With y0 not
        // given, only the top edge of the height is fixed, at 1.6.
        night (r, 0xffffc080); r.window.cols = 3; r.window.rows = 4; r.window.z0 = 2.0f; r.window.z1 = 3.2f; r.window.y1 = 1.6f;
        tableOf (r, SurfaceFinish::wood, 0xff3a1a0c, 0xff180a04);
        // At 0.3 this is the darkest room in the catalogue, so the amber lamp colour 0xffffa040
        // and the neon have little ambient light to compete with.
        lightOf (r, 0xffffc890, 0.3f, 0xffffa040);
        // The pendants are set apart in every direction: x 1.1 and -1.0, height 1.0 and 1.2, z 2.2
        // and 2.8. The further one also has size 0.8, so it is smaller by its own measure and not
        // by distance alone.
        r.props = { fromCeiling (K::pendant, 1.1f, 1.0f, 2.2f, 0xffc8a040, 0xff000000),
                    fromCeiling (K::pendant, -1.0f, 1.2f, 2.8f, 0xffc8a040, 0xff000000, 0.8f),
                    onFloor (K::stool, 1.25f, 2.5f, 0xff8a1a1a, 0xffc8c8c8),
                    onWall (K::shelf, -1.0f, 0.3f, 0.0f, 0xff2a1a10, 0xffc07020, 1.0f, 1),
                    onWall (K::neon, 1.6f, 1.0f, 2.9f, 0xffff6a20, 0xff000000, 0.8f, 3),
                    onTable (K::teaGlass, false, 0xffc07020, 0xff202020, 1.2f),
                    onTable (K::candle, true, 0xff8a1a1a, 0xff000000) };
        rooms.push_back (r);
    }
    { // a log cabin in the snow with a fire going
        auto r = room ("canada", "CANADA", 125);
        walls (r, WallFinish::logs, 0xffb07a44, 0xff4a2c14);
        floorOf (r, FloorFinish::planks, 0xff8a5a30, 0xff4a2c14);
        r.ceiling = Colour (0xff8a5a30); r.trim = Colour (0xff5a3a1a); r.beams = true;
        view (r, FrameKind::plain, ViewKind::snowForest, 0xff8aa8d0, 0xffe8eef4, 0xff4a5a6a, 0xff1e3a2a, 0xff4a2c14);
        // Snow goes with a fairly strong light here, 0.32 against Krakow's 0.18, which shows that
        // the flag and the strength are chosen independently.
        r.window.snow = true; r.window.cols = 2; r.window.rows = 2;
        sunlight (r, 0xffeef4ff, 0.32f);
        tableOf (r, SurfaceFinish::wood, 0xffa0703a, 0xff5a3a18);
        lightOf (r, 0xfffff0e0, 0.58f, 0xffff9030);
        // The rug at z 2.8 lies 0.8 beyond the fireplace at 2.0. The door is on the back wall at x
        // -1.0, so its z of 0.0 has no effect on its place.
        r.props = { onFloor (K::fireplace, 0.0f, 2.0f, 0xff7a766e, 0xff000000),
                    onFloor (K::rug, 0.0f, 2.8f, 0xffa01a1a, 0xff1a1a1a, 1.2f, 1),
                    onWall (K::door, -1.0f, 0.0f, 0.0f, 0xff6a4020, 0xffd8e8f4, 0.9f, 1),
                    onWall (K::frame, 1.6f, 1.3f, 2.7f, 0xff3a5a3a, 0xff5a3a1a, 0.6f, 1),
                    onTable (K::mug, false, 0xffa01a1a, 0xff000000),
                    onTable (K::candle, true, 0xfff0e4c8, 0xff000000) };
        rooms.push_back (r);
    }
    { // raw concrete, steel and one red tube: a studio in an old plant
        auto r = room ("berlin", "GERMANY", 126);
        walls (r, WallFinish::concrete, 0xff9a968e, 0xff66625a);
        dado (r, 1.1f, WallFinish::tiles, 0xff3a6a5a, 0xffc8ccc4);
        floorOf (r, FloorFinish::concrete, 0xff5a5856, 0xff3a3836);
        r.ceiling = Colour (0xff4a4a48); r.trim = Colour (0xff3a3a3a);
        view (r, FrameKind::industrial, ViewKind::cityDay, 0xff9aa4b0, 0xffd8dce0, 0xff6a7078, 0xff5a6a5a, 0xff2a2a2a);
        // Without the sun flag the day is overcast, and the sunlight call below keeps to that with
        // a strength of 0.16 and a slightly blue white.
        r.window.cols = 4; r.window.rows = 4; r.window.sun = false;
        sunlight (r, 0xffe8eef4, 0.16f);
        tableOf (r, SurfaceFinish::steel, 0xff8a8c90, 0xff4a4c50);
        lightOf (r, 0xffe8e4dc, 0.46f, 0xffffb060);
        // Four walls' worth of props avoid each other by place: the neon takes the side wall,
        // while poster and shelf mirror each other on the back wall at x -1.05 and 1.05.
        r.props = { onWall (K::neon, 1.6f, 1.3f, 2.4f, 0xffff2a2a, 0xff000000, 1.0f, 3),
                    fromCeiling (K::pendant, 1.0f, 1.0f, 2.2f, 0xff2a2a2a, 0xff000000),
                    onWall (K::poster, -1.05f, 0.85f, 0.0f, 0xffff6a20, 0xff1a1a1a, 0.9f, 2),
                    onWall (K::shelf, 1.05f, 0.5f, 0.0f, 0xff4a4c50, 0xffe0a030, 0.8f),
                    onFloor (K::speakers, 1.25f, 2.9f, 0xff1a1a1a, 0xff2a2a2a, 0.9f),
                    onTable (K::cassette, false, 0xffe8e8e8, 0xff1a1a1a),
                    onTable (K::mug, true, 0xffe05a20, 0xff000000) };
        rooms.push_back (r);
    }
    { // pale pine boards, birches and snow in a blue northern light
        auto r = room ("finland", "FINLAND", 127);
        r.mirrored = true;
        walls (r, WallFinish::boards, 0xffc89a62, 0xff8a6036);
        floorOf (r, FloorFinish::planks, 0xffa87c4c, 0xff6a4a28);
        r.ceiling = Colour (0xffa88858); r.trim = Colour (0xfff0ece4);
        view (r, FrameKind::plain, ViewKind::birches, 0xff1e2c5c, 0xffe4a28a, 0xff2a3a4a, 0xff4a5a3a, 0xfff0ece4);
        r.window.sun = false;
        r.window.snow = true; r.window.cols = 1; r.window.rows = 2; r.window.z0 = 2.0f; r.window.z1 = 3.2f;
        // A low strength of 0.22 matches the absent sun. In this colour blue is 255 and red 224,
        // so the light leans to the cold side.
        sunlight (r, 0xffe0ecff, 0.22f);
        tableOf (r, SurfaceFinish::wood, 0xffe0c8a0, 0xffb09870);
        // Ambient and lamp pull in opposite directions: the ambient has more blue than red, 240
        // against 216, while the lamp has 255 red and 96 blue. Making both warm would lose the
        // contrast between the window side and the lamps.
        lightOf (r, 0xffd8dcf0, 0.42f, 0xffffb060);
        r.props = { fromCeiling (K::pendant, 1.1f, 1.0f, 2.3f, 0xfff0ece4, 0xff000000),
                    onFloor (K::rug, 0.0f, 2.7f, 0xff2a4a8a, 0xfff0ece4, 1.1f, 1),
                    onWall (K::shelf, -1.0f, 0.5f, 0.0f, 0xffe0c8a0, 0xff2a5a9a, 0.8f),
                    onWall (K::frame, 1.6f, 0.8f, 2.4f, 0xff2a5a9a, 0xfff0ece4, 0.8f, 0),
                    onTable (K::candle, false, 0xfff0ece4, 0xff000000),
                    onTable (K::mug, true, 0xff2a5a9a, 0xff000000) };
        rooms.push_back (r);
    }
    { // a Haussmann flat: mouldings, parquet, zinc roofs
        auto r = room ("paris", "FRANCE", 128);
        walls (r, WallFinish::panels, 0xff2e4e72, 0xff1a2c44);
        floorOf (r, FloorFinish::parquet, 0xffa06a38, 0xff5a3a1a);
        r.ceiling = Colour (0xffe4dccc); r.trim = Colour (0xfff4f0e8);
        view (r, FrameKind::french, ViewKind::rooftops, 0xff3a6aa8, 0xffc0cede, 0xff4a5664, 0xffd8c8a8, 0xfff4f0e8);
        // The doors run from -1.25 to 1.55, 2.8 in height and 0.05 more than in New Orleans, which
        // uses the same french frame. Four rows instead of five make each one taller.
        r.window.y0 = -1.25f; r.window.y1 = 1.55f; r.window.cols = 2; r.window.rows = 4;
        r.window.sun = false;
        sunlight (r, 0xffffe8c8, 0.18f);
        tableOf (r, SurfaceFinish::marble, 0xffdcd8d0, 0xff7a7670);
        lightOf (r, 0xffffe8d0, 0.38f, 0xffffb060);
        // The mirror goes to the side wall at z 2.3 and the door to the back wall, so only the
        // door passes 0.0 for z. Vase and books fill the two table places.
        r.props = { onWall (K::mirror, 1.6f, 0.9f, 2.3f, 0xff7a7064, 0xffc8a050, 1.1f),
                    onFloor (K::fireplace, 0.0f, 1.9f, 0xffe0d8d0, 0xff000000),
                    fromCeiling (K::pendant, -1.0f, 1.1f, 2.9f, 0xfff0e8d8, 0xff000000, 0.8f),
                    onWall (K::door, -1.0f, 0.0f, 0.0f, 0xffeeeae2, 0xffc8a050, 0.9f, 1),
                    onTable (K::vase, false, 0xfff0f0f0, 0xffe06a7a),
                    onTable (K::books, true, 0xff2a3a5a, 0xff000000, 0.9f) };
        rooms.push_back (r);
    }
    { // blue tiles, coloured lamps, a kilim, the strait at dusk
        auto r = room ("istanbul", "TURKEY", 129);
        r.mirrored = true;
        walls (r, WallFinish::plaster, 0xff8a3626, 0xff5c2016);
        dado (r, 1.1f, WallFinish::azulejo, 0xff2a8aa0, 0xfff0ece0);
        floorOf (r, FloorFinish::planks, 0xff6a3a1e, 0xff2e180a);
        r.ceiling = Colour (0xff5a3a22); r.trim = Colour (0xffe0d4bc); r.beams = true;
        view (r, FrameKind::arched, ViewKind::sea, 0xff3a3a7a, 0xfff0a070, 0xff4a5a8a, 0xff4a5a8a, 0xff4a2a16);
        // Two columns, three rows and a top edge of 1.6 are set by hand; the other three edges
        // keep the values RoomDescription starts with.
        r.window.cols = 2; r.window.rows = 3; r.window.y1 = 1.6f;
        sunlight (r, 0xffff9a60, 0.2f);
        tableOf (r, SurfaceFinish::wood, 0xff5a2e14, 0xff2a1408);
        lightOf (r, 0xffffd0b0, 0.37f, 0xffff9040);
        // The four lanterns are staggered so that no two share an x, a height or a z: heights are
        // 0.9, 1.25, 1.2 and 1.0. Each has its own light colour, while the accent 0xffc8a040 is
        // common to all. There are no wall props in this room.
        r.props = { fromCeiling (K::lantern, 1.15f, 0.9f, 2.3f, 0xff3aa0ff, 0xffc8a040, 1.0f),
                    fromCeiling (K::lantern, 0.75f, 1.25f, 2.8f, 0xffff4a4a, 0xffc8a040, 0.8f),
                    fromCeiling (K::lantern, -1.1f, 1.2f, 2.0f, 0xffffc030, 0xffc8a040, 0.8f),
                    fromCeiling (K::lantern, -0.6f, 1.0f, 2.9f, 0xff40d080, 0xffc8a040, 0.7f),
                    onFloor (K::sofa, 0.0f, 1.9f, 0xff8a1a2a, 0xffc8a040, 0.85f),
                    onTable (K::teaGlass, false, 0xffa82a10, 0xffc8a040, 1.2f),
                    onTable (K::fruit, true, 0xffd03a2a, 0xffc8a040) };
        rooms.push_back (r);
    }
    { // a timber house in the deep cold: frost, a stove glowing
        auto r = room ("siberia", "SIBERIA", 130);
        walls (r, WallFinish::boards, 0xff4a6266, 0xff263436);
        // Boards are used above and below 0.8, so the blue-grey and brown pairs have to stay
        // distinct for the dado to show.
        dado (r, 0.8f, WallFinish::boards, 0xff5a3a26, 0xff2a1a0e);
        floorOf (r, FloorFinish::planks, 0xff4a3222, 0xff20140a);
        r.ceiling = Colour (0xff6a7476); r.trim = Colour (0xffd8d0c0);
        view (r, FrameKind::frosted, ViewKind::snowForest, 0xff1a2a4a, 0xff4a6a9a, 0xff2a3a5a, 0xff0e1e1a, 0xff3a2414);
        // night sets the glow and the night flag but never touches sun or snow, so both are asked
        // for by name. This is the one night room whose view is not cityNight.
        night (r, 0xff9ab8e8); r.window.snow = true; r.window.sun = true;
        tableOf (r, SurfaceFinish::wood, 0xff5a3a22, 0xff2a1a0e);
        lightOf (r, 0xffb8c8f0, 0.34f, 0xffff8a30);
        // The small frame, 0.45, hangs at x 1.0 on the back wall, while the shelf mirrors it at x
        // -1.0 but 0.5 lower. The radiator's x of -1.6 puts it on a side wall.
        r.props = { onFloor (K::fireplace, 0.0f, 2.1f, 0xffc8c0b0, 0xff1e3a8a, 1.0f, 1),
                    onWall (K::shelf, -1.0f, 0.55f, 0.0f, 0xff5a3a26, 0xffc8a050, 0.8f),
                    onWall (K::frame, 1.0f, 1.05f, 0.0f, 0xff8a2a1a, 0xffc8a050, 0.45f, 2),
                    onWall (K::radiator, -1.6f, -0.85f, 2.6f, 0xff8a8a84, 0xff000000, 0.9f),
                    onTable (K::candle, false, 0xfff0e4c8, 0xff000000),
                    onTable (K::teaGlass, true, 0xffb0501a, 0xffc8a040, 1.1f) };
        rooms.push_back (r);
    }
    { // a motel room in the late seventies: pink, teal, blinds and a neon palm
        auto r = room ("miami-motel", "MIAMI MOTEL " + rsquo + "78", 131);
        walls (r, WallFinish::plaster, 0xfff0a8b8, 0xffc07888);
        dado (r, 0.9f, WallFinish::tiles, 0xff3ab0a8, 0xfff0ece4);
        // Dado and floor use the same two colours in opposite order: teal comes first in the dado
        // and second in the floor. Swapping or changing one pair without the other would break the
        // match.
        floorOf (r, FloorFinish::checker, 0xfff0ece4, 0xff3ab0a8);
        r.ceiling = Colour (0xfff4e8e8); r.trim = Colour (0xfff4f0ec);
        view (r, FrameKind::blinds, ViewKind::sea, 0xff3a6ad0, 0xffffb090, 0xff2a8ac0, 0xff1a3a2a, 0xfff4f0ec);
        sunlight (r, 0xffffd0a0, 0.4f);
        tableOf (r, SurfaceFinish::formica, 0xfff4f0ec, 0xffd08898);
        lightOf (r, 0xfffff0f0, 0.5f, 0xffffc0c0);
        // One neon is for the side wall, at x 1.6 and z 2.5, the other for the middle of the back
        // wall, at x 0.0 and y 1.3. The second has size 1.4, the largest of any prop here.
        r.props = { onWall (K::neon, 1.6f, 1.0f, 2.5f, 0xffff4ac0, 0xff000000, 1.1f, 2),
                    onFloor (K::palm, 1.35f, 2.9f, 0xff3a8a4a, 0xfff4f0ec, 0.9f),
                    onWall (K::neon, 0.0f, 1.3f, 0.0f, 0xff30e0d0, 0xff000000, 1.4f, 1),
                    onTable (K::teaGlass, false, 0xffff7a5a, 0xfff4f0ec, 1.2f),
                    onTable (K::cassette, true, 0xfff4f0ec, 0xffff4ac0) };
        rooms.push_back (r);
    }
    { // an adobe house in the high desert at sundown
        auto r = room ("joshua-tree", "JOSHUA TREE", 132);
        walls (r, WallFinish::plaster, 0xffd8a878, 0xffa87448);
        floorOf (r, FloorFinish::terracotta, 0xffb8704a, 0xffd0b090);
        r.ceiling = Colour (0xff8a5a34); r.trim = Colour (0xffe0c4a0); r.beams = true;
        view (r, FrameKind::plain, ViewKind::desert, 0xff5a5aa0, 0xffffa060, 0xff9a5a5a, 0xff2a2018, 0xff5a3a1e);
        // The z edges give a width of 1.2, and a grid of one by one asks for an undivided view of
        // the desert. Height is not set, so it follows RoomDescription.
        r.window.z0 = 2.0f; r.window.z1 = 3.2f; r.window.cols = 1; r.window.rows = 1;
        sunlight (r, 0xffffa868, 0.32f);
        tableOf (r, SurfaceFinish::wood, 0xffa08060, 0xff6a4a30);
        lightOf (r, 0xffffe0c8, 0.58f, 0xffffb060);
        // At 1.3 the cactus is larger than those in Mexico City, 1.0, and Los Angeles, 0.9. It
        // stands at x 1.35, the furthest from the middle that floor props go in this catalogue.
        r.props = { onFloor (K::cactus, 1.35f, 2.5f, 0xff5a7a4a, 0xffc86a3a, 1.3f),
                    onFloor (K::rug, 0.0f, 2.7f, 0xffe0c4a0, 0xffa8402a, 1.2f, 1),
                    onWall (K::niche, 1.0f, 0.4f, 0.0f, 0xffa87448, 0xff4a7a8a, 0.9f, 1),
                    onWall (K::frame, 1.6f, 1.0f, 2.1f, 0xffe07a3a, 0xff5a3a1e, 0.7f, 1),
                    onTable (K::candle, false, 0xfff0e0c0, 0xff000000),
                    onTable (K::smallPlant, true, 0xff6a8a5a, 0xffc86a3a) };
        rooms.push_back (r);
    }
    { // whitewash and blue trim, the ocean beyond
        auto r = room ("cape-verde", "CAPE VERDE", 133);
        walls (r, WallFinish::plaster, 0xfff4f2ec, 0xffd8d4cc);
        // The blue 0xff2a6ab0 begins here and is repeated for the trim, the shutter, the table and
        // the door. With no shared constant, a new blue has to be entered in all five places.
        dado (r, 0.5f, WallFinish::plaster, 0xff2a6ab0, 0xff1a4a80);
        floorOf (r, FloorFinish::terracotta, 0xffd8c4a0, 0xffb0a080);
        r.ceiling = Colour (0xfff6f4f0); r.trim = Colour (0xff2a6ab0);
        view (r, FrameKind::shutters, ViewKind::sea, 0xff2a9ae8, 0xffe8f6fa, 0xff1a9ac0, 0xff3a7a3a, 0xfff4f2ec);
        r.window.shutter = Colour (0xff2a6ab0); r.window.rows = 2;
        sunlight (r, 0xfffff8e0, 0.42f);
        tableOf (r, SurfaceFinish::painted, 0xff2a6ab0, 0xffd8d0c0);
        lightOf (r, 0xfffffaf0, 0.58f, 0xffffd8a0);
        // Nine props share the room with no two in one spot: palm and guitar stand on opposite
        // sides at x -1.25 and 1.3, while shelf and frame are 1.75 apart on the back wall.
        r.props = { onWall (K::door, 1.6f, 0.0f, 2.5f, 0xff2a6ab0, 0xffc8b498, 1.0f),
                    onWall (K::shelf, -1.0f, 0.5f, 0.0f, 0xff8a7a60, 0xffd06a3a, 0.8f),
                    onWall (K::frame, 0.75f, 0.75f, 0.0f, 0xff1a8ab0, 0xfff0c040, 0.7f, 1),
                    onFloor (K::palm, -1.25f, 1.6f, 0xff4a8a4a, 0xffb86a3a, 0.9f),
                    onFloor (K::guitar, 1.3f, 1.75f, 0xffc88a3a, 0xff3a2210, 0.9f, 0),
                    onFloor (K::rug, 0.0f, 2.7f, 0xff1a2a6a, 0xfff4f2ec, 1.0f, 1),
                    fromCeiling (K::fan, 0.2f, 1.6f, 2.6f, 0xff8a6a48, 0xfff4f2ec),
                    onTable (K::fruit, false, 0xfff0a020, 0xfff4f2ec),
                    onTable (K::mug, true, 0xfff4f2ec, 0xff000000) };
        rooms.push_back (r);
    }
    // The list now holds 33 rooms, one for each seed from 101 to 133. A new room goes in its own
    // block above this line.
    return rooms;
}
} // namespace pellux::roomart
