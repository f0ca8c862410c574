#pragma once

#include "editor/art/ReducedArt.h"
#include "editor/controls/FourWayChoice.h"

#include <array>

namespace pellux
{
/** Four caps in a 2 x 2 block choosing "panmode" (cap i is column i mod 2, row i div 2); the cap of
    the current pan mode is drawn lit. The block is laid out about the component's centre. */
class PanCaps : public FourWayChoice
{
public:
    explicit PanCaps (PelluxAudioProcessor& processor);
    ~PanCaps() override;

    /** Art from the look store per cap; a null pointer draws that cap's classic art. */
    void setArt (std::array<const juce::Image*, 4> unlit, std::array<const juce::Image*, 4> lit);

    void setCapGeometry (float width, float gap, float height);

    /** The cell of one cap in the component's coordinates. */
    juce::Rectangle<float> cellBounds (int capIndex) const;

    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

private:
    const juce::Image& capArt (int capIndex, bool isLit) const;

    float capWidth = 30.0f;
    float capGap = 3.6f;
    float capHeight = 33.9f;
    std::array<const juce::Image*, 4> unlitImages {};
    std::array<const juce::Image*, 4> litImages {};
    std::array<ReducedArt, 4> reducedUnlit, reducedLit;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PanCaps)
};
} // namespace pellux
