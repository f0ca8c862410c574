/*
 * Draws the parts of the display that do not depend on the LFO or the parameters: bezel, grid,
 * corner brackets and glass. The bezel uses the full local bounds, the others the inner bounds.
 * The glass takes two stages: buildGlass paints a master image and drops the scaled copy, and
 * drawGlass makes that copy again when it is missing or its size no longer matches.
 */
#include "editor/screen/Screen.h"

#include "editor/art/ReducedArt.h"
#include "editor/screen/AxisLine.h"
#include "editor/screen/ScreenColours.h"

#include <cmath>

namespace pellux
{
void Screen::paintBezel (juce::Graphics& g) const
{
    const auto bounds = getLocalBounds().toFloat();
    constexpr float corner = 4.0f;

    g.setColour (ScreenColours::bezelBody);
    g.fillRoundedRectangle (bounds, corner);

    g.setColour (ScreenColours::bezelEdge);
    // The half-pixel inset keeps the 1 px stroke wholly inside the bounds, and jmax stops a tiny
    // component from giving a negative size.
    g.drawRoundedRectangle (bounds.getX() + 0.5f, bounds.getY() + 0.5f, juce::jmax (bounds.getWidth() - 1.0f, 0.0f),
                            juce::jmax (bounds.getHeight() - 1.0f, 0.0f), corner, 1.0f);

    g.setColour (juce::Colours::white.withAlpha (0.22f));
    // The highlight starts and ends 4 px in, where the rounded corners meet the straight edge.
    fillAxisLine (g, bounds.getX() + 4.0f, bounds.getY() + 1.0f, bounds.getRight() - 4.0f, bounds.getY() + 1.0f, 1.0f);
}

void Screen::paintGrid (juce::Graphics& g) const
{
    const auto inner = innerBounds().toFloat();
    const auto x = inner.getX(), y = inner.getY(), w = inner.getWidth(), h = inner.getHeight();

    g.setColour (ScreenColours::lcdGrid);

    for (int i = 1; i <= 11; ++i)
    {
        const auto lineX = x + (float) i * w / 12.0f;
        fillAxisLine (g, lineX, y, lineX, y + h, 1.0f);
    }

    for (int i = 1; i <= 3; ++i)
    {
        const auto lineY = y + (float) i * h / 4.0f;
        fillAxisLine (g, x, lineY, x + w, lineY, 1.0f);
    }
}

void Screen::paintBrackets (juce::Graphics& g) const
{
    const auto inner = innerBounds().toFloat();
    // Both arms take their length from the height, so they are equal on a wide display: 18 px when
    // it is 100 high.
    const auto arm = 0.18f * inner.getHeight();
    constexpr float lineWidth = 1.2f;

    g.setColour (ScreenColours::lcdTrace);

    // Each corner's arms run toward the middle of the display.
    for (const auto left : { true, false })
        for (const auto top : { true, false })
        {
            const auto cornerX = left ? inner.getX() + 2.0f : inner.getRight() - 2.0f;
            const auto cornerY = top ? inner.getY() + 2.0f : inner.getBottom() - 2.0f;
            fillAxisLine (g, cornerX, cornerY, cornerX, cornerY + (top ? arm : -arm), lineWidth);
            fillAxisLine (g, cornerX, cornerY, cornerX + (left ? arm : -arm), cornerY, lineWidth);
        }
}

void Screen::drawGlass (juce::Graphics& g, juce::Rectangle<float> inner)
{
    // The glass never changes between frames. Scaled once to the device pixels it covers, it is
    // laid down as a plain copy instead of being resampled on every paint.
    const auto scale = physicalScale (g);
    // Rounds up so a partly covered device pixel is included: 201 units at a scale of 1.5 give 302
    // pixels.
    const auto width = (int) std::ceil (inner.getWidth() * scale);
    const auto height = (int) std::ceil (inner.getHeight() * scale);
    if (width < 1 || height < 1)
        return;

    // The size comparison also catches a change of scale, such as a move to another monitor,
    // without a resize.
    if (glassOnDevice.getWidth() != width || glassOnDevice.getHeight() != height)
        glassOnDevice = reducedByHalving (glassImage, width, height)
                            .rescaled (width, height, juce::Graphics::highResamplingQuality);

    juce::Graphics::ScopedSaveState saved (g);
    // The copy already has its final size, so costly filtering would gain nothing. The saved state
    // restores the caller's quality setting.
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    // Dividing by the scale cancels the context's own scaling, so one image pixel lands on one
    // device pixel.
    g.drawImageTransformed (glassOnDevice,
                            juce::AffineTransform::scale (1.0f / scale).translated (inner.getX(), inner.getY()));
}

void Screen::buildGlass (int width, int height)
{
    // Without this, a new master that rounds to the same device size would leave the old copy in
    // use.
    glassOnDevice = {};
    glassImage = juce::Image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    juce::Graphics g (glassImage);

    // Darkens a 2 by 2 block in every 4 by 4, a quarter of the pixels.
    g.setColour (juce::Colours::black.withAlpha (0.28f));
    for (int y = 0; y < height; y += 4)
        for (int x = 0; x < width; x += 4)
            g.fillRect (x, y, 2, 2);

    const auto w = (float) width, h = (float) height;
    const auto sheenBottom = 0.45f * h;
    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.2f), 0.0f, 0.0f,
                                             juce::Colours::white.withAlpha (0.0f), 0.0f, sheenBottom, false));
    // Stops where the gradient reaches zero alpha, so the sheen has no visible lower edge.
    g.fillRect (0, 0, width, (int) sheenBottom);

    g.setColour (juce::Colours::white.withAlpha (0.07f));
    for (int k = 0; k < 5; ++k)
    {
        // The streaks start at 0.15, 0.32, 0.49, 0.66 and 0.83 of the height and rise by a quarter
        // of it toward the right edge. With h at 200 the first runs from 30 to -20, so its end is
        // clipped at the top.
        const auto streakY = (0.15f + 0.17f * (float) k) * h;
        g.drawLine (0.55f * w, streakY, w, streakY - 0.25f * h, 3.0f);
    }
}
} // namespace pellux
