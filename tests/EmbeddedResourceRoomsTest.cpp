/*
 * Checks the list of rooms that LookStore reads, and the embedded picture of each room, against a
 * fixed table. The suites share one static store through their fixture, which builds it before a
 * suite's first case and drops it after the last. Each case takes one position, compares the list
 * entry there with the table row, then fetches and decodes the picture that the row names.
 */
#include "editor/looks/EmbeddedResource.h"
#include "editor/looks/LookStore.h"
#include "editor/looks/VarAccess.h"

#include <gtest/gtest.h>

namespace
{
struct Room
{
    const char* file;
    const char* label; // UTF-8
    const char* res;
};

// The row order is the list order. In each row res is "room", the file name without its hyphens,
// and "_jpg", while the label is free text and may differ, as with "baghdad" and "IRAQ". Two
// labels are split into adjacent literals because a hex escape takes in all hex digits that
// follow: unsplit, the 68 would become part of \x99. The three escaped bytes are the UTF-8 form of
// a right single quote.
const Room roomTable[] = {
    { "panama-v5", "PANAMA", "roompanamav5_jpg" },
    { "muscle-shoals-68", "MUSCLE SHOALS \xe2\x80\x99"
                          "68",
      "roommuscleshoals68_jpg" },
    { "kingston-yard", "KINGSTON", "roomkingstonyard_jpg" },
    { "neon-apartment", "NEON NOIR", "roomneonapartment_jpg" },
    { "havana", "HAVANA", "roomhavana_jpg" },
    { "tokyo", "TOKYO", "roomtokyo_jpg" },
    { "san-juan", "SAN JUAN", "roomsanjuan_jpg" },
    { "marrakech", "MARRAKECH", "roommarrakech_jpg" },
    { "lagos", "LAGOS", "roomlagos_jpg" },
    { "bangkok", "BANGKOK", "roombangkok_jpg" },
    { "lisbon", "LISBOA", "roomlisbon_jpg" },
    { "new-orleans", "NEW ORLEANS", "roomneworleans_jpg" },
    { "mexico-city", "MEXICO CITY", "roommexicocity_jpg" },
    { "baghdad", "IRAQ", "roombaghdad_jpg" },
    { "manila", "PHILIPPINES", "roommanila_jpg" },
    { "krakow", "POLAND", "roomkrakow_jpg" },
    { "sydney", "AUSTRALIA", "roomsydney_jpg" },
    { "oakland", "OAKLAND", "roomoakland_jpg" },
    { "new-york", "NEW YORK", "roomnewyork_jpg" },
    { "cartagena", "COLOMBIA", "roomcartagena_jpg" },
    { "cape-town", "SOUTH AFRICA", "roomcapetown_jpg" },
    { "london", "ENGLAND", "roomlondon_jpg" },
    { "los-angeles", "LOS ANGELES", "roomlosangeles_jpg" },
    { "chicago", "CHICAGO", "roomchicago_jpg" },
    { "canada", "CANADA", "roomcanada_jpg" },
    { "berlin", "GERMANY", "roomberlin_jpg" },
    { "finland", "FINLAND", "roomfinland_jpg" },
    { "paris", "FRANCE", "roomparis_jpg" },
    { "istanbul", "TURKEY", "roomistanbul_jpg" },
    { "siberia", "SIBERIA", "roomsiberia_jpg" },
    { "miami-motel", "MIAMI MOTEL \xe2\x80\x99"
                     "78",
      "roommiamimotel_jpg" },
    { "joshua-tree", "JOSHUA TREE", "roomjoshuatree_jpg" },
    { "cape-verde", "CAPE VERDE", "roomcapeverde_jpg" },
};

// The store reads the room list when it is made; one store serves every room case.
class EmbeddedRooms : public testing::Test
{
protected:
    // GoogleTest calls this once for each suite, and EmbeddedRoom inherits it, so its suite builds
    // a store of its own.
    static void SetUpTestSuite() { store = std::make_unique<pellux::LookStore>(); }
    static void TearDownTestSuite() { store.reset(); }
    // The reference points into the store and is valid only between set-up and tear-down.
    static const juce::var& roomList() { return store->roomList; }

    static std::unique_ptr<pellux::LookStore> store;
};

std::unique_ptr<pellux::LookStore> EmbeddedRooms::store;

TEST_F (EmbeddedRooms, ListHoldsTheThirtyThreeRooms)
{
    ASSERT_TRUE (roomList().isArray()) << "rooms.json missing or not a JSON array";
    EXPECT_EQ (roomList().size(), 33);
}

// Takes the parameter interface alone, because TestWithParam would bring in a second testing::Test
// base beside the one from EmbeddedRooms.
class EmbeddedRoom : public EmbeddedRooms, public testing::WithParamInterface<int>
{
};

TEST_P (EmbeddedRoom, IsListedInPlaceAndItsPictureIsSquare)
{
    const auto& expected = roomTable[GetParam()];
    const auto& entry = pellux::elementAt (roomList(), GetParam());

    EXPECT_EQ (pellux::textOf (entry, "file"), juce::String (expected.file));
    // The label's bytes must be marked as UTF-8, since a juce::String made from a plain char
    // pointer expects ASCII.
    EXPECT_EQ (pellux::textOf (entry, "label"), juce::String (juce::CharPointer_UTF8 (expected.label)));
    EXPECT_EQ (pellux::textOf (entry, "res"), juce::String (expected.res));

    // Uses the table's identifier, not the entry's, so a wrong list entry does not hide the state
    // of the picture.
    const auto bytes = pellux::embeddedResource (expected.res);
    ASSERT_GT (bytes.size, 0) << expected.res << " not embedded";

    // The false makes the stream read the embedded bytes in place, without a copy.
    juce::MemoryInputStream stream (bytes.data, (size_t) bytes.size, false);
    // Pins the format, which the size check cannot do: a PNG of the same size would decode as
    // well.
    EXPECT_TRUE (juce::JPEGImageFormat().canUnderstand (stream)) << expected.res << " is no JPEG";

    const auto picture = pellux::decodeImage (bytes);
    EXPECT_EQ (picture.getWidth(), 1254) << expected.res;
    EXPECT_EQ (picture.getHeight(), 1254) << expected.res;
}

// The end is exclusive. It must not exceed the number of rows in roomTable, which is indexed
// without a bounds check.
INSTANTIATE_TEST_SUITE_P (EveryRoom, EmbeddedRoom, testing::Range (0, 33));
} // namespace
