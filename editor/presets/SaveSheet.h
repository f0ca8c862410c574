#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace pellux
{
/** The overlay in which the user names the current settings and stores them as a user preset: a
    dimmed backdrop and a card with a name field, CANCEL and SAVE. Return or SAVE hands the trimmed
    name to onSave; Escape, CANCEL or a press outside the card closes it. It covers its whole parent,
    so while open it takes every press. */
class SaveSheet : public juce::Component
{
public:
    SaveSheet();
    ~SaveSheet() override;

    /** Stores the preset; true when it was written. A false keeps the sheet open with the field
        marked, so a refused name or a failed write is never taken for a save. */
    std::function<bool (const juce::String& name)> onSave;

    /** Shows the sheet raised, the field holding the current name (empty for "Init"), all selected. */
    void open (const juce::String& currentPresetName);

    /** Saves the trimmed text; a blank text does nothing and the sheet stays open. */
    void commit();

    bool isNameMarked() const noexcept { return nameMarked; }
    juce::Rectangle<int> getCardBounds() const noexcept { return cardBounds; }
    juce::TextEditor& getNameEditor() noexcept { return nameEditor; }
    juce::TextButton& getSaveButton() noexcept { return saveButton; }
    juce::TextButton& getCancelButton() noexcept { return cancelButton; }

    void mouseDown (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void markName (bool shouldMark);

    juce::TextEditor nameEditor;
    juce::TextButton saveButton { "SAVE" };
    juce::TextButton cancelButton { "CANCEL" };
    juce::Rectangle<int> cardBounds;
    bool nameMarked = false;
};
} // namespace pellux
