/*
 * Lays out, draws and hit-tests four keys standing on a common floor line. The centres stay in the
 * parent's coordinates, so mouseDown and paint use getX() to convert between them and the
 * component's own. The selection is reached through the inherited choose and getSelected.
 */
#include "editor/controls/ModeKeys.h"

#include "editor/controls/ControlArt.h"
#include "editor/looks/LookStore.h"
#include "processor/ParameterIds.h"

#include <cmath>

namespace pellux
{
namespace
{
    // Key height over width when there is no key-up art to measure.
    constexpr float noArtAspect = 1.27f;
    // The component reaches this far below the floor line.
    constexpr float belowFloor = 2.0f;
} // namespace

ModeKeys::ModeKeys (PelluxAudioProcessor& processorToUse) : FourWayChoice (processorToUse, ParameterIds::mode, 2) {}

ModeKeys::~ModeKeys() = default;

void ModeKeys::setArt (const juce::Image* keyUp, const juce::Image* keyDown)
{
    // This only repaints: the component's height is measured from the art in place, so art set
    // later does not resize it.
    keyUpImage = keyUp;
    keyDownImage = keyDown;
    repaint();
}

// Key art that failed to decode takes the no-art height, so the keys keep a size to be seen and clicked.
void ModeKeys::place (std::array<float, 4> centres, float width, float floor)
{
    keyCentres = centres;
    keyWidth = width;
    floorY = floor;

    const auto& art = keyUpArt();
    const auto h = isDrawable (art) ? keyWidth * (float) art.getHeight() / (float) art.getWidth()
                                    : keyWidth * noArtAspect;
    // With no art, width 40, centres from 100 to 250 and floor 500, the height is 50.8 and the
    // bounds round to x 80, y 449, 190 wide and 53 high.
    setBounds (juce::Rectangle<float> (keyCentres[0] - keyWidth / 2.0f, floorY - h,
                                       keyCentres[3] - keyCentres[0] + keyWidth, h + belowFloor)
                   .toNearestInt());
}

void ModeKeys::mouseDown (const juce::MouseEvent& e)
{
    const auto x = (float) (getX() + e.getPosition().x);
    int chosen = 0;
    // The strict comparison leaves a tie with the lower index: between centres 100 and 150, a
    // press at 125 picks the first.
    for (int i = 1; i < 4; ++i)
        if (std::abs (keyCentres[(size_t) i] - x) < std::abs (keyCentres[(size_t) chosen] - x))
            chosen = i;

    choose (chosen);
}

void ModeKeys::paint (juce::Graphics& g)
{
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    for (int i = 0; i < 4; ++i)
    {
        const bool down = i == getSelected();
        const auto& art = down ? keyDownArt() : keyUpArt();
        if (! isDrawable (art))
            continue;

        const auto h = keyWidth * (float) art.getHeight() / (float) art.getWidth();
        // Each picture's height follows its own proportions and is measured up from the floor, so
        // pressed and released keys share a bottom edge even when their heights differ.
        const juce::Rectangle<float> area (keyCentres[(size_t) i] - (float) getX() - keyWidth / 2.0f,
                                           (float) getHeight() - belowFloor - h, keyWidth, h);
        (down ? reducedKeyDown : reducedKeyUp).draw (g, art, area);
    }
}

const juce::Image& ModeKeys::keyUpArt() const
{
    return artOrFallback (keyUpImage, LookStore::getShared().classicKeyUp);
}

const juce::Image& ModeKeys::keyDownArt() const
{
    return artOrFallback (keyDownImage, LookStore::getShared().classicKeyDn);
}
} // namespace pellux
