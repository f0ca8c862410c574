/*
 * Paints a screen into an image and moves its clock and fade forward on demand, so that a test
 * decides when a frame happens. Only frames() advances the clock; paint() and settle() leave it
 * where it is.
 */
#include "ScreenRig.h"

#include "processor/ParameterIds.h"

namespace pellux::test
{
ScreenRig::ScreenRig()
{
    screen.setBounds (0, 0, width, height);
    setParameter (ParameterIds::wave, 0.0f);
    setParameter (ParameterIds::depth, 100.0f);
    setParameter (ParameterIds::width, 0.0f);
    setParameter (ParameterIds::panMode, 0.0f);
}

void ScreenRig::setParameter (const char* id, float plainValue)
{
    auto* parameter = processor.parameterState.getParameter (id);
    // The host side works with 0 to 1, so the plain value is converted first.
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
}

juce::Image ScreenRig::paint (float scale)
{
    juce::Image image (juce::Image::ARGB, juce::roundToInt ((float) width * scale),
                       juce::roundToInt ((float) height * scale), true, juce::SoftwareImageType());
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (scale));
    screen.paint (g);
    return image;
}

void ScreenRig::frames (int count)
{
    for (int i = 0; i < count; ++i)
    {
        // Painting comes before the tick, so a frame shows the flash as it was before that tick's
        // fade.
        paint();
        screen.tick();
        nowMs += 1000.0 / 60.0;
    }
}

void ScreenRig::settle()
{
    paint();
    // A tick takes 0.12 off the flash, so eight would still leave 0.04.
    for (int i = 0; i < 9; ++i)
        screen.tick();
}

float brightness (juce::Colour colour)
{
    return (float) colour.getRed() + (float) colour.getGreen() + (float) colour.getBlue();
}
} // namespace pellux::test
