/*
 * Presses and hovers over two kinds of arrow box at chosen x positions and checks which of the
 * three callbacks runs and which zone is reported. Each parameter row fixes a box, its width and
 * one x, mostly on either side of a zone border. Separate tests cover the text a box shows and
 * presses with no callbacks set.
 */
#include "tests/MouseEvents.h"

#include "editor/looks/RoomBox.h"
#include "editor/presets/PresetBox.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using namespace pellux::test;

enum class Called
{
    previous,
    open,
    next
};

struct ZoneCase
{
    const char* box;
    int width;
    int x;
    Called called;
    // 1 for previous, 2 for open and 3 for next; 0 is kept for a pointer outside the box.
    int hoverZone;
};

// GoogleTest prints a case through this, so a failing row names its box, width and x.
std::ostream& operator<< (std::ostream& out, const ZoneCase& c)
{
    return out << c.box << " " << c.width << " wide at x " << c.x;
}

std::unique_ptr<pellux::ArrowBox> makeBox (const juce::String& kind)
{
    if (kind == "room")
        return std::make_unique<pellux::RoomBox>();

    if (kind == "preset")
        return std::make_unique<pellux::PresetBox>();

    // This records a failure without stopping the test, so the caller must still check for the
    // null returned below.
    ADD_FAILURE() << "no box " << kind;
    return nullptr;
}

class BoxZones : public testing::TestWithParam<ZoneCase>
{
};

TEST_P (BoxZones, APressRunsTheZonesCallbackAndHoverNamesTheZone)
{
    const auto& c = GetParam();
    const auto box = makeBox (c.box);
    ASSERT_NE (box, nullptr);
    box->setBounds (0, 0, c.width, 26);

    juce::Array<Called> calls;
    box->onPrevious = [&] { calls.add (Called::previous); };
    box->onOpen = [&] { calls.add (Called::open); };
    box->onNext = [&] { calls.add (Called::next); };

    pressAt (*box, (float) c.x, 10.0f);
    // Comparing whole lists also fails a press that runs a callback twice or runs a second one.
    EXPECT_EQ (calls, juce::Array<Called> (c.called));

    moveTo (*box, (float) c.x, 10.0f);
    EXPECT_EQ (box->getHoverZone(), c.hoverZone);
    box->mouseExit (mouseAt (*box, { -1.0f, 10.0f }));
    EXPECT_EQ (box->getHoverZone(), 0);
}

// The next zone is measured from the right edge: it starts at 196 - 23 = 173, and at 150 - 23 =
// 127 in the narrower box.
INSTANTIATE_TEST_SUITE_P (Room, BoxZones,
                          testing::Values (ZoneCase { "room", 196, 0, Called::previous, 1 },
                                           ZoneCase { "room", 196, 23, Called::previous, 1 },
                                           ZoneCase { "room", 196, 24, Called::open, 2 },
                                           ZoneCase { "room", 196, 172, Called::open, 2 },
                                           ZoneCase { "room", 196, 173, Called::next, 3 },
                                           ZoneCase { "room", 196, 195, Called::next, 3 },
                                           ZoneCase { "room", 150, 126, Called::open, 2 },
                                           ZoneCase { "room", 150, 127, Called::next, 3 }));

// Wider arrows here: previous covers x 0 to 29, and next starts at 262 - 29 = 233.
INSTANTIATE_TEST_SUITE_P (Preset, BoxZones,
                          testing::Values (ZoneCase { "preset", 262, 0, Called::previous, 1 },
                                           ZoneCase { "preset", 262, 29, Called::previous, 1 },
                                           ZoneCase { "preset", 262, 30, Called::open, 2 },
                                           ZoneCase { "preset", 262, 232, Called::open, 2 },
                                           ZoneCase { "preset", 262, 233, Called::next, 3 },
                                           ZoneCase { "preset", 262, 261, Called::next, 3 }));

TEST (BoxText, ThePresetBoxStartsAtInit)
{
    EXPECT_EQ (pellux::PresetBox().getText(), "Init");
    EXPECT_TRUE (pellux::RoomBox().getText().isEmpty());
}

TEST (BoxText, EmptyCallbacksDoNothingAndTheTextIsNotTheComponentName)
{
    pellux::RoomBox box;
    box.setBounds (0, 0, 196, 26);
    box.setName ("TOKYO");
    EXPECT_EQ (box.getText(), "TOKYO");
    EXPECT_TRUE (box.getName().isEmpty());

    // One press in each zone with no callback assigned; the test passes if all three return.
    for (const auto x : { 0.0f, 98.0f, 195.0f })
        pressAt (box, x, 10.0f);
}
} // namespace
