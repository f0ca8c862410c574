#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace pellux
{
/** The drop-down list under a RoomBox. It covers its whole parent so that, while open, it takes every
    press: a row picks, a press outside the drawn panel closes it, the panel's margins do nothing. */
class RoomList : public juce::Component
{
public:
    static constexpr int rowHeight = 24;
    static constexpr int margin = 6;

    std::function<void (int)> onPick;

    /** Fills the list, marks the current row and shows it under the anchor (parent coordinates). */
    void open (const juce::StringArray& rowTexts, int currentRow, juce::Rectangle<int> anchor);

    /** The row under a point in this component, or -1; the panel's whole width counts. */
    int rowAt (juce::Point<int> point) const;

    juce::Rectangle<int> getPanel() const noexcept { return panel; }
    juce::Rectangle<int> rowBounds (int row) const;
    const juce::StringArray& getItems() const noexcept { return items; }
    int getCurrentIndex() const noexcept { return currentIndex; }
    int getHoverIndex() const noexcept { return hoverIndex; }

    void mouseMove (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;

private:
    juce::StringArray items;
    int currentIndex = 0;
    int hoverIndex = -1;
    juce::Rectangle<int> panel;
};
} // namespace pellux
