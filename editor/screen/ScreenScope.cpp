/*
 * Draws two cycles of the gain curve with an afterglow, a moving playhead, a caption and, when
 * panning is on, a pan indicator. paintScope makes one Plot from the settings and hands it to both
 * wavePath and paintPlayhead, so that the dot rides on the curve. The soft traces go into
 * traceImage, which outlives the frame; the sharp line, playhead and text are drawn straight to
 * the target and leave no trail. Phase and pan come from the processor's atomics.
 */
#include "editor/screen/Screen.h"

#include "editor/Fonts.h"
#include "editor/screen/AxisLine.h"
#include "editor/screen/ScopeCaption.h"
#include "editor/screen/ScreenColours.h"
#include "processor/PelluxAudioProcessor.h"

namespace pellux
{
namespace
{
    // 160 segments over two cycles give 80 per cycle, so quarter and half cycles fall on a point.
    constexpr int pathPoints = 161;

    juce::PathStrokeType roundStroke (float width)
    {
        return { width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded };
    }

    void fillCircle (juce::Graphics& g, float centreX, float centreY, float diameter)
    {
        g.fillEllipse (centreX - 0.5f * diameter, centreY - 0.5f * diameter, diameter, diameter);
    }
} // namespace

float Screen::Plot::yForGain (double gainValue) const noexcept
{
    // Gain 1 sits 12 % below the top whatever the depth; gain 0 sits at 88 % with depth 1 and at
    // 50 % with depth 0.5. Depth 0 gives a flat line.
    return top + height * (float) (0.12 + 0.76 * depth * (1.0 - gainValue));
}

juce::Path Screen::wavePath (const Plot& plot, double phaseShift)
{
    juce::Path path;
    // Each point takes three floats in a juce::Path: a marker, x and y.
    path.preallocateSpace (3 * pathPoints);

    for (int i = 0; i < pathPoints; ++i)
    {
        const auto t = (double) i / (double) (pathPoints - 1);
        const auto x = plot.left + (float) t * plot.width;
        // Phase counts in cycles. paintPlayhead has to subtract the same phaseOffset, or its dot
        // leaves the curve.
        const auto y = plot.yForGain (plot.gain (2.0 * t + phaseShift - plot.phaseOffset));

        if (i == 0)
            path.startNewSubPath (x, y);
        else
            path.lineTo (x, y);
    }

    return path;
}

void Screen::strokeGlow (juce::Graphics& g, const juce::Path& path, juce::Colour colour, float baseWidth)
{
    // Widest and faintest first, so each narrower stroke lies on top: a base width of 2 gives 12,
    // 6 and 2.
    g.setColour (colour.withAlpha (0.1f));
    g.strokePath (path, roundStroke (6.0f * baseWidth));
    g.setColour (colour.withAlpha (0.22f));
    g.strokePath (path, roundStroke (3.0f * baseWidth));
    g.setColour (colour);
    g.strokePath (path, roundStroke (baseWidth));
}

void Screen::paintScope (juce::Graphics& g, const Settings& settings, bool phosphorSettled)
{
    const auto inner = innerBounds().toFloat();
    const auto x = inner.getX(), y = inner.getY(), w = inner.getWidth(), h = inner.getHeight();
    // The pan line needs a strip below the curve: at h = 100 the plot shrinks from 96 to 80.
    const auto panRoom = settings.panIndex != 0 ? 0.16f * h : 0.0f;
    const Plot plot { x + 0.02f * w,
                      0.96f * w,
                      y + 2.0f,
                      h - 4.0f - panRoom,
                      GainShape (settings.shape.skew, settings.shape.curve),
                      settings.shape.phaseOffset,
                      settings.depth };

    const auto mainTrace = wavePath (plot, 0.0);

    // Once settled, the image is shown as it is; stroking it again would keep building up the
    // translucent glow.
    if (! phosphorSettled)
    {
        // The traces pile up on the faded earlier frames: that is the afterglow of a changing shape.
        juce::Graphics phosphor (traceImage);
        // The image holds two pixels per screen unit: a point 10 to the right of x lands at image
        // column 20.
        phosphor.addTransform (juce::AffineTransform::translation (-x, -y).scaled (2.0f));

        // A width of 1 shifts the second trace by half a cycle. It is drawn first so that the main
        // trace stays on top.
        if (settings.width > 0.02)
            strokeGlow (phosphor, wavePath (plot, 0.5 * settings.width), ScreenColours::lcdAmber, 1.6f);

        strokeGlow (phosphor, mainTrace, ScreenColours::lcdTrace, 2.0f);
    }

    {
        juce::Graphics::ScopedSaveState saved (g);
        g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
        g.drawImage (traceImage, inner);
    }

    g.setColour (ScreenColours::lcdBrightInk);
    g.strokePath (mainTrace, roundStroke (1.4f));

    paintPlayhead (g, plot, processor.lfoPhase.load());
    paintScopeText (g, settings);

    if (settings.panIndex != 0)
        paintPan (g);
}

void Screen::paintPlayhead (juce::Graphics& g, const Plot& plot, float phase) const
{
    // Two cycles span the plot: the playhead runs through the half of the cycle it is in.
    const auto cyclePhase = (double) cycleParity + (double) phase;
    // With cycleParity 1 and phase 0.5 the head stands at 1.5 of two cycles, 0.75 of the way
    // across.
    const auto headX = plot.left + (float) (0.5 * cyclePhase) * plot.width;
    const auto headY = plot.yForGain (plot.gain (cyclePhase - plot.phaseOffset));

    g.setColour (ScreenColours::lcdBrightInk.withAlpha (0.55f));
    fillAxisLine (g, headX, plot.top, headX, plot.top + plot.height, 1.0f);
    g.setColour (ScreenColours::lcdBrightInk.withAlpha (0.25f));
    fillCircle (g, headX, headY, 10.0f);
    g.setColour (ScreenColours::lcdBrightInk);
    fillCircle (g, headX, headY, 4.4f);
}

void Screen::paintScopeText (juce::Graphics& g, const Settings& settings) const
{
    const auto inner = innerBounds().toFloat();
    const auto h = inner.getHeight();
    g.setColour (ScreenColours::lcdDimInk);
    g.setFont (sansFont ((float) juce::roundToInt (0.2f * h), juce::Font::bold));
    g.drawText (scopeCaption (settings.modeIndex, settings.syncIndex),
                juce::Rectangle<float> (inner.getX(), inner.getY() + 0.06f * h, inner.getWidth() - 0.22f * h, 0.3f * h),
                juce::Justification::topRight, false);
}

void Screen::paintPan (juce::Graphics& g) const
{
    const auto inner = innerBounds().toFloat();
    const auto lineY = inner.getY() + 0.9f * inner.getHeight();
    const auto lineX = inner.getX() + 0.08f * inner.getWidth();
    const auto length = 0.84f * inner.getWidth();

    g.setColour (ScreenColours::lcdGrid);
    fillAxisLine (g, lineX, lineY, lineX + length, lineY, 1.5f);

    // Read once, so that halo and dot share one position, and clamped to stay on the line: -1 is
    // the left end, 0 the middle, 1 the right end.
    const auto pan = juce::jlimit (-1.0f, 1.0f, processor.panPosition.load());
    const auto dotX = lineX + length * (0.5f + 0.5f * pan);
    g.setColour (ScreenColours::lcdAmber.withAlpha (0.25f));
    fillCircle (g, dotX, lineY, 10.0f);
    g.setColour (ScreenColours::lcdAmber);
    fillCircle (g, dotX, lineY, 4.8f);

    g.setColour (ScreenColours::lcdDimInk);
    g.setFont (sansFont ((float) juce::roundToInt (0.16f * inner.getHeight()), juce::Font::bold));
    g.drawText ("L", juce::Rectangle<float> (lineX - 16.0f, lineY - 8.0f, 12.0f, 16.0f), juce::Justification::centredRight);
    g.drawText ("R", juce::Rectangle<float> (lineX + length + 4.0f, lineY - 8.0f, 12.0f, 16.0f),
                juce::Justification::centredLeft);
}
} // namespace pellux
