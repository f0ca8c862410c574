/*
 * Drives the preset save sheet from opening to closing and checks what each way out leaves behind.
 * A test opens the sheet through browsing, puts text into the name editor, then commits, clicks,
 * or sends a key or mouse press, and compares the sheet with the preset box and the processor.
 * Direct calls to commit are checked at once, while clicks and keys are waited for by running the
 * message loop.
 */
#include "MessagePump.h"
#include "tests/MouseEvents.h"
#include "FaceFixture.h"

namespace
{
using namespace pellux::test;

struct Prefill
{
    const char* current;
    const char* field;
};

class SaveSheetPrefill : public PresetBrowsingFixture, public testing::WithParamInterface<Prefill>
{
};

TEST_P (SaveSheetPrefill, OpensWithTheCurrentNameOrEmptyForInit)
{
    // A fresh processor is already on Init, so that row saves nothing first. The row with a user
    // preset called init expects its name in the field: the match with Init is case-sensitive.
    if (juce::String (GetParam().current) != "Init")
    {
        ASSERT_TRUE (processor.saveUserPreset (GetParam().current));
    }

    // Without leftover text the Init row would pass on a field that opening never cleared.
    saveSheet.getNameEditor().setText ("left over", false);
    browsing.openSaveSheet();

    EXPECT_TRUE (saveSheet.isVisible());
    EXPECT_EQ (saveSheet.getNameEditor().getText(), GetParam().field);
    EXPECT_EQ (face.getIndexOfChildComponent (&saveSheet), face.getNumChildComponents() - 1) << "raised to the front";
}

INSTANTIATE_TEST_SUITE_P (Table, SaveSheetPrefill,
                          testing::Values (Prefill { "Init", "" }, Prefill { "init", "init" }, Prefill { "Brelo Talk", "Brelo Talk" },
                                           Prefill { "Mine", "Mine" }));

TEST_F (PresetBrowsingFixture, TheCardAndItsChildrenSitCentredNearTheTop)
{
    // Centred means equal margins: 240 + 380 + 240 fills a sheet 860 wide. The children keep 24
    // from the card's sides, from 240 + 24 = 264 to 446 + 150 = 596 = 620 - 24.
    EXPECT_EQ (saveSheet.getCardBounds(), juce::Rectangle<int> (240, 118, 380, 150));
    EXPECT_EQ (saveSheet.getNameEditor().getBounds(), juce::Rectangle<int> (264, 168, 332, 36));
    EXPECT_EQ (saveSheet.getCancelButton().getBounds(), juce::Rectangle<int> (264, 218, 150, 32));
    EXPECT_EQ (saveSheet.getSaveButton().getBounds(), juce::Rectangle<int> (446, 218, 150, 32));

    // Odd spare width rounds down: (501 - 380) / 2 = 60.5 becomes 60.
    saveSheet.setBounds (0, 0, 501, 400);
    EXPECT_EQ (saveSheet.getCardBounds(), juce::Rectangle<int> (60, 118, 380, 150));
}

// Neither way of staying open saves anything; they differ in the mark on the name, which is
// expected for refused alone.
enum class Outcome
{
    saved,
    silentlyKeptOpen,
    refused
};

struct Commit
{
    juce::String typed;
    Outcome outcome;
    const char* savedAs;
};

// GoogleTest prints a failing row with this; the cut at 40 characters keeps the 300-letter name
// short.
std::ostream& operator<< (std::ostream& out, const Commit& c)
{
    return out << "'" << c.typed.substring (0, 40) << "'";
}

class SaveSheetCommit : public PresetBrowsingFixture, public testing::WithParamInterface<Commit>
{
};

// Return in the field, or SAVE, hands over the trimmed text. Only a preset that was written closes
// the sheet and becomes current; anything else leaves the preset as it was.
TEST_P (SaveSheetCommit, SavesTheTrimmedNameOrStaysOpenAndSavesNothing)
{
    const auto& c = GetParam();
    // The states checked below first get values of their own, so that a save or refusal that
    // resets one shows up. The undo state is pushed before depth changes, which gives the history
    // a step to go back to.
    processor.loadFactoryPreset (6);
    processor.setStepAnchorName ("Helicopter");
    processor.pushUndoState();
    setPlainValue (processor, "depth", 17.0f);
    processor.updatePresetDirty();
    browsing.refreshPresetBox();
    // Taken after the edit and before the sheet opens, so opening it must not change the state
    // either.
    const auto before = saveState (processor);

    browsing.openSaveSheet();
    saveSheet.getNameEditor().setText (c.typed, false);
    saveSheet.commit();

    if (c.outcome == Outcome::saved)
    {
        EXPECT_FALSE (saveSheet.isVisible());
        EXPECT_EQ (processor.getUserPresetNames(), juce::StringArray (c.savedAs));
        EXPECT_EQ (processor.getPresetName(), c.savedAs);
        EXPECT_EQ (presetBox.getText(), c.savedAs);
        EXPECT_FALSE (processor.isPresetDirty());
    }
    else
    {
        EXPECT_TRUE (saveSheet.isVisible());
        EXPECT_EQ (saveSheet.isNameMarked(), c.outcome == Outcome::refused);
        EXPECT_TRUE (processor.getUserPresetNames().isEmpty());
        EXPECT_EQ (saveState (processor), before);
        EXPECT_EQ (presetBox.getText(), "Ping-Pong 16ths");
    }

    // Saving is no edit: the history and the step anchor stay.
    EXPECT_TRUE (processor.canUndo());
    EXPECT_FALSE (processor.canRedo());
    EXPECT_EQ (processor.getStepAnchorIndex(), 3);
}

// A name of spaces trims to nothing and counts as empty. A user preset may carry the name of the
// loaded factory preset. The refused rows include Windows device names, in lower case and with an
// extension too, and a tab that trimming can't reach because it is inside the name.
INSTANTIATE_TEST_SUITE_P (Table, SaveSheetCommit,
                          testing::Values (Commit { "Shed Tones", Outcome::saved, "Shed Tones" },
                                           Commit { "   Shed Tones  ", Outcome::saved, "Shed Tones" },
                                           Commit { "Ping-Pong 16ths", Outcome::saved, "Ping-Pong 16ths" },
                                           Commit { "", Outcome::silentlyKeptOpen, "" },
                                           Commit { "    ", Outcome::silentlyKeptOpen, "" },
                                           Commit { "a/b", Outcome::refused, "" },
                                           Commit { "what?", Outcome::refused, "" },
                                           Commit { "NUL", Outcome::refused, "" },
                                           Commit { "com1.mix", Outcome::refused, "" },
                                           Commit { "tab\tinside", Outcome::refused, "" },
                                           Commit { juce::String::repeatedString ("x", 300), Outcome::refused, "" }));

TEST_F (PresetBrowsingFixture, AnUnwritableFolderKeepsTheSheetOpenAndThePresetAsItWas)
{
    processor.loadFactoryPreset (2);
    browsing.refreshPresetBox();
    const auto before = saveState (processor);

    // Where the folder should be there is a file, so nothing can be written below it.
    ASSERT_TRUE (folder.deleteRecursively());
    ASSERT_TRUE (folder.replaceWithText ("in the way"));

    browsing.openSaveSheet();
    saveSheet.getNameEditor().setText ("Nowhere", false);
    saveSheet.commit();

    EXPECT_TRUE (saveSheet.isVisible());
    // Nowhere is an acceptable name, so the mark also stands for a write that failed.
    EXPECT_TRUE (saveSheet.isNameMarked());
    EXPECT_EQ (processor.getPresetName(), "Gritty 8th Note");
    EXPECT_EQ (presetBox.getText(), "Gritty 8th Note");
    EXPECT_EQ (saveState (processor), before);
    EXPECT_FALSE (folder.getSiblingFile ("Nowhere.xml").exists());
}

TEST_F (PresetBrowsingFixture, TheMarkGoesWhenTheNameIsEditedOrTheSheetReopens)
{
    browsing.openSaveSheet();
    saveSheet.getNameEditor().setText ("a:b", false);
    saveSheet.commit();
    ASSERT_TRUE (saveSheet.isNameMarked());
    EXPECT_EQ (saveSheet.getNameEditor().findColour (juce::TextEditor::outlineColourId), juce::Colour (0xffff6b6b));

    // The editor reports this edit through a posted message, hence the wait. Setting the text with
    // false, as above, sends no such report.
    saveSheet.getNameEditor().insertTextAtCaret ("c");
    EXPECT_TRUE (dispatchMessagesUntil ([&] { return ! saveSheet.isNameMarked(); }));
    EXPECT_NE (saveSheet.getNameEditor().findColour (juce::TextEditor::outlineColourId), juce::Colour (0xffff6b6b));

    // The colon is still in the text, so the name is refused again and the reopening has a mark to
    // clear.
    saveSheet.commit();
    ASSERT_TRUE (saveSheet.isNameMarked());
    browsing.openSaveSheet();
    EXPECT_FALSE (saveSheet.isNameMarked());
}

TEST_F (PresetBrowsingFixture, ASaveClickSavesAndACancelClickClosesWithoutSaving)
{
    browsing.openSaveSheet();
    saveSheet.getNameEditor().setText ("Clicked", false);
    // triggerClick only posts the click, so the sheet is still open until messages are dispatched.
    saveSheet.getCancelButton().triggerClick();
    ASSERT_TRUE (dispatchMessagesUntil ([&] { return ! saveSheet.isVisible(); }));
    EXPECT_TRUE (processor.getUserPresetNames().isEmpty());

    browsing.openSaveSheet();
    EXPECT_TRUE (saveSheet.getNameEditor().isEmpty()) << "the typed text is gone once the sheet opens again";
    saveSheet.getNameEditor().setText ("Clicked", false);
    saveSheet.getSaveButton().triggerClick();
    ASSERT_TRUE (dispatchMessagesUntil ([&] { return ! saveSheet.isVisible(); }));
    EXPECT_EQ (processor.getUserPresetNames(), juce::StringArray ("Clicked"));
}

struct KeyCase
{
    int keyCode;
    bool saves;
};

class SaveSheetKeys : public PresetBrowsingFixture, public testing::WithParamInterface<KeyCase>
{
};

TEST_P (SaveSheetKeys, ReturnSavesAndEscapeClosesWithoutSaving)
{
    browsing.openSaveSheet();
    saveSheet.getNameEditor().setText ("Keyed", false);
    // The key goes straight to the editor, so this needs no window and no keyboard focus.
    saveSheet.getNameEditor().keyPressed (juce::KeyPress (GetParam().keyCode));

    ASSERT_TRUE (dispatchMessagesUntil ([&] { return ! saveSheet.isVisible(); }));
    EXPECT_EQ (processor.getUserPresetNames().contains ("Keyed"), GetParam().saves);
    EXPECT_EQ (processor.getPresetName(), GetParam().saves ? "Keyed" : "Init");
}

INSTANTIATE_TEST_SUITE_P (Table, SaveSheetKeys,
                          testing::Values (KeyCase { juce::KeyPress::returnKey, true }, KeyCase { juce::KeyPress::escapeKey, false }));

struct SheetPress
{
    int x, y;
    bool closes;
};

class SaveSheetPress : public PresetBrowsingFixture, public testing::WithParamInterface<SheetPress>
{
};

TEST_P (SaveSheetPress, APressOnTheCardDoesNothingAndOutsideItClosesWithoutSaving)
{
    browsing.openSaveSheet();
    saveSheet.getNameEditor().setText ("Pressed", false);
    pressAt (saveSheet, (float) GetParam().x, (float) GetParam().y);

    EXPECT_EQ (saveSheet.isVisible(), ! GetParam().closes);
    EXPECT_TRUE (processor.getUserPresetNames().isEmpty());
}

// The card covers x 240 to 619 and y 118 to 267. Two rows press its opposite corners, and four
// press one pixel beyond each side, such as x 620 = 240 + 380.
INSTANTIATE_TEST_SUITE_P (Table, SaveSheetPress,
                          testing::Values (SheetPress { 430, 125, false }, SheetPress { 240, 118, false },
                                           SheetPress { 619, 267, false }, SheetPress { 620, 200, true },
                                           SheetPress { 239, 200, true }, SheetPress { 430, 268, true },
                                           SheetPress { 430, 117, true }, SheetPress { 30, 900, true }));
} // namespace
