/*
 * Checks where the device's parts land on the face when a layout text or the bare plate is turned
 * into a FaceGeometry. Tables of measures and pixel bounds read the geometry of two embedded
 * looks, which embeddedGeometry builds once and shares. Small layouts written in the tests then
 * cover scale, defaults, colours and the fallback to the classic placement, and the last table
 * pins how halves are rounded to pixels.
 */
#include "editor/Palette.h"
#include "editor/face/FaceGeometry.h"
#include "editor/looks/LookStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
using pellux::FaceGeometry;

// Gives the first match or -1. embeddedGeometry passes the result on unchecked, so the id it asks
// for must be among the embedded looks.
int lookIndexOf (pellux::LookStore& store, const juce::String& id)
{
    for (int i = 0; i <= store.lookCount(); ++i)
        if (store.lookId (i) == id)
            return i;
    return -1;
}

// The device geometry the embedded texts give, for the classic look and for "urushi".
const FaceGeometry& embeddedGeometry (const juce::String& id)
{
    // Statics, so the geometries are built once and the returned references stay good from test to
    // test. The store comes first because both geometries read it. An id other than "classic"
    // gives urushi.
    static pellux::LookStore store;
    static const auto classic = pellux::placeLook (store.classicRecord.layout, store.plateLayout);
    static const auto urushi = pellux::placeLook (store.loadLook (lookIndexOf (store, "urushi")).layout, store.plateLayout);
    return id == "classic" ? classic : urushi;
}

struct Measure
{
    const char* look;
    const char* what;
    std::function<float (const FaceGeometry&)> read;
    double expected;
    int decimals; // the figure's decimals; its last digit may carry a second rounding
};

class FaceMeasures : public testing::TestWithParam<Measure>
{
};

TEST_P (FaceMeasures, MatchTheFigureToItsLastDigit)
{
    const auto& m = GetParam();
    const auto value = m.read (embeddedGeometry (m.look));
    // Allows one unit of the last digit either way: three decimals give 0.001. Four is close to
    // what a float can hold here, as values near 656 lie about 0.00006 apart.
    EXPECT_NEAR (value, m.expected, std::pow (10.0, -m.decimals)) << m.look << " " << m.what;
}

// The member's text serves both as the label and as the expression read, so calls such as capGap()
// and indexed entries such as keyCentres[0] work too.
#define MEASURE(look, member, expected, decimals) \
    Measure { look, #member, [] (const FaceGeometry& g) { return (float) (g.member); }, expected, decimals }

// The figures hang together, which helps when one has to change: classic deviceHeight over
// deviceScale is 306.6767 / 0.4201050 = 730, and in both looks capGap is 0.12 of capWidth, 36
// giving 4.32 and 36.092 giving 4.331.
INSTANTIATE_TEST_SUITE_P (
    ClassicAndUrushi, FaceMeasures,
    testing::Values (MEASURE ("classic", deviceScale, 0.4201050, 7), MEASURE ("classic", deviceHeight, 306.6767, 4),
                     MEASURE ("classic", plateHeight, 306.6767, 4), MEASURE ("classic", originY, 656.3234, 4),
                     MEASURE ("classic", originX, 150, 4), MEASURE ("classic", deviceWidth, 560, 4),
                     MEASURE ("classic", neckTop, 573.5627, 4), MEASURE ("classic", guardCx, 429.776, 3),
                     MEASURE ("classic", guardCy, 402.172, 3), MEASURE ("classic", guardSize, 560, 3),
                     MEASURE ("classic", hubSize, 123.984, 3), MEASURE ("classic", keyCentres[0], 214.994, 3),
                     MEASURE ("classic", keyCentres[1], 265.741, 3), MEASURE ("classic", keyCentres[2], 316.729, 3),
                     MEASURE ("classic", keyCentres[3], 368.210, 3), MEASURE ("classic", keyWidth, 40.8576, 4),
                     MEASURE ("classic", keyFloor, 882.3815, 4), MEASURE ("classic", panCentre.x, 564.014, 3),
                     MEASURE ("classic", panCentre.y, 709.257, 3), MEASURE ("classic", capWidth, 36, 3),
                     MEASURE ("classic", capHeight, 40.68, 2), MEASURE ("classic", capGap(), 4.32, 2),
                     MEASURE ("classic", faderTrack.getX(), 211.335, 3), MEASURE ("classic", faderTrack.getY(), 796.638, 3),
                     MEASURE ("classic", faderTrack.getWidth(), 165.941, 3),
                     MEASURE ("classic", faderTrack.getHeight(), 10.9227, 4),
                     MEASURE ("classic", faderCapCentreY, 806.687, 3), MEASURE ("classic", faderCapHeight, 19.115, 3),
                     MEASURE ("urushi", deviceScale, 0.5156013, 7), MEASURE ("urushi", originX, 114.194, 3),
                     MEASURE ("urushi", originY, 341.435, 3), MEASURE ("urushi", neckTop, 341.435, 3),
                     MEASURE ("urushi", deviceWidth, 631.612, 3), MEASURE ("urushi", deviceHeight, 662.032, 3),
                     MEASURE ("urushi", plateHeight, 662.032, 3), MEASURE ("urushi", guardCx, 430, 3),
                     MEASURE ("urushi", guardCy, 390.642, 3), MEASURE ("urushi", guardSize, 552.560, 3),
                     MEASURE ("urushi", bladeSize, 474.368, 3), MEASURE ("urushi", hubSize, 121.011, 3),
                     MEASURE ("urushi", baseRectLeft, 141.263, 3), MEASURE ("urushi", baseRectWidth, 577.473, 3),
                     MEASURE ("urushi", baseRectBottom, 971.5, 3), MEASURE ("urushi", keyCentres[0], 225.306, 3),
                     MEASURE ("urushi", keyCentres[1], 274.031, 3), MEASURE ("urushi", keyCentres[2], 322.755, 3),
                     MEASURE ("urushi", keyCentres[3], 371.479, 3), MEASURE ("urushi", keyWidth, 28.9067, 4),
                     MEASURE ("urushi", keyFloor, 853.221, 3), MEASURE ("urushi", capWidth, 36.092, 3),
                     MEASURE ("urushi", capHeight, 36.092, 3), MEASURE ("urushi", capGap(), 4.331, 3),
                     MEASURE ("urushi", faderTrack.getX(), 217.314, 3), MEASURE ("urushi", faderTrack.getY(), 767.837, 3),
                     MEASURE ("urushi", faderTrack.getWidth(), 166.024, 3),
                     MEASURE ("urushi", faderTrack.getHeight(), 11.343, 3),
                     MEASURE ("urushi", faderCapCentreY, 773.509, 3), MEASURE ("urushi", faderCapHeight, 32.174, 3)));

struct Placed
{
    const char* look;
    const char* child;
    std::function<juce::Rectangle<int> (const FaceGeometry&)> bounds;
    juce::Rectangle<int> expected;
};

class FaceBounds : public testing::TestWithParam<Placed>
{
};

// Whole-pixel rectangles are compared without a tolerance, so a changed rounding step can fail
// here even when FaceMeasures still passes.
TEST_P (FaceBounds, AreExact)
{
    const auto& p = GetParam();
    EXPECT_EQ (p.bounds (embeddedGeometry (p.look)), p.expected) << p.look << " " << p.child;
}

// Captures the index by value, because the function is called after smallKnob has returned.
std::function<juce::Rectangle<int> (const FaceGeometry&)> smallKnob (size_t i)
{
    return [i] (const FaceGeometry& g) { return FaceGeometry::knobBounds (g.smallKnobs[i]); };
}

std::function<juce::Rectangle<int> (const FaceGeometry&)> bigKnob (size_t i)
{
    return [i] (const FaceGeometry& g) { return FaceGeometry::knobBounds (g.bigKnobs[i]); };
}

const auto blades = [] (const FaceGeometry& g) { return g.bladeBounds(); };
const auto panCaps = [] (const FaceGeometry& g) { return g.panCapsBounds(); };
const auto screen = [] (const FaceGeometry& g) { return g.screenBounds(); };

// Urushi's Blades follow from its measures: 430 - 474.368 / 2 = 192.816 rounds to 193, 390.642 -
// 237.184 = 153.458 rounds to 153, and the size rounds to 474.
INSTANTIATE_TEST_SUITE_P (
    ClassicAndUrushi, FaceBounds,
    testing::Values (Placed { "classic", "Blades", blades, { 200, 173, 459, 459 } },
                     Placed { "classic", "SAT", smallKnob (0), { 224, 686, 53, 53 } },
                     Placed { "classic", "SMOOTH", smallKnob (1), { 280, 686, 54, 54 } },
                     Placed { "classic", "SWING", smallKnob (2), { 337, 686, 53, 53 } },
                     Placed { "classic", "PAN DEPTH", smallKnob (3), { 393, 686, 54, 54 } },
                     Placed { "classic", "RATE", bigKnob (0), { 439, 835, 57, 57 } },
                     Placed { "classic", "WAVE", bigKnob (1), { 518, 835, 57, 57 } },
                     Placed { "classic", "SYNC", bigKnob (2), { 597, 835, 57, 57 } },
                     Placed { "classic", "pan caps", panCaps, { 522, 662, 84, 94 } },
                     Placed { "classic", "Screen", screen, { 390, 784, 272, 48 } },
                     Placed { "urushi", "Blades", blades, { 193, 153, 474, 474 } },
                     Placed { "urushi", "SAT", smallKnob (0), { 236, 666, 41, 41 } },
                     Placed { "urushi", "SMOOTH", smallKnob (1), { 293, 664, 43, 43 } },
                     Placed { "urushi", "SWING", smallKnob (2), { 349, 664, 41, 41 } },
                     Placed { "urushi", "PAN DEPTH", smallKnob (3), { 409, 664, 43, 43 } },
                     Placed { "urushi", "RATE", bigKnob (0), { 431, 806, 61, 61 } },
                     Placed { "urushi", "WAVE", bigKnob (1), { 510, 807, 61, 61 } },
                     Placed { "urushi", "SYNC", bigKnob (2), { 591, 807, 61, 61 } },
                     Placed { "urushi", "pan caps", panCaps, { 505, 646, 85, 85 } },
                     Placed { "urushi", "Screen", screen, { 404, 756, 239, 39 } }));

// The sync pointer is checked apart from the large one, since on classic it is light while the
// large one is dark; on urushi both are light.
TEST (FaceLayout, ClassicAndUrushiPickTheirHubPointersAndBezel)
{
    const auto& classic = embeddedGeometry ("classic");
    EXPECT_TRUE (classic.classic);
    EXPECT_FALSE (classic.hasBaseRect);
    EXPECT_FALSE (classic.noBezel);
    EXPECT_EQ (classic.hubColour, pellux::Palette::accentOrange);
    EXPECT_EQ (classic.smallPointer, pellux::Palette::pointerLight);
    EXPECT_EQ (classic.largePointer, pellux::Palette::pointerDark);
    EXPECT_EQ (classic.syncPointer, pellux::Palette::pointerLight);

    const auto& urushi = embeddedGeometry ("urushi");
    EXPECT_FALSE (urushi.classic);
    EXPECT_TRUE (urushi.hasBaseRect);
    EXPECT_TRUE (urushi.noBezel);
    EXPECT_EQ (urushi.hubColour, juce::Colour (0xff15120eu));
    EXPECT_EQ (urushi.smallPointer, pellux::Palette::pointerLight);
    EXPECT_EQ (urushi.largePointer, pellux::Palette::pointerLight);
    EXPECT_EQ (urushi.syncPointer, pellux::Palette::pointerLight);
}

// A layout that places a device: guard top at 100, bottom line at 941.5, so one face unit per pixel.
juce::var unitLayout (const juce::String& extraJson = {})
{
    // The guard's top is 300 - 400 / 2 = 100, which leaves 841.5 down to the bottom line.
    // extraJson goes in after the guard entry, so it must begin with a comma; left empty, the text
    // is still valid JSON.
    return juce::JSON::parse (R"({"frame": [600, 900], "bottom": 941.5, "neckCx": 300,
                                 "guard": {"cx": 300, "cy": 300, "d": 400})"
                              + extraJson + "}");
}

TEST (FaceLayout, ALayoutPlacesByItsScaleAndDefaults)
{
    // At scale 1 the origin is a plain shift: the guard's top moves from 100 to 130, so originY is
    // 30 and guardCy 300 + 30 = 330. An originX of 130 puts neckCx at 300 + 130 = 430. The plate
    // can be left empty, as this layout places the device by itself.
    const auto g = pellux::placeLook (unitLayout(), {});
    EXPECT_FALSE (g.classic);
    EXPECT_FLOAT_EQ (g.deviceScale, 1.0f);
    EXPECT_FLOAT_EQ (g.originX, 130.0f);
    EXPECT_FLOAT_EQ (g.originY, 30.0f);
    EXPECT_FLOAT_EQ (g.guardCy, 330.0f) << "the guard's top edge lands on 130";
    EXPECT_FLOAT_EQ (g.hubSize, 0.21f * 400) << "hubRatio defaults to 0.21 of the guard";
    EXPECT_FLOAT_EQ (g.faderCapHeight, 50.0f) << "faderCapH defaults to 50";
    EXPECT_EQ (g.hubColour, pellux::Palette::accentOrange);
    EXPECT_EQ (g.largePointer, pellux::Palette::pointerDark) << "lgLight defaults to dark";
}

// A default stands in only for a missing key. Null is present and converts to 0, so the hub is 0 *
// 400 = 0 instead of 84.
TEST (FaceLayout, AKeyPresentAsNullReadsZeroNotItsDefault)
{
    EXPECT_FLOAT_EQ (pellux::placeLook (unitLayout (R"(, "hubRatio": null)"), {}).hubSize, 0.0f);
}

struct HubCase
{
    const char* json;
    juce::uint32 expected;
};

class HubColours : public testing::TestWithParam<HubCase>
{
};

TEST_P (HubColours, SixHexDigitsOrTheAccent)
{
    const auto g = pellux::placeLook (unitLayout (GetParam().json), {});
    EXPECT_EQ (g.hubColour, juce::Colour (GetParam().expected)) << GetParam().json;
}

// Hash signs are dropped wherever they stand, so ##15#120e reads as 15120e, and full alpha goes in
// front. Five digits are too few, and 1315342 is a JSON number of seven; both give the accent,
// 0xffe67908.
INSTANTIATE_TEST_SUITE_P (Texts, HubColours,
                          testing::Values (HubCase { R"(, "hubColor": "#15120e")", 0xff15120e },
                                           HubCase { R"(, "hubColor": "15120e")", 0xff15120e },
                                           HubCase { R"(, "hubColor": "##15#120e")", 0xff15120e },
                                           HubCase { R"(, "hubColor": "#15120")", 0xffe67908 },
                                           HubCase { R"(, "hubColor": 1315342)", 0xffe67908 }));

class UnplaceableLayouts : public testing::TestWithParam<const char*>
{
};

// A layout that cannot give a finite, positive scale would put every control at infinity or
// mirror the device; such a look is placed like the classic look instead.
TEST_P (UnplaceableLayouts, FallBackToTheClassicPlacement)
{
    static pellux::LookStore store;
    const auto layout = juce::JSON::parse (GetParam());
    const auto classic = pellux::placeFromPlate (store.plateLayout);
    const auto g = pellux::placeLook (layout, store.plateLayout);

    EXPECT_TRUE (g.classic);
    EXPECT_EQ (g.bladeBounds(), classic.bladeBounds());
    EXPECT_EQ (g.screenBounds(), classic.screenBounds());
    EXPECT_TRUE (std::isfinite (g.deviceScale) && g.deviceScale > 0);
}

// The first four have no bottom line or guard to read. In the fifth the guard's top is 150 - 100 /
// 2 = 100, level with the bottom, so the height between them is zero; in the sixth the bottom lies
// 50 above it, so the height is negative. In the last, 1e308 + 1.5e308 goes past the largest
// double.
INSTANTIATE_TEST_SUITE_P (Layouts, UnplaceableLayouts,
                          testing::Values ("", "[1, 2]", "\"text\"", "{}",
                                           R"({"bottom": 100, "guard": {"cy": 150, "d": 100}})",
                                           R"({"bottom": 50, "guard": {"cy": 150, "d": 100}})",
                                           R"({"bottom": 1e308, "guard": {"cy": -1e308, "d": 1e308}})"));

// The plate's first number is zero, and a scale divided by it would be infinite and carry on into
// the height and the neck. Only finiteness is asked for, not particular values.
TEST (FaceLayout, AFlatPlateGivesAFiniteDevice)
{
    const auto g = pellux::placeFromPlate (juce::JSON::parse (R"({"plate": [0, 730]})"));
    EXPECT_TRUE (std::isfinite (g.deviceScale));
    EXPECT_TRUE (std::isfinite (g.plateHeight));
    EXPECT_TRUE (std::isfinite (g.neckTop));
}

struct Rounding
{
    float centre, size;
    int left;
};

class CentredBounds : public testing::TestWithParam<Rounding>
{
};

// Only the horizontal side is tested, with the vertical centre fixed at zero. The left edge is
// centre - size / 2, and a half goes to the even pixel: 8.5 gives 8, where rounding away from zero
// would give 9. The width is rounded from the size alone, not from the distance between two
// rounded edges.
TEST_P (CentredBounds, RoundHalvesToEven)
{
    const auto& r = GetParam();
    const auto b = pellux::centredBounds (r.centre, 0.0f, r.size, r.size);
    EXPECT_EQ (b.getX(), r.left) << r.centre << " " << r.size;
    EXPECT_EQ (b.getWidth(), juce::roundToInt (r.size));
}

// These halves and quarters are exact in a float, so the ties are real. The fourth row has none on
// the left edge, as 10.25 - 0.25 is exactly 10, but its width of 0.5 is one.
INSTANTIATE_TEST_SUITE_P (Halves, CentredBounds,
                          testing::Values (Rounding { 10.0f, 3.0f, 8 },  // 8.5 -> 8
                                           Rounding { 10.0f, 1.0f, 10 }, // 9.5 -> 10
                                           Rounding { 10.0f, 5.0f, 8 },  // 7.5 -> 8
                                           Rounding { 10.25f, 0.5f, 10 },
                                           Rounding { 0.0f, 1.0f, 0 })); // -0.5 -> 0
} // namespace
