/*
 * Checks how the face is put together: child order and bounds, the art a look hands to the
 * controls, and how picks, state, undo and presets reach what is shown. A test that needs a given
 * state or look store sets it up before openFace, because the face reads both as it is built.
 * Later changes to the state are seen only when a frame runs, while picks and button clicks act at
 * once, so the tests call runFrames just where the frame is the subject.
 */
#include "FaceRig.h"

#include "editor/looks/LookStore.h"
#include "processor/StateKeys.h"
#include "tests/LookStoreFixture.h"

#include <gtest/gtest.h>

namespace
{
using pellux::Face;
using FaceComposition = pellux::test::FaceRig;

// Reads the look id as the state holds it, which may differ from the look on show when the id is
// unknown.
juce::String storedLook (PelluxAudioProcessor& processor)
{
    return processor.getStateProperty (pellux::StateKeys::brelo).toString();
}

TEST_F (FaceComposition, ChildrenLieInTheirOrderWithOnlyTheOverlaysHidden)
{
    auto& face = openFace();
    // Listed from back to front, as the child index is the z order: the blades lie at the bottom,
    // the front right above them, and the screen on top of everything. The flag is the visibility
    // expected just after opening.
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

    // Must stop the test on a mismatch, since the loop below dereferences a child for each
    // expected entry.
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
    bool self = true, children = true;
    // Both flags start as true, so the call has to clear them for the test to pass.
    face.front.getInterceptsMouseClicks (self, children);
    EXPECT_FALSE (self);
    EXPECT_FALSE (children);
    EXPECT_EQ (face.front.getBounds(), face.getLocalBounds());

    // Hit testing finds nothing inside an invisible component, so the face has to be made visible
    // first.
    face.setVisible (true);
    const auto knobCentre = face.rateKnob->getBounds().getCentre();
    EXPECT_EQ (face.getComponentAt (knobCentre), face.rateKnob.get());
}

TEST_F (FaceComposition, HeaderAndChoosersSitWhereTheHeaderPutsThem)
{
    auto& face = openFace();
    // Bounds are x, y, width and height in the face's own 860 by 981 units. The menus, the preset
    // panel and the save sheet cover the whole face, even while they are hidden.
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

// Expected key and fader bounds for one look. They are written out as numbers, while the other
// controls are compared with what the geometry reports.
struct DerivedBounds
{
    const char* look;
    juce::Rectangle<int> modeKeys, fader;
};

class FaceDerivedBounds : public pellux::test::FaceRig, public testing::WithParamInterface<DerivedBounds>
{
};

// The keys and the fader take their bounds from the layout's lines and the look's key art.
TEST_P (FaceDerivedBounds, KeysAndFaderFollowTheLayoutAndTheArt)
{
    // Set before the face is opened, so these bounds come from the first layout and not from a
    // later change of look.
    processor.setStateProperty (pellux::StateKeys::brelo, GetParam().look);
    auto& face = openFace();
    const auto& g = face.getGeometry();

    EXPECT_EQ (face.modeKeys.getBounds(), GetParam().modeKeys);
    EXPECT_EQ (face.fader.getBounds(), GetParam().fader);
    EXPECT_EQ (face.blades.getBounds(), g.bladeBounds());
    EXPECT_EQ (face.panCaps.getBounds(), g.panCapsBounds());
    EXPECT_EQ (face.screen.getBounds(), g.screenBounds());
    // The sync knob takes the third of the big knobs, so the order of that list matters.
    EXPECT_EQ (face.syncKnob->getBounds(), pellux::FaceGeometry::knobBounds (g.bigKnobs[2]));
}

INSTANTIATE_TEST_SUITE_P (ClassicAndUrushi, FaceDerivedBounds,
                          testing::Values (DerivedBounds { "classic", { 195, 830, 194, 54 }, { 211, 795, 166, 24 } },
                                           DerivedBounds { "urushi", { 211, 802, 175, 54 }, { 217, 755, 166, 36 } }));

TEST_F (FaceComposition, TheLookHandsItsArtAndBezelToTheControls)
{
    processor.setStateProperty (pellux::StateKeys::brelo, "urushi");
    auto& face = openFace();
    const auto* urushi = face.getLookRecord();

    EXPECT_EQ (face.getCurrentLook(), lookIndexOf ("urushi"));
    // Compares addresses, not contents: the face must use the store's own record, and loading the
    // same look again must give that same record.
    EXPECT_EQ (urushi, &pellux::LookStore::getShared().loadLook (lookIndexOf ("urushi")));
    // The blades point into the look's record and hold no copy, so the record has to stay alive as
    // long as they draw from it.
    EXPECT_EQ (face.blades.bladeImage, &urushi->blades);
    EXPECT_TRUE (face.screen.noBezel);
    EXPECT_EQ (face.lookBox.getText(), "URUSHI");

    // No frame runs after this call, so the art, the bezel and the label must all change within
    // the pick itself.
    face.selectLook (0, true);
    EXPECT_EQ (face.getLookRecord(), &pellux::LookStore::getShared().classicRecord);
    EXPECT_EQ (face.blades.bladeImage, &pellux::LookStore::getShared().classicRecord.blades);
    EXPECT_FALSE (face.screen.noBezel);
    EXPECT_EQ (face.lookBox.getText(), "CLASSIC");
}

// An index handed to selectLook and the label that must show once it has wrapped.
struct Wrap
{
    int index;
    const char* label;
};

class LookWrap : public pellux::test::FaceRig, public testing::WithParamInterface<Wrap>
{
};

// There are 21 choices, the classic look at 0 and twenty listed looks after it, so indexes wrap
// modulo 21. Thus -1 becomes 20, both 21 and -21 become 0, and 22 becomes 1. The id stored in the
// state must belong to the wrapped index.
TEST_P (LookWrap, IndexesWrapBothWaysOverTheClassicLookAndTheList)
{
    auto& face = openFace();
    face.selectLook (GetParam().index, true);
    EXPECT_EQ (face.lookBox.getText(), GetParam().label) << GetParam().index;
    EXPECT_EQ (storedLook (processor), pellux::LookStore::getShared().lookId (face.getCurrentLook()));
}

INSTANTIATE_TEST_SUITE_P (TwentyLooks, LookWrap,
                          testing::Values (Wrap { -1, "CATHEDRAL" }, Wrap { 21, "CLASSIC" }, Wrap { -21, "CLASSIC" },
                                           Wrap { 22, "DECO" }, Wrap { 1, "DECO" }));

TEST_F (FaceComposition, PreviousOnTheClassicLookStoresTheLastLook)
{
    auto& face = openFace();
    ASSERT_EQ (face.getCurrentLook(), 0);
    // Steps from 0 down to -1, which wraps to 20; the next step goes to 21 and wraps back to 0.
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

// Ids are matched with their case, so "Deco" and "URUSHI" name no look. The face falls back to the
// classic look but must not write that choice back, or the id held in the state would be lost.
TEST_P (UnknownLookIds, ShowTheClassicLookAndLeaveTheStateAlone)
{
    processor.setStateProperty (pellux::StateKeys::brelo, GetParam());
    auto& face = openFace();
    // Several frames run because the state is read on later frames too, and none of them may
    // overwrite the id.
    runFrames (3);
    EXPECT_EQ (face.getCurrentLook(), 0);
    EXPECT_EQ (face.lookBox.getText(), "CLASSIC");
    EXPECT_EQ (storedLook (processor), GetParam());
}

INSTANTIATE_TEST_SUITE_P (Ids, UnknownLookIds, testing::Values ("Deco", "nothing", "URUSHI", ""));

TEST_F (FaceComposition, ALookNamedByTheStateIsShownOnTheNextFrameAndLaidOutOnce)
{
    auto& face = openFace();
    processor.setStateProperty (pellux::StateKeys::brelo, "urushi");
    runFrames (1);
    EXPECT_EQ (face.lookBox.getText(), "URUSHI");
    // These bounds differ from the classic blades' 200, 173, 459, 459, so they prove that the new
    // look was laid out and not merely named.
    EXPECT_EQ (face.blades.getBounds(), juce::Rectangle<int> (193, 153, 474, 474));

    // A layout of its own would put the knob back; following frames lay nothing out.
    face.satKnob->setBounds (1, 2, 3, 4);
    runFrames (3);
    EXPECT_EQ (face.satKnob->getBounds(), juce::Rectangle<int> (1, 2, 3, 4));
}

TEST_F (FaceComposition, PickingTheShownLookStoresItAgainHidesTheListAndLaysNothingOut)
{
    auto& face = openFace();
    // Puts an id in the state that differs from the shown look's, so that a new store by the pick
    // can be seen. No frame runs in between, and the classic look stays on show.
    processor.setStateProperty (pellux::StateKeys::brelo, "somewhere else");
    face.lookBox.onOpen();
    ASSERT_TRUE (face.lookMenu.isVisible());
    // The classic look heads the list and the twenty others follow, so a row number is also the
    // look's index.
    EXPECT_EQ (face.lookMenu.getItems().size(), 21);
    EXPECT_EQ (face.lookMenu.getItems()[0], "CLASSIC");
    EXPECT_EQ (face.lookMenu.getItems()[20], "CATHEDRAL");
    EXPECT_EQ (face.lookMenu.getCurrentIndex(), 0);

    // Bounds no layout would give serve as a marker: if they survive the pick, nothing was laid
    // out again.
    face.satKnob->setBounds (1, 2, 3, 4);
    face.lookMenu.onPick (0);
    EXPECT_FALSE (face.lookMenu.isVisible());
    EXPECT_EQ (storedLook (processor), "classic");
    EXPECT_EQ (face.satKnob->getBounds(), juce::Rectangle<int> (1, 2, 3, 4));
}

// A store of the classic look alone (no look list), or with one look whose layout places nothing.
struct OwnStore : pellux::test::FaceRig
{
    // Replaces the shared store and so must run before openFace. With an empty list no list
    // resource is added at all, which leaves the classic look alone.
    void useStore (const juce::String& lookList)
    {
        if (lookList.isNotEmpty())
        {
            resources.addText ("brelolooks_json", lookList);
            pellux::test::addLookFiles (resources, "look1");
        }
        // Comes after the resources are filled, so the store finds the list and the look's files
        // from the start.
        pellux::sharedLookStore = new pellux::LookStore (resources.lookup());
    }

    pellux::test::FakeResources resources;
};

TEST_F (OwnStore, WithoutALookListEveryChoiceIsTheClassicLook)
{
    useStore ({});
    auto& face = openFace();

    // With one choice every step wraps back to 0. The loop runs over copies of the two callbacks.
    for (const auto& choose : { face.lookBox.onPrevious, face.lookBox.onNext })
    {
        // Cleared before each step, so the id found afterwards must have been stored by that step
        // and not by the one before.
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

    // The choice itself is kept: index, label and stored id all name the picked look. Only the
    // geometry and the record fall back to the classic ones, so getCurrentLook and getLookRecord
    // disagree here on purpose.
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
    processor.loadFactoryPreset (3);
    const auto name = processor.getPresetName();
    // Rules out the initial name, with which the check below could pass although the preset's name
    // never reached the box.
    ASSERT_NE (name, "Init");
    // No frame has run, so the name must be taken over while the face is built.
    EXPECT_EQ (openFace().presetBox.getText(), name);
}

// Counts both the start and the end of a gesture, so one full gesture would add two. Value changes
// are not counted.
struct GestureCount final : juce::AudioProcessorParameter::Listener
{
    void parameterValueChanged (int, float) override {}
    void parameterGestureChanged (int, bool) override { ++gestures; }
    int gestures = 0;
};

// Calls the click handler directly, without a mouse event. The value must flip between 0 and 1 and
// become undoable, yet the host must see no gesture.
TEST_F (FaceComposition, ThePowerButtonTogglesBypassAsOneUndoStepWithoutAGesture)
{
    auto& face = openFace();
    auto& bypass = *processor.parameterState.getParameter ("bypass");
    GestureCount log;
    bypass.addListener (&log);

    face.bypassButton.onClick();
    EXPECT_EQ (bypass.getValue(), 1.0f);
    EXPECT_TRUE (processor.canUndo());

    face.bypassButton.onClick();
    EXPECT_EQ (bypass.getValue(), 0.0f);
    // The listener is local to the test, so it has to be removed before it goes out of scope while
    // the parameter lives on.
    bypass.removeListener (&log);
    EXPECT_EQ (log.gestures, 0);

    // Two clicks make two steps, so one undo goes from off back to on. Had they been merged, the
    // value would stay 0.
    processor.undo();
    EXPECT_EQ (bypass.getValue(), 1.0f) << "undo brings back the bypass the second click turned off";
}

TEST_F (FaceComposition, UndoAndRedoShowTheRestoredPresetNameAtOnce)
{
    auto& face = openFace();
    // Records the state before the preset is loaded, which gives the undo button something to
    // return to.
    processor.pushUndoState();
    processor.loadFactoryPreset (2);
    const auto loaded = processor.getPresetName();
    // A false name in the box shows that each click refreshes it, since no frame runs in this
    // test.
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
    // No frame is run: the knob change and one paint must be enough to bring the screen to its
    // readout.
    face.rateKnob->setNormalised (0.5f, false);
    juce::Image image (juce::Image::ARGB, 860, 981, true);
    juce::Graphics g (image);
    face.paintEntireComponent (g, false);
    EXPECT_EQ (face.screen.getCurrentView(), "READOUT");
}
} // namespace
