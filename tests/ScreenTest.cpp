/*
 * Checks the screen by painting it into images and reading back single pixels, along with the view
 * name, flash and cycle parity it reports. A test sets parameters, the LFO phase or a readout on a
 * rig, moves the clock or ticks by hand, and paints. Painting picks the view and starts a flash
 * when that changes; ticks fade the flash and follow the phase. Most pixel tests therefore settle
 * the rig first, and others compare two rigs that carry the same flash. The expected positions are
 * worked out from the display's fixed proportions.
 */
#include "ScreenRig.h"

#include "editor/screen/ScopeCaption.h"
#include "processor/ParameterIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace
{
using pellux::test::brightness;
using pellux::test::ScreenRig;
namespace id = pellux::ParameterIds;

// The classic screen's display inside its 3 px bezel, and the scope's plot with pan off.
constexpr float innerX = 3.0f, innerY = 3.0f, innerW = 266.0f, innerH = 42.0f;
constexpr float plotX = innerX + 0.02f * innerW, plotW = 0.96f * innerW, plotTop = innerY + 2.0f;

// The readout's track.
constexpr float trackX = innerX + 0.04f * innerW, trackW = 0.92f * innerW, trackY = innerY + 0.78f * innerH;

// Pixels that no content reaches on the rig's full-depth sine: only background, glass and flash.
constexpr int quietX = 120, quietY = 40;

// ---------------------------------------------------------------------------------------------
struct ViewCase
{
    const char* label;
    int steps;
    double refreshAfterMs; // a second showReadout of the same label; below 0: none
    double paintAfterMs;
    const char* view;
    bool flashes;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to describe the case in
// its messages.
void PrintTo (const ViewCase& c, std::ostream* os)
{
    *os << c.label << " painted after " << c.paintAfterMs << " ms";
}

using ScreenViewRule = testing::TestWithParam<ViewCase>;

TEST_P (ScreenViewRule, ChoosesTheViewFromTheLabelAndTheReadoutsAge)
{
    const auto c = GetParam();
    ScreenRig rig;
    // The first paint flashes as well. That flash must be gone before the readout, or it would
    // hide whether the readout caused one.
    rig.settle();
    ASSERT_EQ (rig.screen.getCurrentView(), "SCOPE");
    ASSERT_EQ (rig.screen.getFlash(), 0.0f);

    const auto start = rig.nowMs;
    rig.screen.showReadout (c.label, "42", 0.5f, c.steps);

    if (c.refreshAfterMs >= 0.0)
    {
        // The second call restarts the readout's age: renewed at 1000 ms, it stays until just
        // before 2100 ms instead of 1100 ms.
        rig.nowMs = start + c.refreshAfterMs;
        rig.screen.showReadout (c.label, "43", 0.6f, c.steps);
    }

    rig.nowMs = start + c.paintAfterMs;
    rig.paint();

    EXPECT_EQ (rig.screen.getCurrentView(), c.view);
    // This is the first paint since the readout was set. A readout that has expired by now was
    // never on view, so the view did not switch and nothing flashes.
    EXPECT_EQ (rig.screen.getFlash(), c.flashes ? 1.0f : 0.0f);
}

// A readout is on view while its age is below 1100 ms: 1099.9 still shows it and 1100.0 does not.
// WAVE, DEPTH and OUTPUT keep the scope. Labels are compared with case, so wave counts as an
// ordinary readout.
INSTANTIATE_TEST_SUITE_P (
    Readouts, ScreenViewRule,
    testing::Values (ViewCase { "RATE", 0, -1.0, 0.0, "READOUT", true },
                     ViewCase { "RATE", 0, -1.0, 1099.9, "READOUT", true },
                     ViewCase { "RATE", 0, -1.0, 1100.0, "SCOPE", false },
                     ViewCase { "SYNC", 13, -1.0, 500.0, "READOUT", true },
                     ViewCase { "MODE", 4, -1.0, 0.0, "READOUT", true },
                     ViewCase { "WAVE", 0, -1.0, 0.0, "SCOPE", false },
                     ViewCase { "DEPTH", 0, -1.0, 0.0, "SCOPE", false },
                     ViewCase { "OUTPUT", 0, -1.0, 1099.0, "SCOPE", false },
                     ViewCase { "wave", 0, -1.0, 0.0, "READOUT", true },
                     ViewCase { "TEMPO", 0, -1.0, 0.0, "READOUT", true },
                     ViewCase { "RATE", 0, 1000.0, 2099.0, "READOUT", true },
                     ViewCase { "RATE", 0, 1000.0, 2100.0, "SCOPE", false }));

TEST (ScreenViewChange, FlashesOnEverySwitchBetweenScopeAndReadoutOnly)
{
    ScreenRig rig;
    rig.paint();
    EXPECT_EQ (rig.screen.getFlash(), 1.0f) << "the first paint always flashes";
    rig.settle();

    // A drag: a readout on every move keeps the readout view without flashing again.
    const auto start = rig.nowMs;
    // The moves are 100 ms apart, far below the 1100 ms limit, and the nine ticks after each paint
    // clear the flash, so a new one would show as 1.0.
    for (int move = 0; move < 10; ++move)
    {
        rig.nowMs = start + 100.0 * move;
        rig.screen.showReadout ("RATE", juce::String (move), 0.1f * (float) move, 0);
        rig.paint();
        EXPECT_EQ (rig.screen.getCurrentView(), "READOUT");
        EXPECT_EQ (rig.screen.getFlash(), move == 0 ? 1.0f : 0.0f) << move;
        for (int i = 0; i < 9; ++i)
            rig.screen.tick();
    }

    // Another readout label keeps the view name and does not flash.
    rig.screen.showReadout ("SAT", "10%", 0.1f, 0);
    rig.paint();
    EXPECT_EQ (rig.screen.getFlash(), 0.0f);

    // A tag readout replacing a live readout goes back to the scope, with a flash.
    rig.screen.showReadout ("DEPTH", "50%", 0.5f, 0);
    // The clock has not moved since the last readout, so it is the new label and not an expiry
    // that brings the scope back.
    rig.paint();
    EXPECT_EQ (rig.screen.getCurrentView(), "SCOPE");
    EXPECT_EQ (rig.screen.getFlash(), 1.0f);
    for (int i = 0; i < 9; ++i)
        rig.screen.tick();

    // A readout view that simply expires flashes on the way back to the scope.
    rig.screen.showReadout ("SWING", "20%", 0.2f, 0);
    rig.paint();
    for (int i = 0; i < 9; ++i)
        rig.screen.tick();
    // An age of exactly the limit counts as expired. No showReadout call follows, so the paint
    // itself has to notice the change.
    rig.nowMs += 1100.0;
    rig.paint();
    EXPECT_EQ (rig.screen.getCurrentView(), "SCOPE");
    EXPECT_EQ (rig.screen.getFlash(), 1.0f);
}

// ---------------------------------------------------------------------------------------------
struct FlashCase
{
    int ticks;
    float flash;
};

void PrintTo (const FlashCase& c, std::ostream* os)
{
    *os << c.ticks << " ticks";
}

using ScreenFlash = testing::TestWithParam<FlashCase>;

TEST_P (ScreenFlash, FadesByAStepPerTick)
{
    const auto c = GetParam();
    ScreenRig rig;
    rig.paint();
    for (int i = 0; i < c.ticks; ++i)
        rig.screen.tick();

    EXPECT_NEAR (rig.screen.getFlash(), c.flash, 1.0e-5f);
}

INSTANTIATE_TEST_SUITE_P (Ticks, ScreenFlash,
                          testing::Values (FlashCase { 0, 1.0f }, FlashCase { 1, 0.88f }, FlashCase { 4, 0.52f },
                                           FlashCase { 8, 0.04f }, FlashCase { 9, 0.0f }, FlashCase { 15, 0.0f }));

TEST (ScreenFlashPixels, BrightensTheDisplayForNineFramesThenLeavesIt)
{
    ScreenRig rig;
    std::vector<float> seen;
    for (int frame = 0; frame < 11; ++frame)
    {
        // The paint comes before the tick, so frame n shows a flash of 1 - 0.12 * n. Frame 8 still
        // has 0.04 and frame 9 is the first without any, which is why the falling run below ends
        // there.
        seen.push_back (brightness (rig.paint().getPixelAt (quietX, quietY)));
        rig.screen.tick();
    }

    for (size_t frame = 1; frame < 10; ++frame)
        EXPECT_LT (seen[frame], seen[frame - 1]) << "frame " << frame;

    EXPECT_EQ (seen[10], seen[9]) << "no flash is left after nine frames";
    // brightness() adds up the three channels and runs from 0 to 765, so 150 is about a fifth of
    // the range.
    EXPECT_GT (seen[0], seen[9] + 150.0f) << "the first paint's flash is plainly visible";
}

// ---------------------------------------------------------------------------------------------
struct ParityCase
{
    float from, to;
    bool toggles;
};

void PrintTo (const ParityCase& c, std::ostream* os)
{
    *os << c.from << " to " << c.to;
}

using ScreenCycleParity = testing::TestWithParam<ParityCase>;

TEST_P (ScreenCycleParity, TogglesOnlyWhenThePhaseDropsByMoreThanHalf)
{
    const auto c = GetParam();
    ScreenRig rig;
    rig.processor.lfoPhase = c.from;
    // This tick gives the next one a phase to compare with; it must not count as a wrap itself.
    rig.screen.tick();
    ASSERT_EQ (rig.screen.getCycleParity(), 0);

    rig.processor.lfoPhase = c.to;
    rig.screen.tick();
    EXPECT_EQ (rig.screen.getCycleParity(), c.toggles ? 1 : 0);

    // The next wrap brings the playhead back to the first cycle.
    rig.processor.lfoPhase = 0.99f;
    // Rising to 0.99 toggles nothing, while the drop of 0.98 to 0.01 does. The parity thus goes
    // from 1 back to 0 or, where the step above did not toggle, from 0 to 1.
    rig.screen.tick();
    rig.processor.lfoPhase = 0.01f;
    rig.screen.tick();
    EXPECT_EQ (rig.screen.getCycleParity(), c.toggles ? 0 : 1);
}

// The limit is strict: 0.75 to 0.25 is a drop of exactly 0.5 and does not toggle, while 0.76 to
// 0.25 drops by 0.51 and does. A rise such as 0.2 to 0.9 is no wrap, however large.
INSTANTIATE_TEST_SUITE_P (Phases, ScreenCycleParity,
                          testing::Values (ParityCase { 0.9f, 0.1f, true }, ParityCase { 0.75f, 0.25f, false },
                                           ParityCase { 0.76f, 0.25f, true }, ParityCase { 0.3f, 0.2f, false },
                                           ParityCase { 0.2f, 0.9f, false }, ParityCase { 0.999f, 0.0f, true }));

TEST (ScreenPlayhead, RunsThroughTheRightHalfDuringTheSecondCycle)
{
    // The playhead line is the only thing drawn at the middle of the plot's bottom at a zero phase.
    ScreenRig rig;
    // The middle is 8.32 + 127.68 = 136, where the second cycle begins. The row is 41, just above
    // the plot's lower edge at 43.
    const auto headX = juce::roundToInt (plotX + 0.5f * plotW);
    const auto lineY = juce::roundToInt (plotTop + 36.0f);

    rig.settle();
    const auto firstCycle = brightness (rig.paint().getPixelAt (headX, lineY));

    // The drop from 0.9 to 0 toggles the parity, so a zero phase now stands at the middle of the
    // plot instead of its left edge.
    rig.processor.lfoPhase = 0.9f;
    rig.screen.tick();
    rig.processor.lfoPhase = 0.0f;
    rig.screen.tick();
    ASSERT_EQ (rig.screen.getCycleParity(), 1);
    const auto secondCycle = brightness (rig.paint().getPixelAt (headX, lineY));

    EXPECT_GT (secondCycle, firstCycle + 100.0f);
}

// ---------------------------------------------------------------------------------------------
struct TickCase
{
    int steps;
    float position;
    int lit; // -1: none
};

void PrintTo (const TickCase& c, std::ostream* os)
{
    *os << c.steps << " steps at " << c.position;
}

using ScreenStepTicks = testing::TestWithParam<TickCase>;

TEST_P (ScreenStepTicks, LightsTheTickAtThePositionOnly)
{
    const auto c = GetParam();
    ScreenRig rig;
    rig.screen.showReadout ("SYNC", "1/8", c.position, c.steps);
    // settle() leaves the clock alone, so the readout stays fresh while its flash fades. A
    // remaining flash would brighten the pixels measured below and blur the line between lit and
    // unlit.
    rig.settle();
    const auto image = rig.paint();

    // Only a lit tick reaches above the track, where otherwise only the dim grid lies.
    const auto row = (int) (trackY - 1.5f);
    for (int i = 0; i < c.steps; ++i)
    {
        // The first tick is at the left end of the track and the last at the right end, hence
        // steps - 1: tick 6 of 13 is at 13.64 + 244.72 * 6 / 12 = 136.
        const auto tickX = trackX + trackW * (float) i / (float) (c.steps - 1);
        auto brightest = 0.0f;
        // A tick can fall between pixels, so the brightest of three columns counts. Even with 13
        // steps the ticks are about 20 px apart, so a neighbour cannot be picked up by mistake.
        for (auto x = (int) tickX - 1; x <= (int) tickX + 1; ++x)
            brightest = juce::jmax (brightest, brightness (image.getPixelAt (x, row)));

        if (i == c.lit)
            EXPECT_GT (brightest, 400.0f) << "tick " << i;
        else
            EXPECT_LT (brightest, 200.0f) << "tick " << i;
    }
}

// A tick lights when position * (steps - 1) comes to a whole number: 0.5 * 12 = 6 and 1/3 * 3 = 1.
// With 0.52 * 12 = 6.24 or 0.5 * 3 = 1.5 the position lies between two ticks and none lights.
INSTANTIATE_TEST_SUITE_P (Readouts, ScreenStepTicks,
                          testing::Values (TickCase { 13, 0.5f, 6 }, TickCase { 13, 0.0f, 0 }, TickCase { 13, 1.0f, 12 },
                                           TickCase { 13, 0.52f, -1 }, TickCase { 4, 1.0f / 3.0f, 1 },
                                           TickCase { 4, 0.5f, -1 }, TickCase { 2, 1.0f, 1 }));

struct BarCase
{
    int steps;
    float position;
};

using ScreenBar = testing::TestWithParam<BarCase>;

TEST_P (ScreenBar, EndsAtThePositionAlongTheTrack)
{
    const auto c = GetParam();
    ScreenRig rig;
    rig.screen.showReadout ("RATE", "5.00 Hz", c.position, c.steps);
    rig.settle();
    const auto image = rig.paint();

    // Row 36 runs through the bar. The scan goes on to the right edge and keeps the last bright
    // column, which is where the bar ends.
    const auto row = (int) trackY + 1;
    auto lastLit = -1;
    for (int x = 0; x < ScreenRig::width; ++x)
        if (brightness (image.getPixelAt (x, row)) > 400.0f)
            lastLit = x;

    // For 0.5 the end is 13.64 + 122.36 = 136. At position 0 no pixel of the row may be bright, so
    // lastLit keeps its -1.
    const auto end = trackX + trackW * c.position;
    if (c.position == 0.0f)
        EXPECT_EQ (lastLit, -1);
    else
        EXPECT_NEAR ((float) lastLit, end, 1.5f);
}

// A step count of 0 or 1 gives a continuous bar; with 1 there is no second step to spread ticks
// between.
INSTANTIATE_TEST_SUITE_P (Readouts, ScreenBar,
                          testing::Values (BarCase { 0, 0.5f }, BarCase { 1, 0.5f }, BarCase { 0, 1.0f },
                                           BarCase { 0, 0.0f }, BarCase { 1, 0.25f }));

// ---------------------------------------------------------------------------------------------
using ScreenSecondTrace = testing::TestWithParam<std::pair<float, bool>>;

TEST_P (ScreenSecondTrace, IsDrawnOnlyAboveTwoPercentWidth)
{
    // Width changes nothing on the screen but the second trace, so without it the pictures match.
    const auto [width, drawn] = GetParam();
    ScreenRig without, with;
    with.setParameter (id::width, width);
    const auto stored = with.processor.parameterState.getRawParameterValue (id::width)->load();
    // The value goes to the 0 to 1 range and back, which may round it. In the rows that must not
    // draw, 2.0 has to come back exactly, since the slightest excess would be above the limit.
    if (drawn)
        ASSERT_FLOAT_EQ (stored, width);
    else
        ASSERT_EQ (stored, width) << "the width must sit exactly on or below the limit";

    // Both screens are painted for the first time here, so the same full flash lies on each and
    // cancels out in the comparison.
    const auto plain = without.paint(), shifted = with.paint();
    auto differing = 0;
    for (int y = 0; y < ScreenRig::height; ++y)
        for (int x = 0; x < ScreenRig::width; ++x)
            differing += plain.getPixelAt (x, y) != shifted.getPixelAt (x, y) ? 1 : 0;

    if (drawn)
        EXPECT_GT (differing, 0);
    else
        EXPECT_EQ (differing, 0);
}

INSTANTIATE_TEST_SUITE_P (Widths, ScreenSecondTrace,
                          testing::Values (std::pair { 1.0f, false }, std::pair { 2.0f, false },
                                           std::pair { 2.1f, true }, std::pair { 50.0f, true }));

TEST (ScreenSecondTrace, RunsHalfACycleBehindAtFullWidth)
{
    ScreenRig rig;
    rig.setParameter (id::width, 100.0f);
    rig.settle();
    const auto image = rig.paint();

    // The sine's trough lies at a quarter of the plot on the main trace and at the middle on the second.
    const auto troughY = (int) (plotTop + 0.88f * 38.0f);
    // Half of the plot is one cycle, so a quarter of it, at x = 72, is half a cycle in, where the
    // trough lies at 5 + 0.88 * 38 = 38.44. Full width delays the second trace by half a cycle,
    // which moves its trough to the middle of the plot.
    const auto main = image.getPixelAt ((int) (plotX + 0.25f * plotW), troughY);
    const auto second = image.getPixelAt ((int) (plotX + 0.5f * plotW) + 2, troughY);

    EXPECT_GT (main.getGreen(), main.getRed() + 60) << "the main trace is cyan";
    EXPECT_GT (second.getRed(), second.getBlue() + 60) << "the second trace is amber";
}

// ---------------------------------------------------------------------------------------------
struct DepthCase
{
    float depth;
    float panMode;
    float troughY;
};

void PrintTo (const DepthCase& c, std::ostream* os)
{
    *os << "depth " << c.depth << ", pan mode " << c.panMode;
}

using ScreenTraceDepth = testing::TestWithParam<DepthCase>;

TEST_P (ScreenTraceDepth, PlacesTheTroughByTheDepth)
{
    const auto c = GetParam();
    ScreenRig rig;
    rig.setParameter (id::depth, c.depth);
    rig.setParameter (id::panMode, c.panMode);
    rig.settle();
    const auto image = rig.paint();

    // The crisp line is the brightest thing in the trough's column.
    const auto column = (int) (plotX + 0.25f * plotW);
    // The strict comparison below keeps the topmost of equally bright rows. The 0.5 added at the
    // end turns the row index into the row's centre, the scale on which troughY is given.
    auto brightestRow = -1;
    auto brightest = 0.0f;
    for (int y = 0; y < ScreenRig::height; ++y)
        if (const auto b = brightness (image.getPixelAt (column, y)); b > brightest)
        {
            brightest = b;
            brightestRow = y;
        }

    EXPECT_NEAR ((float) brightestRow + 0.5f, c.troughY, 1.0f);
}

// With pan off the trough lies at 5 + 38 * (0.12 + 0.76 * depth): 9.56 at 0, 24.0 at 50 % and
// 38.44 at 100 %. The two rows with pan on fit the same fractions on a plot about 31.3 px high,
// for example 5 + 0.88 * 31.3 = 32.5.
INSTANTIATE_TEST_SUITE_P (Depths, ScreenTraceDepth,
                          testing::Values (DepthCase { 0.0f, 0.0f, 9.56f }, DepthCase { 50.0f, 0.0f, 24.0f },
                                           DepthCase { 100.0f, 0.0f, 38.44f }, DepthCase { 100.0f, 1.0f, 32.53f },
                                           DepthCase { 0.0f, 2.0f, 8.75f }));

// ---------------------------------------------------------------------------------------------
struct CaptionCase
{
    int mode, sync;
    const char* text;
};

using ScopeCaption = testing::TestWithParam<CaptionCase>;

TEST_P (ScopeCaption, NamesTheModeAndTheStep)
{
    const auto c = GetParam();
    // The text holds a middle dot, which is not ASCII, so it has to be read as UTF-8 to compare
    // equal.
    EXPECT_EQ (pellux::scopeCaption (c.mode, c.sync), juce::String::fromUTF8 (c.text));
}

INSTANTIATE_TEST_SUITE_P (Choices, ScopeCaption,
                          testing::Values (CaptionCase { 2, 0, u8"CHOP  ·  FREE" }, CaptionCase { 0, 3, u8"DRIFT  ·  1/4" },
                                           CaptionCase { 1, 5, u8"SPIN  ·  1/4T" },
                                           CaptionCase { 3, 12, u8"SWIRL  ·  1/32" }));

// ---------------------------------------------------------------------------------------------
TEST (ScreenPhosphor, KeepsTheGridVisibleUnderTheTraceImage)
{
    ScreenRig rig;
    // Ten frames are enough for the first paint's flash to fade, so the flash cannot make the two
    // pictures differ.
    rig.frames (10);
    const auto early = rig.paint();
    rig.frames (50);
    const auto late = rig.paint();

    // Where the trace sits near the top, the lowest grid line and the background beside it.
    const auto gridY = (int) (innerY + 0.75f * innerH), backgroundY = gridY + 4;
    for (const auto x : { 24, 120, 130 })
    {
        // A trace image that laid even a faint veil over the grid in each frame would build up and
        // dim it by the later picture.
        EXPECT_EQ (late.getPixelAt (x, gridY), early.getPixelAt (x, gridY)) << x;
        EXPECT_GT (late.getPixelAt (x, gridY).getGreen(), late.getPixelAt (x, backgroundY).getGreen() + 15) << x;
    }

    // A corner bracket also stays.
    EXPECT_EQ (late.getPixelAt ((int) innerX + 2, (int) innerY + 5), early.getPixelAt ((int) innerX + 2, (int) innerY + 5));
    EXPECT_GT (brightness (late.getPixelAt ((int) innerX + 2, (int) innerY + 5)), 300.0f);
}

// ---------------------------------------------------------------------------------------------
struct UntouchedCase
{
    const char* what;
    int x, y;
};

void PrintTo (const UntouchedCase& c, std::ostream* os)
{
    *os << c.what;
}

using ScreenBypassed = testing::TestWithParam<UntouchedCase>;

TEST_P (ScreenBypassed, LeavesBackgroundBezelGlassAndFlashAlone)
{
    const auto c = GetParam();
    ScreenRig on, off;
    off.setParameter (id::bypass, 1.0f);

    // Both screens are at their first paint, so the flash is at full strength on each. A bypass
    // that dimmed the flash as well would show here.
    EXPECT_EQ (off.paint().getPixelAt (c.x, c.y), on.paint().getPixelAt (c.x, c.y)) << c.what << " under the flash";

    for (auto* rig : { &on, &off })
        for (int i = 0; i < 9; ++i)
            rig->screen.tick();

    EXPECT_EQ (off.paint().getPixelAt (c.x, c.y), on.paint().getPixelAt (c.x, c.y)) << c.what;
}

INSTANTIATE_TEST_SUITE_P (Pixels, ScreenBypassed,
                          testing::Values (UntouchedCase { "bezel edge", 0, 24 },
                                           UntouchedCase { "bezel highlight", 136, 1 },
                                           UntouchedCase { "bezel corner", 270, 46 },
                                           UntouchedCase { "background", quietX, quietY },
                                           UntouchedCase { "background beside", quietX + 1, quietY + 1 },
                                           UntouchedCase { "glass sheen", 40, 5 }));

TEST (ScreenBypassed, DimsTheContentToThirtyPercent)
{
    // A full readout bar is opaque content; the scope leaves the same pixel bare.
    ScreenRig bare, on, off;
    off.setParameter (id::bypass, 1.0f);
    for (auto* rig : { &on, &off })
        rig->screen.showReadout ("DRY/WET", "100%", 1.0f, 0);

    // Row 36 at x = 100 lies inside the full bar, which runs from 13.64 to 258.36.
    const auto x = 100, y = (int) trackY + 1;
    for (auto* rig : { &bare, &on, &off })
        rig->settle();

    const auto background = bare.paint().getPixelAt (x, y);
    const auto full = on.paint().getPixelAt (x, y);
    const auto dimmed = off.paint().getPixelAt (x, y);

    for (const auto channel : { &juce::Colour::getRed, &juce::Colour::getGreen, &juce::Colour::getBlue })
    {
        // This is a blend at 0.3 over the background: with a background of 20 and a full value of
        // 220, the dimmed pixel is 20 + 0.3 * 200 = 80.
        const auto expected = (float) (background.*channel)() + 0.3f * (float) ((full.*channel)() - (background.*channel)());
        EXPECT_NEAR ((float) (dimmed.*channel)(), expected, 3.0f);
    }
    // Without a clear contrast between bar and background, the blend above would prove little.
    EXPECT_GT (full.getGreen(), background.getGreen() + 100);
}

// ---------------------------------------------------------------------------------------------
TEST (ScreenTags, DrawOnlyInTheirBandWithTheValueEndingRight)
{
    // With the numbers filled in, the band covers rows 29 to 43, which includes a spare row at
    // either end for smoothed edges.
    const auto bandTop = (int) (innerY + 0.92f * innerH - 0.27f * innerH) - 1;
    const auto bandBottom = (int) (innerY + 0.92f * innerH + 0.02f * innerH) + 1;

    for (const auto* label : { "WAVE", "DEPTH", "OUTPUT" })
    {
        ScreenRig plain, tagged;
        // These labels keep the scope on view, so both pictures carry the same first-paint flash
        // and differ in the tag alone.
        tagged.screen.showReadout (label, "50%", 0.5f, 0);
        const auto without = plain.paint(), with = tagged.paint();

        auto left = 0, right = 0, outside = 0;
        for (int y = 0; y < ScreenRig::height; ++y)
            for (int x = 0; x < ScreenRig::width; ++x)
                if (with.getPixelAt (x, y) != without.getPixelAt (x, y))
                {
                    if (y < bandTop || y > bandBottom)
                        ++outside;
                    else
                        ++(x < ScreenRig::width / 2 ? left : right);
                }

        EXPECT_EQ (outside, 0) << label;
        EXPECT_GT (left, 0) << label;
        if (juce::String (label) == "WAVE")
            EXPECT_EQ (right, 0) << "the wave tag shows only its value";
        else
            EXPECT_GT (right, 0) << label;
    }
}

// ---------------------------------------------------------------------------------------------
TEST (ScreenBezel, FramesTheDisplayUnlessSwitchedOff)
{
    ScreenRig framed, bare;
    bare.screen.noBezel = true;
    // resized() follows the change so that the layout takes the new setting in.
    bare.screen.resized();

    const auto edge = framed.paint().getPixelAt (1, 24);
    EXPECT_EQ (edge.getRed(), 0x15);
    EXPECT_EQ (edge.getBlue(), 0x1c);

    // Without the bezel the display's own background and glass reach the edge.
    const auto display = bare.paint().getPixelAt (1, 24);
    EXPECT_GT (display.getGreen(), display.getRed());
}

TEST (ScreenBezel, ClaimsToBeOpaqueOnlyWhenItCoversEveryPixel)
{
    // A look change can take the bezel away and bring it back.
    ScreenRig rig;
    for (const auto noBezel : { false, true, false })
    {
        rig.screen.noBezel = noBezel;
        rig.screen.resized();
        // At this scale the inner edge of the 3 px bezel falls at 4.5, between two pixels, so a
        // gap between bezel and display would show up as a pixel that is not fully covered.
        const auto image = rig.paint (1.5f);

        auto covered = true;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                covered = covered && image.getPixelAt (x, y).getAlpha() == 255;

        // JUCE does not paint what lies behind a component that claims to be opaque, so a wrong
        // claim would leave stale pixels at the rounded corners.
        EXPECT_EQ (rig.screen.isOpaque(), covered) << "no bezel: " << noBezel;
        EXPECT_EQ (covered, noBezel) << "only the bezel's rounded corners let the face show through";
    }
}

TEST (ScreenBezel, AScreenTooSmallForADisplayShowsOnlyTheBezel)
{
    ScreenRig rig;
    // The bezel takes 3 px on either side, 6 in all, so 5 px leave no room for a display.
    rig.screen.setBounds (0, 0, 5, 5);
    juce::Image image (juce::Image::ARGB, 5, 5, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    rig.screen.paint (g);

    const auto centre = image.getPixelAt (2, 2);
    EXPECT_EQ (centre.getRed(), 0x15);
    EXPECT_EQ (centre.getGreen(), 0x18);
    EXPECT_EQ (centre.getBlue(), 0x1c);

    // No bounds at all: still only the bezel's white highlight, neither display nor flash.
    rig.screen.setBounds (0, 0, 0, 0);
    juce::Image nothing (juce::Image::ARGB, 1, 1, true, juce::SoftwareImageType());
    juce::Graphics empty (nothing);
    rig.screen.paint (empty);
    const auto pixel = nothing.getPixelAt (0, 0);
    // Equal channels mean white, grey or nothing at all; a tint would have to come from the
    // display.
    EXPECT_EQ (pixel.getRed(), pixel.getGreen());
    EXPECT_EQ (pixel.getGreen(), pixel.getBlue());
}
} // namespace

namespace
{
// ---------------------------------------------------------------------------------------------
TEST (ScreenPhosphor, LeavesTheSameFramesWhenItStopsRedrawingASettledTrace)
{
    // A width at or below 2 % draws the same traces, but changing it keeps the image being redrawn.
    ScreenRig settling, redrawing;
    // The two screens are compared in each frame, so a difference at the moment redrawing stops is
    // caught as well as one that builds up later.
    for (int frame = 0; frame < 100; ++frame)
    {
        redrawing.setParameter (id::width, (float) (frame % 2));
        const auto kept = settling.paint (1.5f), redrawn = redrawing.paint (1.5f);
        settling.screen.tick();
        redrawing.screen.tick();

        auto differing = 0;
        for (int y = 0; y < kept.getHeight(); ++y)
            for (int x = 0; x < kept.getWidth(); ++x)
                differing += kept.getPixelAt (x, y) != redrawn.getPixelAt (x, y) ? 1 : 0;
        ASSERT_EQ (differing, 0) << "frame " << frame;
    }
}

TEST (ScreenPhosphor, LeavesAnAfterglowOfTheOldShapeThatFades)
{
    // The second screen has the same age, but its trace is flat from the start. It supplies the
    // value that the fading glow has to reach.
    ScreenRig rig, flat;
    flat.setParameter (id::depth, 0.0f);
    rig.frames (100);
    flat.frames (100);

    // The full-depth trough and, after the depth falls to 0, the flat trace near the top.
    const auto column = (int) (plotX + 0.25f * plotW);
    const auto oldTroughY = (int) (plotTop + 0.88f * 38.0f);
    const auto flatY = (int) (plotTop + 0.12f * 38.0f);
    const auto neverLit = flat.paint().getPixelAt (column, oldTroughY);

    rig.setParameter (id::depth, 0.0f);
    // This first paint after the change must show both shapes: the new trace at full strength and
    // the old one as what remains of the earlier frames.
    const auto justAfter = rig.paint();
    EXPECT_GT (brightness (justAfter.getPixelAt (column, oldTroughY)), brightness (neverLit) + 150.0f)
        << "the old trace glows on";
    EXPECT_GT (brightness (justAfter.getPixelAt (column, flatY)), 500.0f) << "the new one shows at once";

    // Sixty frames are one second on the rig's clock. The match must then be exact, so a faint
    // remainder that rounding never clears would fail.
    rig.frames (60);
    EXPECT_EQ (rig.paint().getPixelAt (column, oldTroughY), neverLit) << "and the glow fades away";
}
} // namespace
