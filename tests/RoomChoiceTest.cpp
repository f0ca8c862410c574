/*
 * Tests how the room box, its menu and the stored "room" property stay in step through RoomChoice.
 * Control runs both ways: a press on an arrow or a menu row selects a room and stores its file
 * name, while syncRoomFromState reads the property and updates the label and picture. A property
 * that names no room shows the first one without being rewritten. The fixture counts picture
 * lookups, which shows that following an unchanged state costs no decoding.
 */
#include "tests/MouseEvents.h"
#include "FaceFixture.h"

#include "editor/looks/VarAccess.h"

namespace
{
using namespace pellux::test;

// One press on an arrow, with the stored room before it and the index, stored name and label after
// it.
struct RoomStep
{
    const char* storedBefore;
    int clickX; // on the 196-wide room box
    int shownAfter;
    const char* storedAfter;
    const char* labelAfter;
};

std::ostream& operator<< (std::ostream& out, const RoomStep& step)
{
    return out << step.storedBefore << " click " << step.clickX;
}

// Presses at the left end step back and those at the right end step forward. From room 0 a step
// back wraps to 32, and from 32 a step forward wraps to 0. Tokyo is room 5, so it goes to 6 or 4.
const RoomStep roomSteps[] = {
    { "panama-v5", 0, 32, "cape-verde", "CAPE VERDE" },
    { "panama-v5", 23, 32, "cape-verde", "CAPE VERDE" },
    { "cape-verde", 173, 0, "panama-v5", "PANAMA" },
    { "cape-verde", 195, 0, "panama-v5", "PANAMA" },
    { "tokyo", 195, 6, "san-juan", "SAN JUAN" },
    { "tokyo", 10, 4, "havana", "HAVANA" },
    { "nowhere", 0, 32, "cape-verde", "CAPE VERDE" }, // an unknown room counts as room 0
};

// Uses WithParamInterface because the fixture is already a test class, and TestWithParam would
// bring in a second testing::Test base.
class RoomArrows : public RoomFixture, public testing::WithParamInterface<RoomStep>
{
};

TEST_P (RoomArrows, StepAndWrapBothWaysAndStoreTheRoomsFile)
{
    const auto& step = GetParam();
    processor.setStateProperty ("room", step.storedBefore);
    // Setting the property does not move the shown room by itself. Without this call the press
    // would step from the room shown before.
    rooms.syncRoomFromState();

    pressAt (roomBox, (float) step.clickX, 13.0f);

    EXPECT_EQ (rooms.roomIndex(), step.shownAfter);
    EXPECT_EQ (processor.getStateProperty ("room").toString(), step.storedAfter);
    EXPECT_EQ (roomBox.getText(), step.labelAfter);
    EXPECT_TRUE (rooms.roomImage().isValid());
    EXPECT_FALSE (roomMenu.isVisible());

    // The stored room is the shown one: following the state changes nothing.
    rooms.syncRoomFromState();
    EXPECT_EQ (rooms.roomIndex(), step.shownAfter);
}

INSTANTIATE_TEST_SUITE_P (Table, RoomArrows, testing::ValuesIn (roomSteps));

struct WrappedIndex
{
    int asked;
    int shown;
};

class RoomWrap : public RoomFixture, public testing::WithParamInterface<WrappedIndex>
{
};

TEST_P (RoomWrap, AnyIndexWrapsIntoTheList)
{
    // Passing true also stores the room. Tests that pass false show it and leave the property
    // alone.
    rooms.selectRoom (GetParam().asked, true);
    EXPECT_EQ (rooms.roomIndex(), GetParam().shown);
    EXPECT_EQ (processor.getStateProperty ("room").toString(),
               pellux::textOf (pellux::elementAt (roomList, GetParam().shown), "file"));
}

// The list has 33 rooms, so 40 becomes 7 and -34 becomes 32. The % operator in C++ gives -1 for
// both -1 and -34, so negative indices need a correction on top of it.
INSTANTIATE_TEST_SUITE_P (Table, RoomWrap,
                          testing::Values (WrappedIndex { -1, 32 }, WrappedIndex { 33, 0 }, WrappedIndex { -34, 32 },
                                           WrappedIndex { 66, 0 }, WrappedIndex { 40, 7 }, WrappedIndex { -33, 0 }));

// Stored values that name no room, or none exactly.
class UnknownRoom : public RoomFixture, public testing::WithParamInterface<juce::var>
{
};

TEST_P (UnknownRoom, ShowsTheFirstRoomAndLeavesTheStateAlone)
{
    processor.setStateProperty ("room", GetParam());
    // The whole saved state is compared, so a corrected room name or another side effect of the
    // sync would show up.
    const auto before = saveState (processor);

    rooms.syncRoomFromState();

    EXPECT_EQ (rooms.roomIndex(), 0);
    EXPECT_EQ (roomBox.getText(), "PANAMA");
    EXPECT_TRUE (rooms.roomImage().isValid());
    EXPECT_EQ (saveState (processor), before);
}

// A name must match exactly: capitals, a leading space, an empty text or a number all fall back to
// room 0.
INSTANTIATE_TEST_SUITE_P (Table, UnknownRoom,
                          testing::Values (juce::var ("nowhere"), juce::var ("TOKYO"), juce::var ("Tokyo"),
                                           juce::var (""), juce::var (5), juce::var (" tokyo")));

TEST_F (RoomFixture, AnAbsentRoomShowsTheFirstRoomWithoutWritingIt)
{
    rooms.syncRoomFromState();
    EXPECT_EQ (rooms.roomIndex(), 0);
    EXPECT_TRUE (processor.getStateProperty ("room").isVoid());
}

TEST_F (RoomFixture, AHostRestoreMovesTheRoomAndAPictureIsDecodedOnlyOnAChange)
{
    rooms.syncRoomFromState();
    // Nothing is stored yet, but the first sync still loads the picture of room 0.
    EXPECT_EQ (pictureLookups, 1);

    for (int frame = 0; frame < 5; ++frame)
        rooms.syncRoomFromState();
    EXPECT_EQ (pictureLookups, 1);

    // The state comes from a second processor through save and restore, so the property changes
    // without the room code being told. The first sync afterwards notices it, and the second finds
    // nothing new, which leaves the count at 2.
    PelluxAudioProcessor other;
    other.setStateProperty ("room", "tokyo");
    restoreState (processor, saveState (other));
    rooms.syncRoomFromState();
    rooms.syncRoomFromState();
    EXPECT_EQ (rooms.roomIndex(), 5);
    EXPECT_EQ (roomBox.getText(), "TOKYO");
    EXPECT_EQ (pictureLookups, 2);
    EXPECT_EQ (rooms.roomImage().getWidth(), 1254);
}

TEST_F (RoomFixture, PickingTheShownRoomStoresItAgainDecodesNothingAndCloses)
{
    rooms.selectRoom (3, false);
    EXPECT_TRUE (processor.getStateProperty ("room").isVoid());
    // Read after room 3 has been shown, so its own lookup is not mistaken for one caused by the
    // pick.
    const auto lookups = pictureLookups;

    // The middle of the box, between the arrows, opens the menu.
    pressAt (roomBox, 98.0f, 13.0f);
    ASSERT_TRUE (roomMenu.isVisible());
    EXPECT_EQ (roomMenu.getCurrentIndex(), 3);

    const auto row = roomMenu.rowBounds (3).getCentre();
    pressAt (roomMenu, (float) row.x, (float) row.y);

    EXPECT_FALSE (roomMenu.isVisible());
    // The pick leaves the shown index as it was but must still write the name, because the room
    // was shown earlier without being stored.
    EXPECT_EQ (processor.getStateProperty ("room").toString(), "neon-apartment");
    EXPECT_EQ (pictureLookups, lookups);
}

TEST_F (RoomFixture, PickingAnotherRowShowsAndStoresThatRoom)
{
    rooms.syncRoomFromState();
    pressAt (roomBox, 98.0f, 13.0f);
    // Read after the press, because opening is what places the panel. The menu fills the face, and
    // the press uses the menu's own coordinates.
    const auto row = roomMenu.rowBounds (30).getCentre();
    pressAt (roomMenu, (float) row.x, (float) row.y);

    EXPECT_EQ (rooms.roomIndex(), 30);
    EXPECT_EQ (roomBox.getText(), juce::String::fromUTF8 (u8"MIAMI MOTEL ’78"));
    EXPECT_EQ (processor.getStateProperty ("room").toString(), "miami-motel");
    EXPECT_FALSE (roomMenu.isVisible());
}

TEST_F (RoomFixture, TheMenuOpensUnderTheBoxWithEveryLabelAndTheShownRoomMarked)
{
    rooms.selectRoom (12, false);
    pressAt (roomBox, 98.0f, 13.0f);

    // The box ends at y 114 and the panel starts 4 below it. Its height is 33 rows of 24 plus two
    // margins of 6, which makes 804.
    EXPECT_EQ (roomMenu.getPanel(), juce::Rectangle<int> (14, 118, 196, 804));
    EXPECT_EQ (roomMenu.getItems().size(), 33);
    EXPECT_EQ (roomMenu.getItems()[12], "MEXICO CITY");
    EXPECT_EQ (roomMenu.getItems()[1], juce::String::fromUTF8 (u8"MUSCLE SHOALS ’68"));
    EXPECT_EQ (roomMenu.getCurrentIndex(), 12);
    EXPECT_EQ (roomMenu.getHoverIndex(), -1);
    // JUCE draws children in order, so the last one is in front.
    EXPECT_EQ (face.getIndexOfChildComponent (&roomMenu), face.getNumChildComponents() - 1) << "raised to the front";
}

TEST_F (RoomFixture, AMissingPictureLeavesNoBackdropButTheLabelStillChanges)
{
    // A second RoomChoice on the same box and state, whose lookup returns no bytes for any
    // picture.
    pellux::RoomChoice noPictures { processor, roomList, roomBox, roomMenu, face, [] (const juce::String&) {
                               return pellux::ResourceBytes {};
                           } };
    noPictures.selectRoom (5, true);
    EXPECT_EQ (noPictures.roomIndex(), 5);
    EXPECT_FALSE (noPictures.roomImage().isValid());
    EXPECT_EQ (roomBox.getText(), "TOKYO");
}

class BrokenRoomList : public RoomFixture, public testing::WithParamInterface<juce::var>
{
};

TEST_P (BrokenRoomList, ArrowsAndPicksDoNothingAndTheMenuIsAnEmptyPanel)
{
    pellux::RoomChoice none { processor, GetParam(), roomBox, roomMenu, face };
    // Takes over the box and menu that the fixture had wired to the full list, so the presses
    // below reach this object.
    none.installCallbacks();
    none.syncRoomFromState();
    pressAt (roomBox, 0.0f, 13.0f);
    pressAt (roomBox, 195.0f, 13.0f);
    none.selectRoom (4, true);

    // -1 means that no room is shown, as opposed to 0 for the first one.
    EXPECT_EQ (none.roomIndex(), -1);
    EXPECT_FALSE (none.roomImage().isValid());
    EXPECT_TRUE (processor.getStateProperty ("room").isVoid());

    pressAt (roomBox, 98.0f, 13.0f);
    EXPECT_TRUE (roomMenu.isVisible());
    // With no rows, the two margins of 6 are all that is left of the height.
    EXPECT_EQ (roomMenu.getPanel(), juce::Rectangle<int> (14, 118, 196, 12));
}

INSTANTIATE_TEST_SUITE_P (Table, BrokenRoomList,
                          testing::Values (juce::var(), juce::var (juce::Array<juce::var>()), juce::var ("rooms")));
} // namespace
