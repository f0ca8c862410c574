/*
 * Draws the blades in two cached stages: art reduced to the component's device pixels, then that
 * copy turned to the current angle. The second stage is redone only when the art, angle or size
 * has changed.
 */
#include "editor/face/Blades.h"

#include "editor/art/TurnedArt.h"
#include "editor/looks/LookStore.h"

namespace pellux
{
Blades::Blades() = default;

void Blades::paint (juce::Graphics& g)
{
    const auto& source = bladeImage != nullptr ? *bladeImage : LookStore::getShared().classicBlades;
    const auto k = physicalScale (g);
    const auto side = juce::roundToInt ((float) getWidth() * k);

    if (side < 1)
        return;

    const auto& art = reduced.forSize (source, (float) side, (float) side);

    if (! art.isValid())
        return;

    if (turned.getWidth() != side)
        turned = juce::Image (juce::Image::ARGB, side, side, false, juce::SoftwareImageType());

    // Images compare by shared pixel data, not by content, so the test is cheap; holding
    // turnedFrom keeps that data alive.
    if (art != turnedFrom || angle != turnedAngle || turnedSide != side)
    {
        renderTurned (art, angle, turned);
        turnedFrom = art;
        turnedAngle = angle;
        turnedSide = side;
    }

    // Drawn at one image pixel per device pixel, the turned blades are a plain blit.
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.drawImageTransformed (turned, juce::AffineTransform::scale (1.0f / k));
}
} // namespace pellux
