#pragma once

#include "Layout.h"

namespace lookart
{
// Where the controls land on a base picture, at the size the editor draws them, in pixels
// of that picture. The base painter cuts its wells, slots and windows from this, so the art
// sits under the controls wherever the layout puts them.
struct PanelPlan
{
    int width = 0, height = 0;
    juce::Rectangle<float> body;
    std::array<Spot, 4> small;
    std::array<Spot, 3> big;
    std::array<float, 4> keyX {};
    float keyWidth = 0.0f, keyHeight = 0.0f, keyFloor = 0.0f;
    juce::Point<float> panCentre;
    float capWidth = 0.0f, capHeight = 0.0f, capGap = 0.0f;
    float faderX0 = 0.0f, faderX1 = 0.0f, faderY = 0.0f, faderCapWidth = 0.0f, faderCapHeight = 0.0f;
    juce::Rectangle<float> screen;
    float pxPerUnit = 2.0f;     // art pixels per face unit, for line widths and text
};

PanelPlan panelPlanFor (const Layout&, const ArtSizes&, float pxPerUnit);

} // namespace lookart
