/*
 * Checks the look files built into the plugin against fixed tables: the list of looks, each look's
 * layout and art, and a few shared files. Most tests start from a resource identifier, turn its
 * bytes into a var or an image, and compare the result with a table row. The per-look tests take a
 * position in the list, follow that entry's "res" object to the identifiers of its files, and then
 * hold the art and the placed controls against the layout's "frame" size. Each case reads its
 * resources again, so the cases share no state and can run in any order. The last test looks at
 * LookStore itself, where the classic look must reuse images the store already holds.
 */
#include "editor/looks/EmbeddedResource.h"
#include "editor/looks/LookStore.h"
#include "editor/looks/VarAccess.h"
#include "tests/LookStoreFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
// An identifier that is not embedded gives no bytes, and no bytes parse to a void var, so nothing
// fails here. Callers therefore check for an array, an object or a non-void value before they
// trust what they read.
juce::var embeddedJson (const char* identifier)
{
    return pellux::parseJson (pellux::embeddedResource (identifier));
}

// An unknown identifier or undecodable bytes give an invalid image, whose width and height are
// both 0. Tests that compare sizes need a validity check or a size above zero beside them.
juce::Image embeddedImage (const juce::String& identifier)
{
    return pellux::decodeImage (pellux::embeddedResource (identifier));
}

// The value at a dotted path such as "rows.0.2.x": numbers index arrays, other parts name keys.
juce::var valueAt (const juce::var& root, const juce::String& path)
{
    // Walks down one part at a time: "rows.0.2.x" takes the key "rows", then element 0, then
    // element 2 of that, then the key "x". A key that an object does not have gives a void var,
    // which the caller can test for.
    auto value = root;

    // Only the dot separates parts, and no quote characters are recognised. A part made of digits
    // is taken as an array index, so a key spelled only in digits cannot be reached.
    for (const auto& part : juce::StringArray::fromTokens (path, ".", ""))
        value = part.containsOnly ("0123456789") ? pellux::elementAt (value, part.getIntValue()) : value[juce::Identifier (part)];

    return value;
}

// Each row is a look's id and its label. The row order is part of the test: row i must match entry
// i of the JSON list. The id is also the prefix of the look's resource identifiers.
const char* const lookTable[20][2] = {
    { "deco", "DECO" },         { "copper", "COPPER" },     { "showa", "SHOWA" },       { "teak", "TEAK" },
    { "workshop", "WORKSHOP" }, { "atomic", "ATOMIC" },     { "orbit", "ORBIT" },       { "lunar", "LUNAR" },
    { "carbon", "CARBON" },     { "modernist", "MODERNIST" }, { "memphis", "MEMPHIS" }, { "bakelite", "BAKELITE" },
    { "patina", "PATINA" },     { "marine", "MARINE" },     { "safari", "SAFARI" },     { "riva", "RIVA" },
    { "noir", "NOIR" },         { "terrazzo", "TERRAZZO" }, { "urushi", "URUSHI" },     { "cathedral", "CATHEDRAL" },
};

// Compares three things row by row: the table above, the embedded list, and what LookStore makes
// of that list. A new, renamed or moved look needs the same change in the table.
TEST (EmbeddedLookList, HoldsTheTwentyLooksInOrderWithTheirResourceNames)
{
    const auto list = embeddedJson ("brelolooks_json");
    // The assertions on type and length end the test early, so the loop below never asks for
    // entries that do not exist.
    ASSERT_TRUE (list.isArray()) << "brelolooks.json missing or not a JSON array";
    ASSERT_EQ (list.size(), 20);

    pellux::LookStore store;
    ASSERT_EQ (store.lookCount(), 20);

    for (int i = 0; i < 20; ++i)
    {
        const auto& entry = pellux::elementAt (list, i);
        const juce::String id (lookTable[i][0]);
        // The store's numbering runs one ahead of the list: "deco" is entry 0 of the JSON but look
        // 1 of the store, and "cathedral" is entry 19 and look 20.
        EXPECT_EQ (store.lookId (i + 1), id);
        EXPECT_EQ (store.lookLabel (i + 1), juce::String (lookTable[i][1]));

        // getDynamicObject gives null when "res" is not an object, so the null check has to come
        // before the properties are read.
        auto* res = entry["res"].getDynamicObject();
        ASSERT_NE (res, nullptr) << id;
        // The exact count, together with the twenty keys compared below, rules out an extra key.
        // It also keeps the index passed to getName in range.
        ASSERT_EQ (res->getProperties().size(), 20) << id;

        for (int k = 0; k < 20; ++k)
        {
            const auto& key = pellux::test::resKeys[k];
            // A JUCE object keeps its properties in the order they were added, so the k-th name
            // shows the order in the JSON text.
            EXPECT_EQ (res->getProperties().getName (k).toString(), juce::String (key.key)) << id << ": keys in order";
            // The identifier must be the id followed by the key's ending: "urushi" with an ending
            // "layout_json" gives "urushilayout_json", the form that the value table further down
            // reads.
            EXPECT_EQ (pellux::textOf (entry["res"], key.key), id + key.ending) << id;
        }
    }
}

// The parameter is the zero-based position in the JSON list, not the store's number, which is one
// higher.
class EmbeddedLook : public testing::TestWithParam<int>
{
};

// Every file of the look resolves and decodes, and the art has the size its drawing needs.
TEST_P (EmbeddedLook, FilesDecodeAtTheSizesTheirLayoutGives)
{
    const auto entry = pellux::elementAt (embeddedJson ("brelolooks_json"), GetParam());
    const auto id = pellux::textOf (entry, "id");
    // An entry that cannot be found shows up as an empty id. Stopping here avoids a run of
    // follow-on failures, one for each file.
    ASSERT_TRUE (id.isNotEmpty()) << "no look list entry " << GetParam();

    // Filled under the key, such as "base", not the identifier, so the size checks below read the
    // same for each look.
    std::map<juce::String, juce::Image> art;

    for (const auto& key : pellux::test::resKeys)
    {
        const auto identifier = pellux::textOf (entry["res"], key.key);
        // EXPECT, not ASSERT, lets the loop go on and report every file of the look that fails,
        // not just the first.
        EXPECT_GT (pellux::embeddedResource (identifier).size, 0) << identifier << " not embedded";

        // "layout" is the JSON file among the keys and is parsed separately below; the others are
        // decoded as pictures.
        if (juce::String (key.key) != "layout")
        {
            art[key.key] = embeddedImage (identifier);
            EXPECT_TRUE (art[key.key].isValid()) << identifier << " does not decode";
        }
    }

    const auto layout = pellux::parseJson (pellux::embeddedResource (pellux::textOf (entry["res"], "layout")));
    ASSERT_TRUE (layout.isObject()) << id << " layout does not parse";

    const auto frameW = pellux::numberAt (layout["frame"], 0);
    const auto frameH = pellux::numberAt (layout["frame"], 1);
    // Both sides must be above zero for the comparisons below to mean anything: an image that
    // failed to decode measures 0 by 0 and would match a frame of 0 by 0.
    ASSERT_GT (frameW, 0.0) << id;
    ASSERT_GT (frameH, 0.0) << id;

    // These two pictures cover the whole frame pixel for pixel. For urushi the frame is 1225 by
    // 1284, so both must have exactly that size.
    for (const auto* key : { "base", "neck" })
    {
        EXPECT_EQ (art[key].getWidth(), (int) frameW) << id << " " << key;
        EXPECT_EQ (art[key].getHeight(), (int) frameH) << id << " " << key;
    }

    // The shadow has one fixed size for each look, whatever the frame. It is the size the table of
    // shared art below gives for "shadow_png".
    EXPECT_EQ (art["shadow"].getBounds(), juce::Rectangle<int> (860, 981)) << id;

    // Only the shape is fixed, not the side. An undecoded image would pass as 0 by 0, but the
    // isValid check above has already reported it.
    for (const auto* key : { "knobSm", "knobLg", "knobAmb", "blades" })
        EXPECT_EQ (art[key].getWidth(), art[key].getHeight()) << id << " " << key << " must be square";

    // The key must be absent altogether; hasProperty is true even when the value is 0 or null.
    EXPECT_FALSE (layout.hasProperty ("bladeScale")) << id;
}

// The controls the layout places all sit on the base art, where its wells and slots are drawn.
TEST_P (EmbeddedLook, LayoutPlacesEveryControlOnTheDevice)
{
    const auto entry = pellux::elementAt (embeddedJson ("brelolooks_json"), GetParam());
    const auto layout = pellux::parseJson (pellux::embeddedResource (pellux::textOf (entry["res"], "layout")));
    ASSERT_TRUE (layout.isObject()) << "no layout for look list entry " << GetParam();

    // The device area starts at (0, 0), so layout positions are compared with it directly, in
    // frame units.
    const juce::Rectangle<double> device (pellux::numberAt (layout["frame"], 0), pellux::numberAt (layout["frame"], 1));
    const auto id = pellux::textOf (entry, "id");
    // Takes a centre and a side and tests the square around it. For urushi's first small knob, x
    // 275.5 and d 75.498 give 237.751 to 313.249, inside a width of 1225. A square that touches
    // the device edge still counts as inside, and a side of 0 tests a single point.
    const auto onDevice = [&] (double x, double y, double d, const juce::String& what) {
        EXPECT_TRUE (device.contains (juce::Rectangle<double> (x - d / 2, y - d / 2, d, d))) << id << " " << what;
    };

    for (const auto* row : { "small", "big" })
        for (int i = 0; i < (juce::String (row) == "small" ? 4 : 3); ++i)
        {
            const auto& knob = pellux::elementAt (layout[row], i);
            onDevice (pellux::numberOr (knob, "x", 0), pellux::numberOr (knob, "y", 0), pellux::numberOr (knob, "d", 0),
                      row + juce::String (i));
            // Absent values read as 0, and a point at (0, 0) lies on the device, so the position
            // check alone would pass for a knob the layout does not have. The diameter check
            // catches that.
            EXPECT_GT (pellux::numberOr (knob, "d", 0), 0.0) << id << " " << row << i;
        }

    const auto& keys = layout["keys"];
    const auto keyWidth = pellux::numberOr (keys, "w", 0);
    const auto floor = pellux::numberOr (keys, "floor", 0);
    EXPECT_GT (keyWidth, 0.0) << id;
    for (int i = 0; i < 4; ++i)
    {
        const auto x = pellux::numberAt (keys["x"], i);
        // x is the middle of a key and floor its lower edge, so the square stands on the floor
        // line. Urushi's first key, with x 215.5, floor 992.6 and w 43.8, covers 193.6 to 237.4
        // across and 948.8 to 992.6 down.
        EXPECT_TRUE (device.contains (juce::Rectangle<double> (x - keyWidth / 2, floor - keyWidth, keyWidth, keyWidth)))
            << id << " key " << i;
    }

    const auto& pan = layout["pan"];
    const auto cap = pellux::numberOr (pan, "btn", 0);
    // The block is tested as a square twice "btn" wide around its centre: for urushi, 70 gives
    // 140, so 770.6 to 910.6 across.
    onDevice (pellux::numberOr (pan, "cx", 0), pellux::numberOr (pan, "cy", 0), 2 * cap, "pan block");
    EXPECT_GT (cap, 0.0) << id;

    const auto& fader = layout["fader"];
    const auto y = pellux::numberOr (fader, "y", 0);
    // With a side of 0 just the end points of the fader line are tested, not the space its cap
    // takes up around them.
    onDevice (pellux::numberOr (fader, "x0", 0), y, 0, "fader left end");
    onDevice (pellux::numberOr (fader, "x1", 0), y, 0, "fader right end");
    // The strict order also fails when both ends are absent, since each then reads as 0.
    EXPECT_LT (pellux::numberOr (fader, "x0", 0), pellux::numberOr (fader, "x1", 0)) << id;

    const auto& screen = layout["screen"];
    const auto screenRect = juce::Rectangle<double>::leftTopRightBottom (
        pellux::numberOr (screen, "x0", 0), pellux::numberOr (screen, "y0", 0),
        pellux::numberOr (screen, "x1", 0), pellux::numberOr (screen, "y1", 0));
    // The rectangle is built from two corners, so swapped corners give a negative width or height,
    // which counts as empty. Urushi's corners give 463 by 75.
    EXPECT_FALSE (screenRect.isEmpty()) << id;
    EXPECT_TRUE (device.contains (screenRect)) << id << " screen";
}

// The upper bound is exclusive, so the cases run from 0 to 19. The bound is fixed here and does
// not follow the list: when a look is added, raise it along with the counts in the list test.
INSTANTIATE_TEST_SUITE_P (EveryLook, EmbeddedLook, testing::Range (0, 20));

// One expected number: the JSON resource, the dotted path inside it for valueAt, and the value.
struct TextValue
{
    const char* identifier;
    const char* path;
    double value;
};

// GoogleTest prints a failing parameter through this operator. It must stay in the namespace of
// TextValue to be found; without it the failure would show raw bytes.
std::ostream& operator<< (std::ostream& os, const TextValue& c)
{
    return os << c.identifier << " " << c.path;
}

// Whole numbers and fractions share one column of doubles, because the test converts what it reads
// to double before comparing. Changing one of these values in a JSON file means changing its row
// here too.
const TextValue textValues[] = {
    { "urushilayout_json", "frame.0", 1225 },
    { "urushilayout_json", "frame.1", 1284 },
    { "urushilayout_json", "bottom", 1222 },
    { "urushilayout_json", "neckCx", 612.5 },
    { "urushilayout_json", "baseWidth", 1120 },
    { "urushilayout_json", "guard.cx", 612.5 },
    { "urushilayout_json", "guard.cy", 95.4349355216882 },
    { "urushilayout_json", "guard.d", 1011.0199296600234 },
    { "urushilayout_json", "guardScale", 1.06 },
    { "urushilayout_json", "blades.d", 920.0281359906213 },
    { "urushilayout_json", "hubRatio", 0.219 },
    { "urushilayout_json", "small.0.x", 275.5 },
    { "urushilayout_json", "small.0.y", 669.93925 },
    { "urushilayout_json", "small.0.d", 75.498 },
    { "urushilayout_json", "small.1.x", 388.0 },
    { "urushilayout_json", "small.1.y", 667.31425 },
    { "urushilayout_json", "small.1.d", 78.498 },
    { "urushilayout_json", "small.2.x", 496.0 },
    { "urushilayout_json", "small.2.y", 665.93925 },
    { "urushilayout_json", "small.2.d", 75.498 },
    { "urushilayout_json", "small.3.x", 613.0 },
    { "urushilayout_json", "small.3.y", 667.31425 },
    { "urushilayout_json", "small.3.d", 78.498 },
    { "urushilayout_json", "smScale", 1.06 },
    { "urushilayout_json", "big.0.x", 672.5 },
    { "urushilayout_json", "big.0.y", 960.7275 },
    { "urushilayout_json", "big.0.d", 115.74 },
    { "urushilayout_json", "big.1.x", 827.0 },
    { "urushilayout_json", "big.1.y", 962.7275 },
    { "urushilayout_json", "big.1.d", 115.74 },
    { "urushilayout_json", "big.2.x", 984.0 },
    { "urushilayout_json", "big.2.y", 962.7275 },
    { "urushilayout_json", "big.2.d", 115.74 },
    { "urushilayout_json", "lgScale", 1.02 },
    { "urushilayout_json", "keys.x.0", 215.5 },
    { "urushilayout_json", "keys.x.1", 310.0 },
    { "urushilayout_json", "keys.x.2", 404.5 },
    { "urushilayout_json", "keys.x.3", 499.0 },
    { "urushilayout_json", "keys.floor", 992.6 },
    { "urushilayout_json", "keys.w", 43.8 },
    { "urushilayout_json", "keyScale", 1.28 },
    { "urushilayout_json", "pan.cx", 840.6 },
    { "urushilayout_json", "pan.cy", 673 },
    { "urushilayout_json", "pan.btn", 70 },
    { "urushilayout_json", "panAspect", 1.0 },
    { "urushilayout_json", "fader.x0", 200 },
    { "urushilayout_json", "fader.x1", 522 },
    { "urushilayout_json", "fader.y", 838 },
    { "urushilayout_json", "faderCapH", 62.4 },
    { "urushilayout_json", "screen.x0", 563 },
    { "urushilayout_json", "screen.y0", 804 },
    { "urushilayout_json", "screen.x1", 1026 },
    { "urushilayout_json", "screen.y1", 879 },
    { "urushilayout_json", "smLight", 1 },
    { "urushilayout_json", "lgLight", 1 },
    { "urushilayout_json", "syncLight", 1 },
    { "cathedrallayout_json", "guardScale", 1.06 },
    { "wells257_json", "plate.0", 1333 },
    { "wells257_json", "plate.1", 730 },
    { "wells257_json", "rows.0.0.x", 0.17929 },
    { "wells257_json", "rows.0.0.y", 0.18425 },
    { "wells257_json", "rows.0.0.d", 0.07052 },
    { "wells257_json", "rows.0.1.x", 0.2802 },
    { "wells257_json", "rows.0.1.y", 0.18356 },
    { "wells257_json", "rows.0.1.d", 0.07127 },
    { "wells257_json", "rows.0.2.x", 0.3811 },
    { "wells257_json", "rows.0.2.y", 0.18356 },
    { "wells257_json", "rows.0.2.d", 0.07052 },
    { "wells257_json", "rows.0.3.x", 0.482 },
    { "wells257_json", "rows.0.3.y", 0.18356 },
    { "wells257_json", "rows.0.3.d", 0.07127 },
    { "wells257_json", "rows.1.0.x", 0.56789 },
    { "wells257_json", "rows.1.0.y", 0.67534 },
    { "wells257_json", "rows.1.0.d", 0.11103 },
    { "wells257_json", "rows.1.1.x", 0.70818 },
    { "wells257_json", "rows.1.1.y", 0.67534 },
    { "wells257_json", "rows.1.1.d", 0.11103 },
    { "wells257_json", "rows.1.2.x", 0.84884 },
    { "wells257_json", "rows.1.2.y", 0.67534 },
    { "wells257_json", "rows.1.2.d", 0.11028 },
    { "wells257_json", "neck.cutPx", 197 },
    { "wells257_json", "neck.pivotX", 0.4996 },
    { "wells257_json", "keyBays.x.0", 0.11606 },
    { "wells257_json", "keyBays.x.1", 0.20668 },
    { "wells257_json", "keyBays.x.2", 0.29773 },
    { "wells257_json", "keyBays.x.3", 0.38966 },
    { "wells257_json", "keyBays.step", 0.0912 },
    { "wells257_json", "rects.buttonWell.y1", 0.7469041095890411 },
    { "wells257_json", "rects.panGrid.x0", 0.6624156039009752 },
    { "wells257_json", "rects.panGrid.y0", 0.07397260273972603 },
    { "wells257_json", "rects.panGrid.x1", 0.8162040510127532 },
    { "wells257_json", "rects.panGrid.y1", 0.27123287671232876 },
    { "wells257_json", "panPx", 36.0 },
    { "wells257_json", "rects.fader.x0", 0.10952738184546136 },
    { "wells257_json", "rects.fader.y0", 0.4575342465753425 },
    { "wells257_json", "rects.fader.x1", 0.40585146286571644 },
    { "wells257_json", "rects.fader.y1", 0.4931506849315068 },
    { "wells257_json", "rects.fader.yLine", 0.4903 },
    { "wells257_json", "rects.screenDisplay.x0", 0.4279 },
    { "wells257_json", "rects.screenDisplay.y0", 0.415 },
    { "wells257_json", "rects.screenDisplay.x1", 0.914 },
    { "wells257_json", "rects.screenDisplay.y1", 0.5701 },
    { "wells257_json", "rects.screen.x0", 0.4418604651162791 },
    { "wells257_json", "rects.screen.y0", 0.43561643835616437 },
    { "wells257_json", "rects.screen.x1", 0.8897224306076519 },
    { "wells257_json", "rects.screen.y1", 0.5301369863013699 },
    { "neck26_json", "part.housing_w", 264 },
    { "neck26_json", "part.housing_cy", 128 },
    { "neck26_json", "part.drop", 10 },
    { "neck26_json", "stub.open_cy", 36 },
};

class EmbeddedText : public testing::TestWithParam<TextValue>
{
};

TEST_P (EmbeddedText, CarriesItsValue)
{
    const auto& c = GetParam();
    const auto value = valueAt (embeddedJson (c.identifier), c.path);
    // A path that leads nowhere must stop here, because a void var converts to 0.0 and would be
    // reported as a wrong number.
    ASSERT_FALSE (value.isVoid()) << c.identifier << " has no " << c.path;
    // Without the type check a number stored as text would pass, since a var turns the string "12"
    // into 12.0. Booleans are allowed, so a true in the JSON satisfies an expected 1.
    EXPECT_TRUE (value.isDouble() || value.isInt() || value.isInt64() || value.isBool()) << c.identifier << " " << c.path;
    // Allows a difference of four units in the last place, which absorbs rounding in parsing but
    // no real change of the value.
    EXPECT_DOUBLE_EQ (static_cast<double> (value), c.value) << c.identifier << " " << c.path;
}

INSTANTIATE_TEST_SUITE_P (Values, EmbeddedText, testing::ValuesIn (textValues));

// A colour is text, so it does not fit the table of numbers. This plain test runs under the suite
// name EmbeddedText, while the table's cases run under Values/EmbeddedText, which matters when
// filtering tests.
TEST (EmbeddedText, UrushiHubColourIsGiven)
{
    EXPECT_EQ (valueAt (embeddedJson ("urushilayout_json"), "hubColor").toString(), juce::String ("#15120e"));
}

struct ArtSize
{
    const char* identifier;
    int width;
    int height; // 0: square, any side
};

std::ostream& operator<< (std::ostream& os, const ArtSize& c)
{
    return os << c.identifier;
}

// Rows with 0, 0 ask only for a square picture. The height alone selects that rule; the width is
// then ignored.
const ArtSize artSizes[] = {
    { "plate257bbase_png", 1333, 730 }, { "plate257neck_png", 1333, 221 }, { "keys201_png", 449, 571 },
    { "keys202_png", 449, 571 },        { "shadow_png", 860, 981 },         { "urushikeyup_png", 245, 437 },
    { "kcand03_png", 0, 0 },            { "knobc01_png", 0, 0 },            { "knobc02_png", 0, 0 },
    { "knob203_png", 0, 0 },            { "bladesc_png", 0, 0 },
};

class EmbeddedArt : public testing::TestWithParam<ArtSize>
{
};

TEST_P (EmbeddedArt, HasTheSizeItIsDrawnAt)
{
    const auto& c = GetParam();
    const auto image = embeddedImage (c.identifier);
    // This has to come before the square check, which an undecoded 0 by 0 image would pass.
    ASSERT_TRUE (image.isValid()) << c.identifier << " missing or does not decode";

    if (c.height == 0)
    {
        EXPECT_EQ (image.getWidth(), image.getHeight()) << c.identifier << " must be square";
    }
    else
    {
        EXPECT_EQ (image.getWidth(), c.width) << c.identifier;
        EXPECT_EQ (image.getHeight(), c.height) << c.identifier;
    }
}

INSTANTIATE_TEST_SUITE_P (Files, EmbeddedArt, testing::ValuesIn (artSizes));

// Ties the picture to the number in the JSON, so neither can change alone. The value table above
// also fixes housing_w, at 264.
TEST (EmbeddedArt, NeckColumnIsAsWideAsTheHousingOfTheNeckText)
{
    const auto housing = pellux::numberOr (embeddedJson ("neck26_json")["part"], "housing_w", 0);
    // Were both resources absent, each side of the comparison would be 0 and agree; this assertion
    // prevents that.
    ASSERT_GT (housing, 0.0);
    EXPECT_EQ (embeddedImage ("neck2601c_png").getWidth(), (int) housing);
}

TEST (ClassicLook, EveryImageDecodesAndTheRecordSharesThem)
{
    pellux::LookStore store;
    const auto& r = store.classicRecord;

    // These three have no counterpart in the record's pairs below, so they are only checked for
    // having decoded.
    for (const auto* image : { &store.neckPart, &store.headerKnobArt, &store.makerLogo })
        EXPECT_TRUE (image->isValid());

    // Each pair is an image of the record and the store's own image it must share. An image added
    // to both belongs here as well.
    const std::pair<const juce::Image*, const juce::Image*> shared[] = {
        { &r.base, &store.plateBase },         { &r.neck, &store.plateNeck },         { &r.guard, &store.classicGuard },
        { &r.blades, &store.classicBlades },   { &r.shadow, &store.classicShadow },   { &r.knobSm, &store.classicKnobSm },
        { &r.knobLg, &store.classicKnobLg },   { &r.knobAmb, &store.classicKnobAmb }, { &r.keyUp, &store.classicKeyUp },
        { &r.keyDn, &store.classicKeyDn },     { &r.fader, &store.classicFader },     { &r.panU[0], &store.classicPanU[0] },
        { &r.panU[1], &store.classicPanU[1] }, { &r.panU[2], &store.classicPanU[2] }, { &r.panU[3], &store.classicPanU[3] },
        { &r.panL[0], &store.classicPanL[0] }, { &r.panL[1], &store.classicPanL[1] }, { &r.panL[2], &store.classicPanL[2] },
        { &r.panL[3], &store.classicPanL[3] },
    };

    for (size_t i = 0; i < std::size (shared); ++i)
    {
        // Validity has to be checked too, because two null images compare equal.
        EXPECT_TRUE (shared[i].second->isValid()) << "classic image " << i;
        // Comparing JUCE images compares the pixel storage they refer to, not the pixels. A second
        // decode of the same file would fail, which is how the test proves that the memory is
        // shared.
        EXPECT_TRUE (*shared[i].first == *shared[i].second) << "classic image " << i << " is not the store's";
    }

    // The classic record carries no layout of its own; its measurements are in the store's plate
    // and neck layouts, which must both be objects.
    EXPECT_TRUE (r.layout.isVoid());
    EXPECT_TRUE (store.plateLayout.isObject());
    EXPECT_TRUE (store.neckLayout.isObject());
}
} // namespace
