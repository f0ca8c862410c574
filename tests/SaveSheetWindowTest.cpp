/*
 * Runs the save sheet in a real X window and sends input through the window's peer, so keyboard
 * focus decides where keys go. Each test opens the sheet, waits for the focus, types and presses
 * keys, then runs the message loop until the sheet has reacted. The window and the X error handler
 * last for one test, and without a display the tests are skipped.
 */
#include "MessagePump.h"
#include "FaceFixture.h"
#include "VirtualDisplay.h"

#include <optional>

namespace
{
using namespace pellux::test;

// The sheet on a real desktop window, driven through the window's own key handling: the keys reach
// whatever has the keyboard focus, so they only land in the name field if opening put the focus there.
struct SaveSheetWindow : PresetBrowsingFixture
{
    void SetUp() override
    {
        if (! hasDisplay())
            GTEST_SKIP() << "needs a display (the test command provides a virtual one)";

        PresetBrowsingFixture::SetUp();
        // Has to come before addToDesktop, because creating the window can raise X errors that
        // would otherwise end the process.
        xErrors.emplace();
        face.setName ("Velquor Brelo save sheet test");
        face.addToDesktop (0);
        face.setVisible (true);
        // The input helpers use the peer unchecked; a fatal failure here keeps the test body from
        // running.
        ASSERT_NE (face.getPeer(), nullptr);
        dispatchMessagesFor (200); // let the window map before anything asks for the focus
    }

    void TearDown() override
    {
        // TearDown also runs after a skipped SetUp, when the face was never put on the desktop.
        if (face.isOnDesktop())
            face.removeFromDesktop();

        // Messages left from closing the window are handled while X errors are still ignored; only
        // then does the previous handler return.
        dispatchMessagesFor (50);
        xErrors.reset();
    }

    void openAndWaitForFocus()
    {
        browsing.openSaveSheet();
        // The focus arrives with the window's messages, so it can't be expected right after
        // opening. Passing false asks for the field itself, not a child of it.
        ASSERT_TRUE (dispatchMessagesUntil ([this] { return field().hasKeyboardFocus (false); }))
            << "the focus is on " << (juce::Component::getCurrentlyFocusedComponent() == nullptr ? juce::String ("nothing")
                                          : juce::Component::getCurrentlyFocusedComponent()->getName());
    }

    void type (const juce::String& text)
    {
        // The character serves as key code and as text; the text is what the editor inserts.
        for (const auto character : text)
            face.getPeer()->handleKeyPress (juce::KeyPress ((int) character, {}, character));
    }

    void press (int keyCode) { face.getPeer()->handleKeyPress (juce::KeyPress (keyCode)); }

    // A left click in the middle of target, through the window as the pointer would make it: the
    // framework moves the keyboard focus on the press just as it does for a real one.
    void click (juce::Component& target)
    {
        auto* peer = face.getPeer();
        // The peer expects positions relative to the face, which is the window's top component.
        const auto at = face.getLocalPoint (&target, target.getLocalBounds().getCentre()).toFloat();
        const auto send = [&] (juce::ModifierKeys buttons) {
            peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, buttons,
                                    juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                    juce::Time::currentTimeMillis());
        };

        // Moves the pointer onto the target with no button down, then presses and releases.
        send ({});
        send (juce::ModifierKeys::leftButtonModifier);
        send ({});
    }

    // Types a name the preset rules refuse and clicks SAVE.
    void refuseAClickedSave()
    {
        openAndWaitForFocus();
        type ("a/b");
        click (saveSheet.getSaveButton());

        // No wait is needed: the button acts on the release within click, unlike with
        // triggerClick.
        ASSERT_TRUE (saveSheet.isNameMarked());
        ASSERT_TRUE (saveSheet.isVisible());
        // If SAVE kept the focus, the keys that the callers send next would miss the field.
        EXPECT_TRUE (field().hasKeyboardFocus (false));
        EXPECT_EQ (field().getText(), "a/b");
        EXPECT_TRUE (processor.getUserPresetNames().isEmpty());
    }

    juce::TextEditor& field() { return saveSheet.getNameEditor(); }

    // Optional so that the handler is installed in SetUp, after the display check, and removed at
    // a chosen point in TearDown.
    std::optional<XErrorsIgnored> xErrors;
};

TEST_F (SaveSheetWindow, FocusLandsInTheFieldWithTheNameSelectedAndTypingThenReturnSaves)
{
    processor.loadFactoryPreset (3);
    openAndWaitForFocus();
    EXPECT_EQ (field().getText(), "Classic Tremolo");
    EXPECT_EQ (field().getHighlightedRegion(), juce::Range<int> (0, field().getTotalNumChars()));

    type ("Shed Tones"); // replaces the selected name
    press (juce::KeyPress::returnKey);

    ASSERT_TRUE (dispatchMessagesUntil ([this] { return ! saveSheet.isVisible(); }));
    EXPECT_EQ (processor.getUserPresetNames(), juce::StringArray ("Shed Tones"));
    EXPECT_EQ (processor.getPresetName(), "Shed Tones");
    EXPECT_EQ (presetBox.getText(), "Shed Tones");
}

TEST_F (SaveSheetWindow, EscapeClosesWithoutSaving)
{
    openAndWaitForFocus();
    EXPECT_TRUE (field().isEmpty());

    type ("Dropped");
    EXPECT_EQ (field().getText(), "Dropped");
    press (juce::KeyPress::escapeKey);

    ASSERT_TRUE (dispatchMessagesUntil ([this] { return ! saveSheet.isVisible(); }));
    EXPECT_TRUE (processor.getUserPresetNames().isEmpty());
    EXPECT_EQ (processor.getPresetName(), "Init");
}

TEST_F (SaveSheetWindow, ReturnOnARefusedNameKeepsTheSheetOpenForAnotherTry)
{
    openAndWaitForFocus();
    type ("CON");
    press (juce::KeyPress::returnKey);

    ASSERT_TRUE (dispatchMessagesUntil ([this] { return saveSheet.isNameMarked(); }));
    EXPECT_TRUE (saveSheet.isVisible());
    EXPECT_TRUE (field().hasKeyboardFocus (false));

    // Added at the caret, this turns the refused CON into CON Room. Had the refusal selected the
    // text again, typing would replace it and the saved name would be Room.
    type (" Room");
    press (juce::KeyPress::returnKey);
    ASSERT_TRUE (dispatchMessagesUntil ([this] { return ! saveSheet.isVisible(); }));
    EXPECT_EQ (processor.getUserPresetNames(), juce::StringArray ("CON Room"));
}

TEST_F (SaveSheetWindow, AfterARefusedClickOnSaveTheCorrectedNameIsSavedWithReturn)
{
    // A fatal assertion only leaves the helper it is in; this wrapper makes it end the test as
    // well.
    ASSERT_NO_FATAL_FAILURE (refuseAClickedSave());

    // End puts the caret behind a/b wherever the click left it. Two backspaces leave a, and typing
    // b makes ab.
    press (juce::KeyPress::endKey);
    press (juce::KeyPress::backspaceKey);
    press (juce::KeyPress::backspaceKey);
    type ("b");
    press (juce::KeyPress::returnKey);

    ASSERT_TRUE (dispatchMessagesUntil ([this] { return ! saveSheet.isVisible(); }));
    EXPECT_EQ (processor.getUserPresetNames(), juce::StringArray ("ab"));
    EXPECT_EQ (presetBox.getText(), "ab");
}

TEST_F (SaveSheetWindow, AfterARefusedClickOnSaveEscapeCloses)
{
    ASSERT_NO_FATAL_FAILURE (refuseAClickedSave());

    // Escape closes the sheet only if the field still has the focus after the click on SAVE.
    press (juce::KeyPress::escapeKey);

    ASSERT_TRUE (dispatchMessagesUntil ([this] { return ! saveSheet.isVisible(); }));
    EXPECT_TRUE (processor.getUserPresetNames().isEmpty());
    EXPECT_EQ (processor.getPresetName(), "Init");
}
} // namespace
