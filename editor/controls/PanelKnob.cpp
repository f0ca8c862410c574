/*
 * Draws a knob picture and a pointer scaled to the component's shorter side, with value and input
 * left to KnobBase. A disabled paint goes through disabledArt, which makes a grey copy when first
 * needed and keeps it until the art's address changes.
 */
#include "editor/controls/PanelKnob.h"

#include "editor/controls/ControlArt.h"

namespace pellux
{
namespace
{
    constexpr float disabledOpacity = 0.42f;
}

PanelKnob::PanelKnob (PelluxAudioProcessor& processorToUse, const juce::String& parameterId, const juce::String& caption,
                      int numSteps, const juce::Image* knobImageToUse, juce::Colour pointerColourToUse)
    : KnobBase (processorToUse, parameterId, caption, numSteps),
      knobImage (knobImageToUse),
      pointerColour (pointerColourToUse)
{
}

PanelKnob::~PanelKnob() = default;

void PanelKnob::setArt (const juce::Image* newKnobImage, juce::Colour newPointerColour)
{
    knobImage = newKnobImage;
    pointerColour = newPointerColour;
    repaint();
}

// Made once per art: the store's image is shared by every editor, so the grey copy is our own.
const juce::Image& PanelKnob::disabledArt()
{
    if (disabledImageSource != knobImage)
    {
        // Cleared first, so null or undrawable new art leaves an empty image instead of the
        // previous look's grey knob.
        disabledImage = {};
        if (knobImage != nullptr && isDrawable (*knobImage))
        {
            // Copying a juce::Image object shares its pixels, so desaturating without createCopy
            // would grey the store's picture too.
            disabledImage = knobImage->createCopy();
            disabledImage.desaturate();
        }
        disabledImageSource = knobImage;
    }
    return disabledImage;
}

void PanelKnob::paint (juce::Graphics& g)
{
    const auto s = (float) juce::jmin (getWidth(), getHeight());
    const auto square = getLocalBounds().toFloat().withSizeKeepingCentre (s, s);
    const auto c = square.getCentre();

    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);

    const auto opacity = disabled ? disabledOpacity : 1.0f;
    const auto* art = disabled ? &disabledArt() : knobImage;
    if (art != nullptr && isDrawable (*art))
        (disabled ? reducedDisabledArt : reducedArt).draw (g, *art, fittedArea (*art, square), opacity);

    const auto angle = pointerAngle (value);
    g.setColour (pointerColour.withMultipliedAlpha (opacity));
    // At a side of 100 the line runs from radius 7 to 33 and is 4.5 thick; below about 44 the
    // thickness holds at 2.
    g.drawLine ({ pointOnCircle (c, 0.07f * s, angle), pointOnCircle (c, 0.33f * s, angle) }, juce::jmax (0.045f * s, 2.0f));
}
} // namespace pellux
