/*
 * Builds a whole device face on a real processor and compares its children, bounds, look, stored
 * state and screen readouts with fixed numbers. The chosen look lives as an id in the processor's
 * state, and the face turns that id into a look record whose art and layout go to its controls.
 * Tests that need a particular opening look or preset set the processor up before openFace,
 * because the face reads both while it is built. Changes made afterwards arrive either through a
 * control's callback, which acts at once, or through the state, which needs a frame from
 * runFrames. Callbacks are called directly, so no window or message loop takes part.
 */
#include "FaceRig.h"

#include "editor/looks/LookStore.h"
#include "processor/StateKeys.h"
#include "tests/LookStoreFixture.h"
#include "tests/MouseEvents.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using pellux::Face;
using FaceComposition = pellux::test::FaceRig;

// Reads the id back from the processor rather than the face, so a test can tell what is saved
// apart from what is shown. The two differ for an unknown id.
juce::String storedLook (PelluxAudioProcessor& processor)
{
    return processor.getStateProperty (pellux::StateKeys::brelo).toString();
}

TEST_F (FaceComposition, ChildrenLieInTheirOrderWithOnlyTheOverlaysHidden)
{
    auto& face = openFace();
    // The position in this list is the z-order: JUCE paints child 0 first and later children over
    // it. A child added to the face needs a row at the matching position, or the rows after it
    // fail too.
    const std::vector<std::pair<juce::Component*, bool>> expected {
        { &face.blades, true },        { &face.front, true },           { &face.bypassButton, true },
        { &face.savePresetButton, true }, { &face.undoButton, true },   { &face.redoButton, true },
        { &face.presetBox, true },     { &face.roomBox, true },         { &face.roomMenu, false },
        { &face.lookBox, true },       { &face.lookMenu, false },       { &face.widthKnob, true },
        { &face.mixKnob, true },       { &face.outputKnob, true },      { face.satKnob.get(), true },
        { face.smoothKnob.get(), true }, { face.swingKnob.get(), true }, { face.panDepthKnob.get(), true },
        { face.rateKnob.get(), true }, { face.waveKnob.get(), true },   { face.syncKnob.get(), true },
        { &face.modeKeys, true },      { &face.panCaps, true },         { &face.fader, true },
        { &face.presetPanel, false },  { &face.saveSheet, false },      { &face.screen, true },
    };

    // Must stop the test on a mismatch: past the last child getChildComponent returns null, and
    // the isVisible call in the loop would dereference it. It also catches an extra child that the
    // loop would never reach.
    ASSERT_EQ (face.getNumChildComponents(), (int) expected.size());
    for (int z = 0; z < (int) expected.size(); ++z)
    {
        EXPECT_EQ (face.getChildComponent (z), expected[(size_t) z].first) << "z " << z;
        EXPECT_EQ (face.getChildComponent (z)->isVisible(), expected[(size_t) z].second) << "z " << z;
    }

    EXPECT_EQ (face.getBounds(), juce::Rectangle<int> (0, 0, 860, 981));
    EXPECT_TRUE (face.isOpaque());
}

TEST_F (FaceComposition, TheFrontLetsEveryPressThroughToTheControlsUnderIt)
{
    auto& face = openFace();
    // Both flags start as true, the opposite of what is expected, so a false afterwards was
    // written by the call.
    bool self = true, children = true;
    face.front.getInterceptsMouseClicks (self, children);
    EXPECT_FALSE (self);
    EXPECT_FALSE (children);
    EXPECT_EQ (face.front.getBounds(), face.getLocalBounds());

    // A JUCE component starts hidden, and getComponentAt finds nothing in a hidden component, so
    // the face has to be made visible before the lookup.
    face.setVisible (true);
    const auto knobCentre = face.rateKnob->getBounds().getCentre();
    EXPECT_EQ (face.getComponentAt (knobCentre), face.rateKnob.get());
}

TEST_F (FaceComposition, HeaderAndChoosersSitWhereTheHeaderPutsThem)
{
    auto& face = openFace();
    // Bounds are x, y, width and height in face coordinates. The 40 wide buttons from 498 on step
    // by 50 and the 58 wide knobs by 68, which leaves gaps of 10. The look box ends at 696 + 150 =
    // 846, as far from the right edge as the room box is from the left, 14. The lists, panel and
    // sheet cover the whole face.
    const std::vector<std::pair<juce::Component*, juce::Rectangle<int>>> expected {
        { &face.bypassButton, { 14, 19, 40, 40 } },  { &face.savePresetButton, { 498, 19, 40, 40 } },
        { &face.undoButton, { 548, 19, 40, 40 } },    { &face.redoButton, { 598, 19, 40, 40 } },
        { &face.presetBox, { 226, 19, 262, 40 } },    { &face.roomBox, { 14, 88, 196, 26 } },
        { &face.lookBox, { 696, 88, 150, 26 } },      { &face.widthKnob, { 648, 2, 58, 74 } },
        { &face.mixKnob, { 716, 2, 58, 74 } },        { &face.outputKnob, { 784, 2, 58, 74 } },
        { &face.roomMenu, { 0, 0, 860, 981 } },       { &face.lookMenu, { 0, 0, 860, 981 } },
        { &face.presetPanel, { 0, 0, 860, 981 } },    { &face.saveSheet, { 0, 0, 860, 981 } },
    };

    for (const auto& [child, bounds] : expected)
        EXPECT_EQ (child->getBounds(), bounds) << child->getName();
}

struct Placed
{
    // The look's id as stored in the state, not the upper-case name shown in the look box.
    const char* look;
    const char* child;
    // Finds the control in a face given later. The rows are created before any test has a face, so
    // they cannot hold a component reference themselves.
    std::function<juce::Component& (Face&)> component;
    juce::Rectangle<int> expected;
};

// FaceRig already brings the GoogleTest fixture base, so the parameter comes from
// WithParamInterface. TestWithParam would add a second testing::Test base.
class FacePlacement : public pellux::test::FaceRig, public testing::WithParamInterface<Placed>
{
};

// Every control the look places, the keys and the fader from the key art and the track as well.
TEST_P (FacePlacement, PutsEachControlExactlyWhereTheLookSays)
{
    // Stored before the face exists, so this checks the layout made while opening. No frame is
    // run.
    processor.setStateProperty (pellux::StateKeys::brelo, GetParam().look);
    auto& face = openFace();
    EXPECT_EQ (GetParam().component (face).getBounds(), GetParam().expected) << GetParam().look << " " << GetParam().child;
}

// These accessors give the table one function type for children that are plain members and for
// knobs held through pointers.
juce::Component& bladesOf (Face& f) { return f.blades; }
juce::Component& satOf (Face& f) { return *f.satKnob; }
juce::Component& smoothOf (Face& f) { return *f.smoothKnob; }
juce::Component& swingOf (Face& f) { return *f.swingKnob; }
juce::Component& panDepthOf (Face& f) { return *f.panDepthKnob; }
juce::Component& rateOf (Face& f) { return *f.rateKnob; }
juce::Component& waveOf (Face& f) { return *f.waveKnob; }
juce::Component& syncOf (Face& f) { return *f.syncKnob; }
juce::Component& panCapsOf (Face& f) { return f.panCaps; }
juce::Component& screenOf (Face& f) { return f.screen; }
juce::Component& modeKeysOf (Face& f) { return f.modeKeys; }
juce::Component& faderOf (Face& f) { return f.fader; }

// The same twelve controls are listed for both looks, so a control added to the look layouts needs
// a row in each half. The numbers are whole pixels after rounding, and the comparison allows no
// tolerance.
INSTANTIATE_TEST_SUITE_P (
    ClassicAndUrushi, FacePlacement,
    testing::Values (Placed { "classic", "Blades", bladesOf, { 200, 173, 459, 459 } },
                     Placed { "classic", "SAT", satOf, { 224, 686, 53, 53 } },
                     Placed { "classic", "SMOOTH", smoothOf, { 280, 686, 54, 54 } },
                     Placed { "classic", "SWING", swingOf, { 337, 686, 53, 53 } },
                     Placed { "classic", "PAN DEPTH", panDepthOf, { 393, 686, 54, 54 } },
                     Placed { "classic", "RATE", rateOf, { 439, 835, 57, 57 } },
                     Placed { "classic", "WAVE", waveOf, { 518, 835, 57, 57 } },
                     Placed { "classic", "SYNC", syncOf, { 597, 835, 57, 57 } },
                     Placed { "classic", "pan caps", panCapsOf, { 522, 662, 84, 94 } },
                     Placed { "classic", "Screen", screenOf, { 390, 784, 272, 48 } },
                     Placed { "classic", "mode keys", modeKeysOf, { 195, 830, 194, 54 } },
                     Placed { "classic", "fader", faderOf, { 211, 795, 166, 24 } },
                     Placed { "urushi", "Blades", bladesOf, { 193, 153, 474, 474 } },
                     Placed { "urushi", "SAT", satOf, { 236, 666, 41, 41 } },
                     Placed { "urushi", "SMOOTH", smoothOf, { 293, 664, 43, 43 } },
                     Placed { "urushi", "SWING", swingOf, { 349, 664, 41, 41 } },
                     Placed { "urushi", "PAN DEPTH", panDepthOf, { 409, 664, 43, 43 } },
                     Placed { "urushi", "RATE", rateOf, { 431, 806, 61, 61 } },
                     Placed { "urushi", "WAVE", waveOf, { 510, 807, 61, 61 } },
                     Placed { "urushi", "SYNC", syncOf, { 591, 807, 61, 61 } },
                     Placed { "urushi", "pan caps", panCapsOf, { 505, 646, 85, 85 } },
                     Placed { "urushi", "Screen", screenOf, { 404, 756, 239, 39 } },
                     Placed { "urushi", "mode keys", modeKeysOf, { 211, 802, 175, 54 } },
                     Placed { "urushi", "fader", faderOf, { 217, 755, 166, 36 } }));

TEST_F (FaceComposition, TheLookHandsItsArtAndBezelToTheControls)
{
    processor.setStateProperty (pellux::StateKeys::brelo, "urushi");
    auto& face = openFace();
    // A pointer to the record the face is using now. It still points at the urushi record after
    // the switch below, so the later checks ask the face again.
    const auto* urushi = face.getLookRecord();

    EXPECT_EQ (face.getCurrentLook(), lookIndexOf ("urushi"));
    EXPECT_EQ (urushi, &pellux::LookStore::getShared().loadLook (lookIndexOf ("urushi")));
    // Compares addresses, not pixels: the blades point at the image inside the store's record and
    // hold no copy. The record therefore has to stay in place while a face shows it.
    EXPECT_EQ (face.blades.bladeImage, &urushi->blades);
    EXPECT_TRUE (face.screen.noBezel);
    EXPECT_EQ (face.lookBox.getText(), "URUSHI");

    // Going back must undo everything the other look set. A bezel flag that was only ever switched
    // on would stay true here.
    face.selectLook (0, true);
    EXPECT_EQ (face.getLookRecord(), &pellux::LookStore::getShared().classicRecord);
    EXPECT_EQ (face.blades.bladeImage, &pellux::LookStore::getShared().classicRecord.blades);
    EXPECT_FALSE (face.screen.noBezel);
    EXPECT_EQ (face.lookBox.getText(), "CLASSIC");
}

struct Wrap
{
    // Passed to selectLook as it is, so it may lie outside the range of looks.
    int index;
    const char* label;
};

class LookWrap : public pellux::test::FaceRig, public testing::WithParamInterface<Wrap>
{
};

// There are 21 looks: classic at 0 and the list at 1 to 20. An index wraps modulo 21, so -1
// becomes 20, 21 and -21 become 0, and 22 becomes 1. A bare % would leave -1 negative in C++.
TEST_P (LookWrap, IndexesWrapBothWaysOverTheClassicLookAndTheList)
{
    auto& face = openFace();
    face.selectLook (GetParam().index, true);
    EXPECT_EQ (face.lookBox.getText(), GetParam().label) << GetParam().index;
    // Compares with the id of the look now current, so the state must hold the wrapped choice and
    // not the index that was asked for.
    EXPECT_EQ (storedLook (processor), pellux::LookStore::getShared().lookId (face.getCurrentLook()));
}

INSTANTIATE_TEST_SUITE_P (TwentyLooks, LookWrap,
                          testing::Values (Wrap { -1, "CATHEDRAL" }, Wrap { 21, "CLASSIC" }, Wrap { -21, "CLASSIC" },
                                           Wrap { 22, "DECO" }, Wrap { 1, "DECO" }));

TEST_F (FaceComposition, PreviousOnTheClassicLookStoresTheLastLook)
{
    auto& face = openFace();
    ASSERT_EQ (face.getCurrentLook(), 0);
    // Steps from 0 to -1, which wraps to 20. The onNext below goes from 20 to 21 and so back to 0.
    // Both steps write the state at once, without a frame.
    face.lookBox.onPrevious();
    EXPECT_EQ (face.lookBox.getText(), "CATHEDRAL");
    EXPECT_EQ (storedLook (processor), "cathedral");

    face.lookBox.onNext();
    EXPECT_EQ (face.getCurrentLook(), 0);
    EXPECT_EQ (storedLook (processor), "classic");
}

class UnknownLookIds : public pellux::test::FaceRig, public testing::WithParamInterface<const char*>
{
};

TEST_P (UnknownLookIds, ShowTheClassicLookAndLeaveTheStateAlone)
{
    processor.setStateProperty (pellux::StateKeys::brelo, GetParam());
    auto& face = openFace();
    // Each frame may look at the stored id again, so several are run to show that the fallback is
    // not written over it. A session naming an unknown look keeps that name.
    runFrames (3);
    EXPECT_EQ (face.getCurrentLook(), 0);
    EXPECT_EQ (face.lookBox.getText(), "CLASSIC");
    EXPECT_EQ (storedLook (processor), GetParam());
}

// "URUSHI" differs from the known id "urushi" in case alone, so matching ids has to be
// case-sensitive.
INSTANTIATE_TEST_SUITE_P (Ids, UnknownLookIds, testing::Values ("Deco", "nothing", "URUSHI", ""));

TEST_F (FaceComposition, ALookNamedByTheStateIsShownOnTheNextFrameAndLaidOutOnce)
{
    // Opened before the state changes, so the new look has to be noticed by a tick and not by the
    // constructor.
    auto& face = openFace();
    processor.setStateProperty (pellux::StateKeys::brelo, "urushi");
    runFrames (1);
    EXPECT_EQ (face.lookBox.getText(), "URUSHI");
    EXPECT_EQ (face.blades.getBounds(), juce::Rectangle<int> (193, 153, 474, 474));

    // A layout of its own would put the knob back; following frames lay nothing out.
    face.satKnob->setBounds (1, 2, 3, 4);
    runFrames (3);
    EXPECT_EQ (face.satKnob->getBounds(), juce::Rectangle<int> (1, 2, 3, 4));
}

TEST_F (FaceComposition, PickingTheShownLookStoresItAgainHidesTheListAndLaysNothingOut)
{
    auto& face = openFace();
    // No frame follows, so the face still shows classic while the state names something else.
    // Finding "classic" there later proves that the pick stored it although the shown index did
    // not change.
    processor.setStateProperty (pellux::StateKeys::brelo, "somewhere else");
    // Opening fills the list and marks the current row. Rows match look indices, with classic at
    // 0, so a picked row can be used directly as a look index.
    face.lookBox.onOpen();
    ASSERT_TRUE (face.lookMenu.isVisible());
    EXPECT_EQ (face.lookMenu.getItems().size(), 21);
    EXPECT_EQ (face.lookMenu.getItems()[0], "CLASSIC");
    EXPECT_EQ (face.lookMenu.getItems()[20], "CATHEDRAL");
    EXPECT_EQ (face.lookMenu.getCurrentIndex(), 0);

    // Bounds no look would give the knob. If they survive the pick, no layout ran.
    face.satKnob->setBounds (1, 2, 3, 4);
    face.lookMenu.onPick (0);
    EXPECT_FALSE (face.lookMenu.isVisible());
    EXPECT_EQ (storedLook (processor), "classic");
    EXPECT_EQ (face.satKnob->getBounds(), juce::Rectangle<int> (1, 2, 3, 4));
}

// A store of the classic look alone (no look list), or with one look whose layout places nothing.
struct OwnStore : pellux::test::FaceRig
{
    // Replaces the shared store, so it has to run before openFace: a face already open would keep
    // art from the earlier store. An empty argument adds no list at all, which leaves classic as
    // the sole look.
    void useStore (const juce::String& lookList)
    {
        if (lookList.isNotEmpty())
        {
            resources.addText ("brelolooks_json", lookList);
            pellux::test::addLookFiles (resources, "look1");
        }
        pellux::sharedLookStore = new pellux::LookStore (resources.lookup());
    }

    pellux::test::FakeResources resources;
};

TEST_F (OwnStore, WithoutALookListEveryChoiceIsTheClassicLook)
{
    useStore ({});
    auto& face = openFace();

    for (const auto& choose : { face.lookBox.onPrevious, face.lookBox.onNext })
    {
        // Cleared before every step, so the "classic" found afterwards was stored by this step and
        // not left over from the one before.
        processor.setStateProperty (pellux::StateKeys::brelo, {});
        choose();
        EXPECT_EQ (face.getCurrentLook(), 0);
        EXPECT_EQ (storedLook (processor), "classic");
    }

    processor.setStateProperty (pellux::StateKeys::brelo, {});
    face.lookMenu.onPick (0);
    EXPECT_EQ (storedLook (processor), "classic");
}

// Its layout has a frame and nothing else: no guard, no bottom line, so no scale to place it by.
TEST_F (OwnStore, ALookWhoseLayoutPlacesNothingIsShownAsTheClassicDevice)
{
    useStore (pellux::test::makeLookList (1));
    auto& face = openFace();
    face.selectLook (1, true);

    // The choice and its appearance part here. Index, name and stored id are those of the picked
    // look, while geometry and record come from classic, so the controls land on the same bounds
    // as in the classic rows above.
    EXPECT_EQ (face.getCurrentLook(), 1);
    EXPECT_EQ (face.lookBox.getText(), "LOOK 1");
    EXPECT_EQ (storedLook (processor), "look1");
    EXPECT_TRUE (face.getGeometry().classic);
    EXPECT_EQ (face.getLookRecord(), &pellux::LookStore::getShared().classicRecord);
    EXPECT_EQ (face.blades.getBounds(), juce::Rectangle<int> (200, 173, 459, 459));
    EXPECT_EQ (face.screen.getBounds(), juce::Rectangle<int> (390, 784, 272, 48));
}

TEST_F (FaceComposition, ThePresetBoxOpensWithTheProcessorsPresetName)
{
    // Loaded before the face is built, so the name must be read during construction.
    processor.loadFactoryPreset (3);
    const auto name = processor.getPresetName();
    // Guards the last check: a name still at "Init" would say little about whether the loaded
    // preset reached the box.
    ASSERT_NE (name, "Init");
    EXPECT_EQ (openFace().presetBox.getText(), name);
}

struct GestureCount final : juce::AudioProcessorParameter::Listener
{
    void parameterValueChanged (int, float) override {}
    // Called at the start and at the end of a gesture, so one complete gesture counts as two.
    void parameterGestureChanged (int, bool) override { ++gestures; }
    int gestures = 0;
};

TEST_F (FaceComposition, ThePowerButtonTogglesBypassAsOneUndoStepWithoutAGesture)
{
    auto& face = openFace();
    auto& bypass = *processor.parameterState.getParameter ("bypass");
    GestureCount log;
    bypass.addListener (&log);

    face.bypassButton.onClick();
    EXPECT_EQ (bypass.getValue(), 1.0f);
    EXPECT_TRUE (processor.canUndo());

    // Two clicks have to be two undo steps. The value goes 0, 1, 0, and one undo must give 1; if
    // the clicks shared a step, it would give 0.
    face.bypassButton.onClick();
    EXPECT_EQ (bypass.getValue(), 0.0f);
    // The parameter keeps a plain pointer to the listener, so it is removed before log goes out of
    // scope.
    bypass.removeListener (&log);
    EXPECT_EQ (log.gestures, 0);

    processor.undo();
    EXPECT_EQ (bypass.getValue(), 1.0f) << "undo brings back the bypass the second click turned off";
}

TEST_F (FaceComposition, UndoAndRedoShowTheRestoredPresetNameAtOnce)
{
    auto& face = openFace();
    // Records the state from before the load, which gives the undo button something to return to.
    processor.pushUndoState();
    processor.loadFactoryPreset (2);
    const auto loaded = processor.getPresetName();
    // Puts a wrong name in the box alone, so the undo handler has to refresh the text itself. No
    // frame runs in between to do it.
    face.presetBox.setName ("stale");

    face.undoButton.onClick();
    EXPECT_EQ (face.presetBox.getText(), processor.getPresetName());
    EXPECT_NE (face.presetBox.getText(), loaded);

    face.redoButton.onClick();
    EXPECT_EQ (face.presetBox.getText(), loaded);
}

TEST_F (FaceComposition, KnobReadoutsReachTheScreen)
{
    auto& face = openFace();
    face.rateKnob->setNormalised (0.5f, false);
    juce::Image image (juce::Image::ARGB, 860, 981, true);
    juce::Graphics g (image);
    // Draws the face and its visible children into the image, so no window is needed. The screen's
    // view is checked after this paint.
    face.paintEntireComponent (g, false);
    EXPECT_EQ (face.screen.getCurrentView(), "READOUT");
}

// A click on a mode key, a pan cap or the fader, and what the face then hands the screen.
struct ReadoutCase
{
    const char* control;
    std::function<void (Face&)> click;
    const char* label;
    const char* text;
    // Runs from 0 to 1. With steps it is index / (steps - 1): key 1 of 4 gives 1/3 and cap 2 of 4
    // gives 2/3.
    float position;
    float positionTolerance; // the fader reads whole pixels of its track
    // The number of stops, or 0 for a continuous control such as the fader.
    int steps;
};

// GoogleTest prints a failing parameter with this operator. Without it the struct would appear as
// raw bytes.
std::ostream& operator<< (std::ostream& out, const ReadoutCase& c)
{
    return out << c.control;
}

class ControlReadouts : public pellux::test::FaceRig, public testing::WithParamInterface<ReadoutCase>
{
};

TEST_P (ControlReadouts, ShowTheControlsLabelTextPositionAndSteps)
{
    auto& face = openFace();
    GetParam().click (face);

    // What the face last handed over, readable without painting.
    const auto& shown = face.screen.getReadout();
    EXPECT_EQ (shown.label, GetParam().label);
    EXPECT_EQ (shown.text, GetParam().text);
    EXPECT_NEAR (shown.position, GetParam().position, GetParam().positionTolerance);
    EXPECT_EQ (shown.steps, GetParam().steps);
}

// The function at the end names each case after its control. Spaces become underscores because
// GoogleTest accepts only letters, digits and underscores in these names.
INSTANTIATE_TEST_SUITE_P (
    Table, ControlReadouts,
    testing::Values (
        // Four keys of one width side by side: three eighths across is over the second key.
        ReadoutCase { "mode key 1",
                      [] (Face& f) { pellux::test::pressAt (f.modeKeys, 0.375f * (float) f.modeKeys.getWidth(), 20.0f); },
                      "MODE", "SPIN", 1.0f / 3.0f, 1.0e-6f, 4 },
        ReadoutCase { "pan cap 2",
                      [] (Face& f) {
                          const auto centre = f.panCaps.cellBounds (2).getCentre();
                          pellux::test::pressAt (f.panCaps, centre.x, centre.y);
                      },
                      "PAN", "PP", 2.0f / 3.0f, 1.0e-6f, 4 },
        ReadoutCase { "fader",
                      [] (Face& f) {
                          // The track is in face coordinates while a press is in the fader's own,
                          // hence the subtraction of the fader's x. One pixel of a track about 166
                          // wide is roughly 0.006, inside the tolerance of 0.01.
                          const auto& track = f.getGeometry().faderTrack;
                          pellux::test::pressAt (f.fader, track.getX() + 0.25f * track.getWidth() - (float) f.fader.getX(), 10.0f);
                          // Ends the gesture that the press began.
                          f.fader.mouseUp (pellux::test::mouseAt (f.fader, {}));
                      },
                      "DEPTH", "25 %", 0.25f, 0.01f, 0 }),
    [] (const auto& test) { return juce::String (test.param.control).replaceCharacter (' ', '_').toStdString(); });
} // namespace
