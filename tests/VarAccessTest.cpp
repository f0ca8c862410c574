/*
 * Pins how the pellux helpers read loosely typed juce::var trees: entries by index, and numbers,
 * flags and texts by key. The case tables hold JSON text that the test bodies parse, so malformed
 * shapes are as easy to list as good ones. Across the tables, a value that is missing is kept
 * apart from one that is present but of another type.
 */
#include "editor/looks/VarAccess.h"

#include <gtest/gtest.h>

namespace
{
// Text that does not parse gives a void var and no error, so a typing slip in a case would quietly
// test the void value instead.
juce::var json (const char* text)
{
    return juce::JSON::parse (text);
}

// One lookup: found says whether elementAt must give the array's own entry, number what numberAt
// must read there. An entry can be found and still read 0, as null does.
struct ElementCase
{
    const char* what;
    const char* arrayText; // parsed, or a bare value when it is no JSON container
    int index;
    bool found;
    double number;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the
// struct's raw bytes.
std::ostream& operator<< (std::ostream& os, const ElementCase& c)
{
    return os << c.what;
}

// The framework's own indexing dereferences null for every case below that is not found.
const ElementCase elementCases[] = {
    { "inside", "[1225, 1284]", 1, true, 1284.0 },
    { "past the end of a short array", "[1225]", 1, false, 0.0 },
    { "negative index", "[1225, 1284]", -1, false, 0.0 },
    { "empty array", "[]", 0, false, 0.0 },
    { "an object, not an array", "{\"0\": 5}", 0, false, 0.0 },
    { "a text entry reads its leading number", "[\"12.5px\"]", 0, true, 12.5 },
    { "an object entry reads 0", "[{\"x\": 3}]", 0, true, 0.0 },
    { "true reads 1", "[true]", 0, true, 1.0 },
    { "null entry", "[null]", 0, true, 0.0 },
};

class ElementAt : public testing::TestWithParam<ElementCase>
{
};

TEST_P (ElementAt, GivesTheEntryOrAVoidValueAndNeverReadsOutside)
{
    const auto& c = GetParam();
    // Must stay a named local, because entry below refers to storage inside it.
    const auto array = json (c.arrayText);
    const auto& entry = pellux::elementAt (array, c.index);

    // Compares addresses, not values, so a helper that returned a copy of the entry would fail.
    // getArray() is null for a non-array, so it is only followed in the found cases.
    if (c.found)
        EXPECT_EQ (&entry, &array.getArray()->getReference (c.index)) << c.what;
    else
        EXPECT_TRUE (entry.isVoid()) << c.what;

    EXPECT_DOUBLE_EQ (pellux::numberAt (array, c.index), c.number) << c.what;
}

INSTANTIATE_TEST_SUITE_P (Shapes, ElementAt, testing::ValuesIn (elementCases));

TEST (ElementAt, ValuesThatAreNoArrayHaveNoEntries)
{
    // The text "[1, 2]" is a string var here, not parsed JSON, and must not be treated as an
    // array.
    for (const auto& value : { juce::var(), juce::var (3.5), juce::var ("[1, 2]"), juce::var (true) })
    {
        EXPECT_TRUE (pellux::elementAt (value, 0).isVoid()) << value.toString();
        EXPECT_EQ (pellux::numberAt (value, 0), 0.0) << value.toString();
    }
}

TEST (ElementAt, ChainsThroughNestedArraysAndObjects)
{
    // Two rows: the first holds one object, the second is empty.
    const auto plate = json (R"({"rows": [[{"x": 0.17929}], []]})");
    const auto& rows = plate["rows"];

    EXPECT_DOUBLE_EQ (pellux::numberOr (pellux::elementAt (pellux::elementAt (rows, 0), 0), "x", -1.0), 0.17929);
    // Row 1 exists but has no entry 0, so numberOr receives a void var and gives its fallback.
    EXPECT_EQ (pellux::numberOr (pellux::elementAt (pellux::elementAt (rows, 1), 0), "x", -1.0), -1.0);
    // Row 2 is missing altogether, so the void var of the inner call must itself be a valid
    // argument for the outer one.
    EXPECT_EQ (pellux::numberOr (pellux::elementAt (pellux::elementAt (rows, 2), 0), "x", -1.0), -1.0);
}

// The fallback differs from the expected value wherever the key is present, so a wrongly used
// fallback shows.
struct NumberCase
{
    const char* objectText;
    double fallback;
    double expected;
};

std::ostream& operator<< (std::ostream& os, const NumberCase& c)
{
    return os << c.objectText;
}

// A key that is there reads the framework's way even when that gives 0; only an absent key falls back.
const NumberCase numberCases[] = {
    { R"({"hubRatio": 0.219})", 0.21, 0.219 },
    { R"({})", 0.21, 0.21 },
    { R"({"hubRatio": null})", 0.21, 0.0 },
    { R"({"hubRatio": true})", 0.21, 1.0 },
    { R"({"hubRatio": false})", 0.21, 0.0 },
    { R"({"hubRatio": "0.3 of it"})", 0.21, 0.3 },
    { R"({"hubRatio": "wide"})", 0.21, 0.0 },
    { R"({"hubRatio": [0.5]})", 0.21, 0.0 },
    { R"({"hubRatio": {"v": 0.5}})", 0.21, 0.0 },
    { R"({"hubratio": 0.5})", 0.21, 0.21 },
    { R"([0.219])", 0.21, 0.21 },
};

class NumberOr : public testing::TestWithParam<NumberCase>
{
};

// Keys match by exact case: "hubratio" counts as absent and gives 0.21. A null under the right key
// counts as present and gives 0, as does text without a leading number.
TEST_P (NumberOr, ReadsAPresentKeyAndFallsBackOnlyWhenItIsAbsent)
{
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ (pellux::numberOr (json (c.objectText), "hubRatio", c.fallback), c.expected) << c.objectText;
}

INSTANTIATE_TEST_SUITE_P (Values, NumberOr, testing::ValuesIn (numberCases));

TEST (NumberOr, ValuesThatAreNoObjectGiveTheFallback)
{
    // The last value is text that looks like an object; it has no properties until parsed, so it
    // gives 50 too.
    for (const auto& value : { juce::var(), juce::var (2.0), juce::var ("{\"d\": 3}") })
        EXPECT_EQ (pellux::numberOr (value, "d", 50.0), 50.0) << value.toString();
}

struct FlagCase
{
    const char* objectText;
    bool fallback;
    bool expected;
};

std::ostream& operator<< (std::ostream& os, const FlagCase& c)
{
    // Names the fallback as well, since the two empty-object cases would otherwise print alike.
    return os << c.objectText << (c.fallback ? " or light" : " or dark");
}

// The limit is strict: 0.5 is false and 0.51 true. Where the key is present, the fallback is set
// to the opposite of the expected result, so returning it by mistake fails.
const FlagCase flagCases[] = {
    { R"({})", true, true },           { R"({})", false, false },       { R"({"lgLight": true})", false, true },
    { R"({"lgLight": false})", true, false }, { R"({"lgLight": 0.5})", true, false }, { R"({"lgLight": 0.51})", false, true },
    { R"({"lgLight": null})", true, false },  { R"({"lgLight": "1"})", false, true },
};

class FlagOr : public testing::TestWithParam<FlagCase>
{
};

TEST_P (FlagOr, MeansLightAboveOneHalf)
{
    const auto& c = GetParam();
    EXPECT_EQ (pellux::flagOr (json (c.objectText), "lgLight", c.fallback), c.expected) << c.objectText;
}

INSTANTIATE_TEST_SUITE_P (Values, FlagOr, testing::ValuesIn (flagCases));

TEST (TextOf, GivesOnlyTexts)
{
    // Covers a text, a number, an object and a null under their own keys. The number 7 must give
    // an empty string, not "7".
    const auto entry = json (R"({"id": "deco", "label": 7, "res": {"base": "decobase_png"}, "none": null})");

    EXPECT_EQ (pellux::textOf (entry, "id"), "deco");
    EXPECT_EQ (pellux::textOf (entry, "label"), "");
    EXPECT_EQ (pellux::textOf (entry, "res"), "");
    EXPECT_EQ (pellux::textOf (entry, "none"), "");
    EXPECT_EQ (pellux::textOf (entry, "missing"), "");
    // The same object that gave no text above can be passed on as the container for the next
    // lookup.
    EXPECT_EQ (pellux::textOf (entry["res"], "base"), "decobase_png");
    EXPECT_EQ (pellux::textOf (juce::var ("deco"), "id"), "");
    EXPECT_EQ (pellux::textOf (juce::var(), "id"), "");
}
} // namespace
