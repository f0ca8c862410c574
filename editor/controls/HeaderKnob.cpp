/*
 * Paints a header knob from the inherited normalised value, while KnobBase handles the mouse and
 * the parameter. A paint goes back to front: track arc, value arc, art, pointer, caption. The
 * value arc and the pointer both take their angle from pointerAngle, so they point the same way.
 */
#include "editor/controls/HeaderKnob.h"

#include "editor/Fonts.h"
#include "editor/Palette.h"
#include "editor/controls/ControlArt.h"
#include "editor/looks/LookStore.h"

namespace pellux
{
namespace
{
    constexpr float arcRadius = 26.0f, centreY = 30.0f, valueArcThreshold = 0.005f;

    juce::Path arc (juce::Point<float> centre, float toAngle)
    {
        juce::Path path;
        path.addCentredArc (centre.x, centre.y, arcRadius, arcRadius, 0.0f,
                            juce::degreesToRadians (-135.0f), toAngle, true);
        return path;
    }
} // namespace

HeaderKnob::HeaderKnob (PelluxAudioProcessor& processorToUse, const juce::String& parameterId, const juce::String& caption)
    : KnobBase (processorToUse, parameterId, caption, 0)
{
}

HeaderKnob::~HeaderKnob() = default;

void HeaderKnob::setArt (const juce::Image* newKnobImage, juce::Colour newPointerColour)
{
    // Only the address is kept, so the image must stay alive until another setArt replaces it.
    knobImage = newKnobImage;
    pointerColour = newPointerColour;
    repaint();
}

void HeaderKnob::paint (juce::Graphics& g)
{
    const auto cx = (float) getWidth() / 2.0f;
    const juce::Point<float> centre (cx, centreY);
    const juce::PathStrokeType stroke (3.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    g.setColour (juce::Colours::white.withAlpha (0.14f));
    g.strokePath (arc (centre, juce::degreesToRadians (135.0f)), stroke);

    if (value > valueArcThreshold)
    {
        g.setColour (Palette::accentOrange);
        // A value of 0.75 gives an angle of 67.5 degrees, so the arc spans 202.5 degrees from its
        // start at -135.
        g.strokePath (arc (centre, pointerAngle (value)), stroke);
    }

    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    const auto& art = artOrFallback (knobImage, LookStore::getShared().headerKnobArt);
    // The box runs from y 7 to 53, which puts its middle on centreY; without drawable art the
    // arcs, pointer and caption still appear.
    if (isDrawable (art))
        reducedArt.draw (g, art, fittedArea (art, { cx - 23.0f, 7.0f, 46.0f, 46.0f }));

    const auto angle = pointerAngle (value);
    g.setColour (pointerColour);
    g.drawLine ({ pointOnCircle (centre, 6.0f, angle), pointOnCircle (centre, 19.0f, angle) }, 2.2f);

    g.setColour (Palette::labelGrey);
    g.setFont (sansFont (9.0f, juce::Font::bold));
    g.drawText (getLabel(), getLocalBounds().toFloat().withTop (58.0f), juce::Justification::centredTop, false);
}
} // namespace pellux
