#pragma once

#include "editor/art/ReducedArt.h"
#include "editor/controls/FourWayChoice.h"

#include <array>

namespace pellux
{
/** Four push keys choosing "mode"; the key of the current mode is drawn pressed. A click anywhere
    picks the key whose centre is nearest to it across. */
class ModeKeys : public FourWayChoice
{
public:
    explicit ModeKeys (PelluxAudioProcessor& processor);
    ~ModeKeys() override;

    /** Art from the look store; a null pointer draws the classic key art. Set before place. */
    void setArt (const juce::Image* keyUp, const juce::Image* keyDown);

    /** Key centres and floor line in the parent's coordinates; sets the component's bounds. */
    void place (std::array<float, 4> centres, float width, float floor);

    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

private:
    const juce::Image& keyUpArt() const;
    const juce::Image& keyDownArt() const;

    const juce::Image* keyUpImage = nullptr;
    const juce::Image* keyDownImage = nullptr;
    std::array<float, 4> keyCentres {};
    float keyWidth = 40.0f;
    float floorY = 0.0f;
    ReducedArt reducedKeyUp, reducedKeyDown;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModeKeys)
};
} // namespace pellux
