/*
 * Draws a button from four flags: the owner sets lit and active, the mouse sets hover and pressed,
 * and each change asks for a repaint. A press sets pressed, and the release turns it into a click
 * if the button is still active and the pointer still inside.
 */
#include "editor/controls/IconButton.h"

#include "editor/Palette.h"
#include "editor/controls/IconPaths.h"

namespace pellux
{
namespace
{
    constexpr float inactiveAlpha = 0.42f;

    juce::Colour faded (juce::Colour c, bool active)
    {
        // Scales the colour's own alpha, so the hue stays and just the strength drops.
        return active ? c : c.withMultipliedAlpha (inactiveAlpha);
    }
} // namespace

IconButton::IconButton (int icon) : iconShape (iconPath (icon)) {}

IconButton::~IconButton() = default;

// The frame tick sets the power button's light every frame; only a change needs a repaint.
void IconButton::setLit (bool shouldBeLit)
{
    if (shouldBeLit == lit)
        return;

    lit = shouldBeLit;
    repaint();
}

void IconButton::setActive (bool shouldBeActive)
{
    if (shouldBeActive == active)
        return;

    active = shouldBeActive;
    // mouseEnter() is ignored while inactive, so a leftover hover would contradict it. After
    // reactivation the highlight returns when the pointer next enters.
    if (! active)
        hover = false;
    repaint();
}

void IconButton::mouseEnter (const juce::MouseEvent&)
{
    if (! active)
        return;

    hover = true;
    repaint();
}

void IconButton::mouseExit (const juce::MouseEvent&)
{
    hover = false;
    repaint();
}

void IconButton::mouseDown (const juce::MouseEvent&)
{
    if (! active)
        return;

    pressed = true;
    repaint();
}

void IconButton::mouseUp (const juce::MouseEvent& e)
{
    // The press is copied before it is cleared, and onClick runs last, so the callback finds the
    // button already released.
    const bool wasPressed = pressed;
    pressed = false;
    repaint();

    if (active && wasPressed && getLocalBounds().contains (e.getPosition()) && onClick)
        onClick();
}

void IconButton::paint (juce::Graphics& g)
{
    const auto b = getLocalBounds().toFloat();

    g.setColour (juce::Colour (pressed ? 0xff0f1319 : 0xff161b22));
    g.fillRoundedRectangle (b, 5.0f);

    // Lit takes precedence over hover, here and in the icon colour below.
    const juce::Colour outline (lit ? 0xff7a4a14 : hover ? 0xff4a5563 : 0xff39424e);
    g.setColour (faded (outline, active));
    // The half-unit inset keeps the 1-unit outline wholly inside the bounds.
    g.drawRoundedRectangle (b.reduced (0.5f), 5.0f, 1.0f);

    if (lit)
    {
        g.setColour (Palette::accentOrange.withAlpha (0.18f));
        g.fillRoundedRectangle (b.reduced (1.0f), 4.5f);
    }

    const auto iconColour = lit ? Palette::accentOrange : hover ? juce::Colour (0xffe8edf5) : Palette::labelGrey;
    g.setColour (faded (iconColour, active));
    // Icons are laid out around (12, 12); the shift moves that point to the button's centre, by 3
    // each way in a 30 x 30 button.
    g.strokePath (iconShape,
                  juce::PathStrokeType (2.2f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded),
                  juce::AffineTransform::translation (b.getCentreX() - 12.0f, b.getCentreY() - 12.0f));
}
} // namespace pellux
