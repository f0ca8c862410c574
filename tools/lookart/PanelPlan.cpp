/*
 * Turns the layout into the plan for the panel, narrowing its values to float and working out the
 * sizes that depend on scales or on the art's proportions.
 */
#include "PanelPlan.h"

namespace lookart
{
PanelPlan panelPlanFor (const Layout& l, const ArtSizes& art, float pxPerUnit)
{
    PanelPlan p;
    // Rounded as in paintNeck, so both come to the same frame size.
    p.width = juce::roundToInt (l.frameW);
    p.height = juce::roundToInt (l.frameH);
    p.body = { (float) (l.neckCx - 0.5 * l.baseWidth), (float) l.top, (float) l.baseWidth, (float) (l.bottom - l.top) };

    // The third value is the diameter with its scale already applied.
    for (size_t i = 0; i < 4; ++i)
        p.small[i] = { (float) l.small[i].x, (float) l.small[i].y, (float) (l.small[i].d * l.smScale) };
    for (size_t j = 0; j < 3; ++j)
        p.big[j] = { (float) l.big[j].x, (float) l.big[j].y, (float) (l.big[j].d * l.lgScale) };

    for (size_t i = 0; i < 4; ++i)
        p.keyX[i] = (float) l.keyX[i];
    p.keyWidth = (float) (l.keyW * l.keyScale);
    // Keeps the art's proportions: a key 60 wide from art of 120 by 80 becomes 40 high.
    p.keyHeight = p.keyWidth * (float) art.keyUpH / (float) art.keyW;
    p.keyFloor = (float) l.keyFloor;

    p.panCentre = { (float) l.panCx, (float) l.panCy };
    p.capWidth = (float) l.panBtn;
    p.capHeight = (float) (l.panAspect * l.panBtn);
    p.capGap = 0.12f * p.capWidth;

    p.faderX0 = (float) l.faderX0;
    p.faderX1 = (float) l.faderX1;
    p.faderY = (float) l.faderY;
    p.faderCapHeight = (float) l.faderCapH;
    p.faderCapWidth = p.faderCapHeight * (float) art.faderW / (float) art.faderH;

    p.screen = juce::Rectangle<float>::leftTopRightBottom ((float) l.screenX0, (float) l.screenY0, (float) l.screenX1, (float) l.screenY1);
    p.pxPerUnit = pxPerUnit;
    return p;
}

} // namespace lookart
