/*
 * Draws and hit-tests the block of four caps. Both jobs use cellBounds, which works from the
 * current cap sizes and component size on each call, so presses and pictures stay on the same
 * cells after either changes. A press goes to choose, and paint asks getSelected which cap is lit.
 */
#include "editor/controls/PanCaps.h"

#include "editor/controls/ControlArt.h"
#include "editor/looks/LookStore.h"
#include "processor/ParameterIds.h"

namespace pellux
{
namespace
{
    // A press this close outside a cell still counts as that cap.
    constexpr float hitMargin = 2.0f;
} // namespace

PanCaps::PanCaps (PelluxAudioProcessor& processorToUse) : FourWayChoice (processorToUse, ParameterIds::panMode, 1) {}

PanCaps::~PanCaps() = default;

void PanCaps::setArt (std::array<const juce::Image*, 4> unlit, std::array<const juce::Image*, 4> lit)
{
    unlitImages = unlit;
    litImages = lit;
    repaint();
}

void PanCaps::setCapGeometry (float width, float gap, float height)
{
    capWidth = width;
    capGap = gap;
    capHeight = height;
    repaint();
}

juce::Rectangle<float> PanCaps::cellBounds (int capIndex) const
{
    const auto column = (float) (capIndex % 2), row = (float) (capIndex / 2);
    // In a component 72 wide, with caps of 30 and a gap of 3.6, the columns start at 4.2 and 37.8.
    return { (column - 0.5f) * (capGap + capWidth) + (float) getWidth() / 2.0f - capWidth / 2.0f,
             (row - 0.5f) * (capHeight + capGap) + (float) getHeight() / 2.0f - capHeight / 2.0f,
             capWidth, capHeight };
}

void PanCaps::mouseDown (const juce::MouseEvent& e)
{
    // With a gap of 3.6 the widened cells overlap by 0.4, where the lower index wins; a press
    // outside all four changes nothing.
    for (int i = 0; i < 4; ++i)
    {
        if (cellBounds (i).expanded (hitMargin).contains (e.position))
        {
            choose (i);
            return;
        }
    }
}

void PanCaps::paint (juce::Graphics& g)
{
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    for (int i = 0; i < 4; ++i)
    {
        const bool isLit = i == getSelected();
        const auto& art = capArt (i, isLit);
        if (! isDrawable (art))
            continue;

        const auto cell = cellBounds (i);
        const auto h = capWidth * (float) art.getHeight() / (float) art.getWidth();
        // Art stands on the cell's bottom edge at full cap width: a 100 x 120 picture on a 30 x
        // 33.9 cell is 36 high and rises 2.1 above it.
        const juce::Rectangle<float> area (cell.getX(), cell.getBottom() - h, capWidth, h);
        (isLit ? reducedLit : reducedUnlit)[(size_t) i].draw (g, art, area);
    }
}

const juce::Image& PanCaps::capArt (int capIndex, bool isLit) const
{
    const auto& store = LookStore::getShared();
    const auto i = (size_t) capIndex;
    return isLit ? artOrFallback (litImages[i], store.classicPanL[i])
                 : artOrFallback (unlitImages[i], store.classicPanU[i]);
}
} // namespace pellux
