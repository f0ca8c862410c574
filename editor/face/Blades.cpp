#include "editor/face/Blades.h"

#include "editor/art/Composite.h"
#include "editor/art/TurnedArt.h"
#include "editor/looks/LookStore.h"

#include <cmath>

namespace pellux
{
Blades::Blades (CachedLayer& behindToUse, CachedLayer& inFrontToUse) : behind (behindToUse), inFront (inFrontToUse)
{
    setOpaque (true);
}

void Blades::paint (juce::Graphics& g)
{
    const auto k = physicalScale (g);
    if (! (k > 0.0f))
        return;

    // The square in the layers' device pixels, whole pixels outwards.
    const auto b = getBounds().toFloat() * k;
    const auto left = (int) std::floor (b.getX()), top = (int) std::floor (b.getY());
    const auto width = (int) std::ceil (b.getRight()) - left, height = (int) std::ceil (b.getBottom()) - top;

    if (width < 1 || height < 1)
        return;

    if (composed.getWidth() != width || composed.getHeight() != height)
        composed = juce::Image (juce::Image::RGB, width, height, false, juce::SoftwareImageType());

    const auto& source = bladeImage != nullptr ? *bladeImage : LookStore::getShared().classicBlades;
    copyArea (composed, behind.imageAt (k), { left, top });
    blendTurned (reduced.forSize (source, b.getWidth(), b.getWidth()), angle, b.getWidth(),
                 b.getCentre() - juce::Point<float> ((float) left, (float) top), composed);
    blendOver (composed, inFront.imageAt (k), { -left, -top });

    // Placed at a whole device pixel of the layers' grid, the picture lines up with what the face and
    // the front draw around it and is copied without resampling.
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.drawImageTransformed (composed, juce::AffineTransform::scale (1.0f / k)
                                          .translated ((float) left / k - (float) getX(), (float) top / k - (float) getY()));
}
} // namespace pellux
