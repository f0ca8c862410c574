/*
 * Tests how looks are listed, loaded on demand, kept and shared. Most tests fill a fake resource
 * table, build a store on its lookup, then load a look by number and inspect the returned record,
 * with the table's request count revealing when files are read. Numbers start at 1, and 0 or less
 * names the classic look. The last test instead follows the process-wide store through the
 * lifetime of its holders.
 */
#include "editor/looks/LookStore.h"
#include "editor/looks/LookStoreHolder.h"
#include "editor/looks/VarAccess.h"
#include "tests/LookStoreFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
using pellux::LookRecord;
using pellux::LookStore;
using pellux::test::FakeResources;

// Twenty looks, of which "look1" has all its files.
struct TwentyLooks : public testing::Test
{
    // Only the table is prepared here; each test makes its own store, so it can still remove or
    // replace files beforehand.
    TwentyLooks()
    {
        resources.addText ("brelolooks_json", pellux::test::makeLookList (20));
        pellux::test::addLookFiles (resources, "look1");
    }

    FakeResources resources;
};

class OutsideTheList : public TwentyLooks, public testing::WithParamInterface<int>
{
};

TEST_P (OutsideTheList, LoadsTheClassicRecordAndBuildsNothing)
{
    LookStore store (resources.lookup());
    // Taken after construction because making the store already reads the look list.
    const auto requestsAfterConstruction = resources.requests;

    // Addresses are compared to show that the classic record itself is returned, not a copy of it.
    EXPECT_EQ (&store.loadLook (GetParam()), &store.classicRecord);
    EXPECT_EQ (resources.requests, requestsAfterConstruction);
    EXPECT_TRUE (std::all_of (store.lookRecords.begin(), store.lookRecords.end(), [] (auto& r) { return r == nullptr; }));
}

// With twenty looks, 21 is the first number past the end; 0 and the negatives lie below the first.
INSTANTIATE_TEST_SUITE_P (Indexes, OutsideTheList, testing::Values (0, -3, 21, -1, 1000));

TEST_F (TwentyLooks, ALookIsDecodedOnFirstUseAndKept)
{
    LookStore store (resources.lookup());
    ASSERT_EQ (store.lookCount(), 20);
    ASSERT_EQ (store.lookRecords.size(), 20u);
    EXPECT_EQ (resources.requests, 1) << "only the look list is read when the store is made";

    const auto& first = store.loadLook (1);
    EXPECT_EQ (resources.requests, 1 + 20) << "19 images and the layout";
    EXPECT_NE (&first, &store.classicRecord);

    // Look 2 is listed but has no files. Its 20 lookups all miss and still count, which gives the
    // second 20 in the total of 41 below.
    store.loadLook (2);
    const auto& again = store.loadLook (1);
    EXPECT_EQ (&again, &first);
    EXPECT_EQ (resources.requests, 1 + 20 + 20) << "loading look 1 again decodes nothing";
    // Look numbers are one-based and the vector is zero-based, so look 1 sits in slot 0.
    EXPECT_EQ (store.lookRecords[0].get(), &first);
}

TEST_F (TwentyLooks, EveryResKeyFillsItsOwnField)
{
    LookStore store (resources.lookup());
    const auto& record = store.loadLook (1);

    // addLookFiles gives the image of res key k the width 10 + k (keys in the look list's order).
    const std::pair<const char*, const juce::Image*> fields[] = {
        { "base", &record.base },       { "neck", &record.neck },     { "guard", &record.guard },
        { "blades", &record.blades },   { "shadow", &record.shadow }, { "knobSm", &record.knobSm },
        { "knobLg", &record.knobLg },   { "knobAmb", &record.knobAmb }, { "fader", &record.fader },
        { "keyUp", &record.keyUp },     { "keyDn", &record.keyDn },   { "panU0", &record.panU[0] },
        { "panU1", &record.panU[1] },   { "panU2", &record.panU[2] }, { "panU3", &record.panU[3] },
        { "panL0", &record.panL[0] },   { "panL1", &record.panL[1] }, { "panL2", &record.panL[2] },
        { "panL3", &record.panL[3] },
    };

    for (const auto& [key, image] : fields)
    {
        // Finds the key's place in resKeys by text. "panU0" is at position 11, so its image must
        // be 21 wide. A key that is not found gives position 20 and width 30, which no image has,
        // so a misspelt key fails too.
        const auto position = std::find_if (std::begin (pellux::test::resKeys), std::end (pellux::test::resKeys),
                                            [key = key] (auto& k) { return juce::String (k.key) == key; })
                              - std::begin (pellux::test::resKeys);
        EXPECT_EQ (image->getWidth(), 10 + position) << key;
    }

    // The fixture's frame is [640, 480], so element 1 is 480.
    EXPECT_EQ (pellux::numberAt (record.layout["frame"], 1), 480.0);
}

TEST_F (TwentyLooks, AMissingFileLeavesOnlyItsImageNull)
{
    resources.remove ("look1guard_png");
    LookStore store (resources.lookup());
    const auto& record = store.loadLook (1);

    EXPECT_FALSE (record.guard.isValid());
    // The neighbours of the missing guard image, and samples from both panel arrays, must still
    // have loaded.
    for (const auto* image : { &record.base, &record.neck, &record.blades, &record.shadow, &record.knobSm,
                               &record.knobLg, &record.knobAmb, &record.fader, &record.keyUp, &record.keyDn,
                               &record.panU[0], &record.panU[3], &record.panL[0], &record.panL[3] })
        EXPECT_TRUE (image->isValid());
    EXPECT_TRUE (record.layout.isObject());
}

TEST_F (TwentyLooks, ALookWithoutFilesHasNullImagesAndAVoidLayout)
{
    LookStore store (resources.lookup());
    const auto& record = store.loadLook (20);

    // A listed look gets a record of its own even when none of its files exist; the classic record
    // is only for numbers outside the list.
    EXPECT_NE (&record, &store.classicRecord);
    EXPECT_FALSE (record.base.isValid());
    EXPECT_FALSE (record.panL[3].isValid());
    EXPECT_TRUE (record.layout.isVoid());
}

struct NameCase
{
    int index;
    const char* id;
    const char* label;
};

// Lets GoogleTest name the case in its output instead of dumping the bytes of the struct.
std::ostream& operator<< (std::ostream& os, const NameCase& c)
{
    return os << "index " << c.index;
}

// Names treat the two ends differently: 0 and below give the classic look, while 21, past the end,
// gives empty texts. Loading falls back to the classic record at both ends.
const NameCase nameCases[] = {
    { 0, "classic", "CLASSIC" }, { -3, "classic", "CLASSIC" }, { 1, "look1", "LOOK 1" },
    { 20, "look20", "LOOK 20" }, { 21, "", "" },
};

class LookNames : public TwentyLooks, public testing::WithParamInterface<NameCase>
{
};

TEST_P (LookNames, ComeFromTheListAfterTheClassicLook)
{
    LookStore store (resources.lookup());
    EXPECT_EQ (store.lookId (GetParam().index), juce::String (GetParam().id));
    EXPECT_EQ (store.lookLabel (GetParam().index), juce::String (GetParam().label));
}

INSTANTIATE_TEST_SUITE_P (Indexes, LookNames, testing::ValuesIn (nameCases));

TEST (LookStore, WithoutALookListOnlyTheClassicLookExists)
{
    // Declared before the store so that it is destroyed after it, as the lookup refers to this
    // table.
    FakeResources nothing;
    LookStore store (nothing.lookup());

    EXPECT_TRUE (store.lookList.isVoid());
    EXPECT_EQ (store.lookCount(), 0);
    EXPECT_TRUE (store.lookRecords.empty());
    // With no looks listed, even number 1 is out of range and falls back like any other.
    EXPECT_EQ (&store.loadLook (5), &store.classicRecord);
    EXPECT_EQ (&store.loadLook (1), &store.classicRecord);
    EXPECT_EQ (store.lookId (0), "classic");

    // The classic art and the room list do not come through the lookup.
    EXPECT_TRUE (store.plateBase.isValid()) << "classic art embedded";
    EXPECT_TRUE (store.classicRecord.keyUp.isValid()) << "classic art embedded";
    EXPECT_EQ (store.roomList.size(), 33) << "rooms.json embedded";
}

struct BrokenListCase
{
    const char* what;
    const char* text;
    // Counts the array's entries whatever they contain, so [42] counts as one look, while text
    // that is not an array gives 0.
    int lookCount;
};

std::ostream& operator<< (std::ostream& os, const BrokenListCase& c)
{
    return os << c.what;
}

const BrokenListCase brokenLists[] = {
    { "not JSON", "[{\"id\": \"deco\",", 0 },
    { "an object", R"({"id": "deco", "res": {}})", 0 },
    { "an empty array", "[]", 0 },
    { "an entry without res", R"([{"id": "deco", "label": "DECO"}])", 1 },
    { "res values that are no texts", R"([{"id": "deco", "res": {"base": 1, "layout": null}}])", 1 },
    { "an entry that is no object", R"([42])", 1 },
};

class BrokenLookList : public testing::TestWithParam<BrokenListCase>
{
};

TEST_P (BrokenLookList, GivesNullImagesAndNothingWorse)
{
    const auto& c = GetParam();
    FakeResources resources;
    resources.addText ("brelolooks_json", c.text);
    // The files for "deco" do exist, so null images below can only result from the malformed
    // entry, not from absent files.
    pellux::test::addLookFiles (resources, "deco");
    LookStore store (resources.lookup());

    // Stops here on a mismatch, since the expectations that follow depend on this count.
    ASSERT_EQ (store.lookCount(), c.lookCount) << c.what;

    const auto& record = store.loadLook (1);
    // Checks both directions: with no entries the record must be the classic one, and with one
    // entry it must not be.
    EXPECT_EQ (&record == &store.classicRecord, c.lookCount == 0) << c.what;

    if (c.lookCount > 0)
    {
        EXPECT_FALSE (record.base.isValid()) << c.what;
        EXPECT_FALSE (record.panU[0].isValid()) << c.what;
        EXPECT_TRUE (record.layout.isVoid()) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P (Texts, BrokenLookList, testing::ValuesIn (brokenLists));

TEST_F (TwentyLooks, ALayoutThatDoesNotParseIsVoid)
{
    // Replaces the fixture's layout with text lacking the closing brace. The images are untouched,
    // so the failure has to stay confined to the layout.
    resources.addText ("look1layout_json", R"({"frame": [640, 480])");
    LookStore store (resources.lookup());

    EXPECT_TRUE (store.loadLook (1).layout.isVoid());
    EXPECT_TRUE (store.loadLook (1).base.isValid());
}

TEST (LookStoreHolder, EditorsShareOneStoreAndTheLastOneFreesIt)
{
    // The store pointer and the use count are globals, so the steps below only make sense from a
    // clean start; a leftover from another test ends this one here.
    ASSERT_EQ (pellux::sharedLookStore, nullptr);
    ASSERT_EQ (pellux::lookStoreUseCount, 0);

    auto first = std::make_unique<pellux::LookStoreHolder>();
    auto second = std::make_unique<pellux::LookStoreHolder>();
    EXPECT_EQ (pellux::lookStoreUseCount, 2);
    EXPECT_EQ (pellux::sharedLookStore, nullptr) << "holders alone make no store";

    // The first request creates the store, and later ones return the same object.
    auto& store = LookStore::getShared();
    EXPECT_EQ (&LookStore::getShared(), &store);
    EXPECT_EQ (pellux::sharedLookStore, &store);
    // Loads a look so that the final check can tell a new store from this one.
    store.loadLook (1);

    // One holder remains, so the store must survive.
    first.reset();
    EXPECT_EQ (pellux::lookStoreUseCount, 1);
    EXPECT_EQ (pellux::sharedLookStore, &store);

    // The last release frees the store, so the reference above dangles from here on and must not
    // be used again.
    second.reset();
    EXPECT_EQ (pellux::lookStoreUseCount, 0);
    EXPECT_EQ (pellux::sharedLookStore, nullptr);

    // A local holder, released at the end of the test, so the fresh store is not left behind for
    // other tests.
    pellux::LookStoreHolder third;
    auto& fresh = LookStore::getShared();
    EXPECT_EQ (pellux::sharedLookStore, &fresh);
    // Looks at the contents and not the address, because a new store may be allocated where the
    // old one was.
    EXPECT_TRUE (std::all_of (fresh.lookRecords.begin(), fresh.lookRecords.end(), [] (auto& r) { return r == nullptr; }))
        << "a new store has no look loaded";
}
} // namespace
