#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace pellux
{
/** A square header button drawn as a vector icon (0 power, 1 save, 2 undo, 3 redo). It clicks on a
    release inside after a press, only while active; an inactive button is drawn faded. */
class IconButton : public juce::Component
{
public:
    explicit IconButton (int icon);
    ~IconButton() override;

    void setLit (bool shouldBeLit);
    void setActive (bool shouldBeActive);

    bool isLit() const noexcept { return lit; }
    bool isHovered() const noexcept { return hover; }
    bool isPressed() const noexcept { return pressed; }
    bool isActive() const noexcept { return active; }

    void mouseEnter (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

    /** Run on a completed click. */
    std::function<void()> onClick;

private:
    bool lit = false;
    bool hover = false;
    bool pressed = false;
    bool active = true;
    const juce::Path iconShape; // the icon number's path, made once

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IconButton)
};
} // namespace pellux
