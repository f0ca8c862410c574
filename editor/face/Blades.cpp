#include "editor/face/Blades.h"

#include "editor/looks/LookStore.h"

namespace pellux
{
Blades::Blades() = default;

void Blades::paint (juce::Graphics& g)
{
    const auto& source = bladeImage != nullptr ? *bladeImage : LookStore::getShared().classicBlades;
    const auto w = (float) getWidth();
    const auto deviceSide = w * physicalScale (g);
    const auto& art = reduced.forSize (source, deviceSide, deviceSide);

    if (! art.isValid() || art.getWidth() < 1)
        return;

    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImageTransformed (art, juce::AffineTransform::scale (w / (float) art.getWidth())
                                     .rotated (angle * 0.017453292f, w / 2, w / 2));
}
} // namespace pellux
