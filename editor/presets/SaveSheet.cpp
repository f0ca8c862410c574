/*
 * Collects a preset name over a dimmed backdrop and hands it to a callback that reports whether it
 * was stored. The sheet starts hidden and is reused: opening it resets the field and its outline,
 * and Return and SAVE share one commit step. A refused name leaves the sheet open and marked until
 * the text changes or the sheet is opened again.
 */
#include "editor/presets/SaveSheet.h"

#include "editor/Fonts.h"
#include "editor/Palette.h"
#include "editor/presets/PresetColours.h"

namespace pellux
{
namespace
{
    constexpr int cardWidth = 380, cardHeight = 150, cardTop = 118, inset = 24;

    void styleButton (juce::TextButton& button)
    {
        button.setColour (juce::TextButton::buttonColourId, PresetColours::fill);
        button.setColour (juce::TextButton::buttonOnColourId, PresetColours::fill);
        button.setColour (juce::TextButton::textColourOffId, PresetColours::text);
        // The default look takes a button's outline from the combo-box outline colour.
        button.setColour (juce::ComboBox::outlineColourId, PresetColours::outline);
    }
} // namespace

SaveSheet::SaveSheet()
{
    nameEditor.setFont (sansFont (15.0f));
    nameEditor.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff0f1319));
    nameEditor.setColour (juce::TextEditor::textColourId, PresetColours::textLit);
    nameEditor.setColour (juce::CaretComponent::caretColourId, Palette::accentOrange);
    nameEditor.setJustification (juce::Justification::centred);
    nameEditor.setSelectAllWhenFocused (true);
    nameEditor.onReturnKey = [this] { commit(); };
    nameEditor.onEscapeKey = [this] { setVisible (false); };
    nameEditor.onTextChange = [this] { markName (false); };
    markName (false);
    addAndMakeVisible (nameEditor);

    for (auto* button : { &saveButton, &cancelButton })
    {
        styleButton (*button);
        addAndMakeVisible (*button);
    }

    // Has to follow styleButton, which sets the same colour id and would replace the orange.
    saveButton.setColour (juce::TextButton::textColourOffId, Palette::accentOrange);
    saveButton.onClick = [this] { commit(); };
    cancelButton.onClick = [this] { setVisible (false); };

    setVisible (false);
}

SaveSheet::~SaveSheet() = default;

void SaveSheet::open (const juce::String& currentPresetName)
{
    // Only the exact text "Init" empties the field. Setting the text without a notification does
    // not run onTextChange, so a mark left by an earlier refusal is cleared separately.
    nameEditor.setText (currentPresetName == "Init" ? juce::String() : currentPresetName, false);
    markName (false);
    setVisible (true);
    toFront (true);
    // Focus comes last because a component has to be showing to take it; gaining it selects the
    // whole name, so typing replaces it.
    nameEditor.grabKeyboardFocus();
}

void SaveSheet::commit()
{
    const auto name = nameEditor.getText().trim();

    if (name.isEmpty())
        return;

    // With no callback set the save counts as refused, so the sheet does not close as if the name
    // had been stored.
    if (onSave != nullptr && onSave (name))
    {
        setVisible (false);
        return;
    }

    // A click on SAVE took the keyboard; the field gets it back so the name can be corrected and
    // Return and Escape work again.
    markName (true);
    nameEditor.grabKeyboardFocus();
}

// The editor draws its outline in another colour while focused, so both are set; otherwise the
// mark would come and go with the focus.
void SaveSheet::markName (bool shouldMark)
{
    nameMarked = shouldMark;
    nameEditor.setColour (juce::TextEditor::outlineColourId, shouldMark ? PresetColours::warning : PresetColours::outline);
    nameEditor.setColour (juce::TextEditor::focusedOutlineColourId, shouldMark ? PresetColours::warning : Palette::accentOrange);
}

void SaveSheet::mouseDown (const juce::MouseEvent& event)
{
    // Presses on the field and buttons go to those children; a press on the bare card does
    // nothing.
    if (! cardBounds.contains (event.getPosition()))
        setVisible (false);
}

void SaveSheet::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black.withAlpha (0.45f));

    const auto card = cardBounds.toFloat();
    g.setColour (juce::Colour (0xf4141820));
    g.fillRoundedRectangle (card, 8.0f);
    g.setColour (PresetColours::outline);
    g.drawRoundedRectangle (card.reduced (0.5f), 8.0f, 1.0f);

    g.setColour (Palette::labelGrey);
    g.setFont (sansFont (10.0f, juce::Font::bold, 0.2f));
    g.drawText ("SAVE PRESET", cardBounds.getX(), cardBounds.getY() + 10, cardBounds.getWidth(), 14,
                juce::Justification::centred, false);
}

void SaveSheet::resized()
{
    const auto bounds = getLocalBounds();
    const auto cx = bounds.getX() + (bounds.getWidth() - cardWidth) / 2;

    cardBounds = { cx, cardTop, cardWidth, cardHeight };
    // The y values here are absolute, not offsets from cardTop, so they must change along with it;
    // the card spans 118 to 268. At 860 wide cx is 240 and SAVE ends at 240 + 206 + 150 = 596,
    // which is 24 inside the card's right edge.
    nameEditor.setBounds (cx + inset, 168, cardWidth - 2 * inset, 36);
    cancelButton.setBounds (cx + inset, 218, 150, 32);
    saveButton.setBounds (cx + 206, 218, 150, 32);
}
} // namespace pellux
