/*
 * Keeps a cap on a horizontal track and the depth parameter in step, in both directions. A press
 * pushes an undo state, opens a gesture and sets the value, drags set it again, and the release or
 * the destructor closes the gesture; the dragging flag keeps opening and closing paired. Changes
 * from elsewhere arrive through the attachment's callback. Presses do nothing until place() has
 * given the track a width.
 */
#include "editor/controls/Fader.h"

#include "editor/controls/BoundParameter.h"
#include "editor/controls/ControlArt.h"
#include "editor/looks/LookStore.h"
#include "processor/ParameterIds.h"
#include "processor/PelluxAudioProcessor.h"

#include <cmath>

namespace pellux
{
namespace
{
    // The component reaches this far above and below the track and cap.
    constexpr float margin = 2.0f;
} // namespace

Fader::Fader (PelluxAudioProcessor& processorToUse)
    : processor (processorToUse),
      parameter (boundParameter (processorToUse, ParameterIds::depth)),
      attachment (parameter,
                  [this] (float newValue) {
                      value = parameter.convertTo0to1 (newValue);
                      repaint();
                  })
{
    // Runs the callback once, so value starts at the parameter's current setting rather than the
    // member's default.
    attachment.sendInitialUpdate();
    setMouseCursor (juce::MouseCursor::LeftRightResizeCursor);
}

// A fader that goes away mid-drag must still close its gesture, or the host's touch stays latched.
Fader::~Fader()
{
    if (dragging)
        attachment.endGesture();
}

void Fader::setArt (const juce::Image* cap)
{
    capImage = cap;
    repaint();
}

void Fader::place (juce::Rectangle<float> trackArea, float capCentreLine, float capDrawnHeight)
{
    track = trackArea;
    capCentreY = capCentreLine;
    capHeight = capDrawnHeight;

    // The bounds must hold whichever is taller, track or cap, or the cap would be clipped.
    const juce::Rectangle<float> capBand (track.getX(), capCentreY - capHeight / 2.0f, track.getWidth(), capHeight);
    setBounds (track.getUnion (capBand).expanded (0.0f, margin).toNearestInt());
}

bool Fader::hasTrack() const
{
    return track.getWidth() > 0.0f && std::isfinite (track.getWidth());
}

void Fader::setFromPosition (const juce::MouseEvent& e)
{
    // Without a track width there is no position to read, only a division by zero.
    if (! hasTrack())
        return;

    // The event is local and the track is in the parent's coordinates, so getX() is added first.
    // With the component and a 200-wide track both at 100, a press at 50 gives (150 - 100) / 200 =
    // 0.25; beyond the ends the value holds at 0 or 1.
    const auto v = juce::jlimit (0.0f, 1.0f, ((float) (getX() + e.getPosition().x) - track.getX()) / track.getWidth());
    attachment.setValueAsPartOfGesture (parameter.convertFrom0to1 (v));
    value = v;
    repaint();
    if (readout)
        readout (parameter.getText (v, 0).trim(), v);
}

void Fader::mouseDown (const juce::MouseEvent& e)
{
    // A second press during a drag would open a nested gesture.
    if (dragging || ! hasTrack())
        return;

    // Pushed before the value moves, so undo returns to the state before the press.
    processor.pushUndoState();
    attachment.beginGesture();
    dragging = true;
    setFromPosition (e);
}

void Fader::mouseDrag (const juce::MouseEvent& e)
{
    if (dragging)
        setFromPosition (e);
}

void Fader::mouseUp (const juce::MouseEvent&)
{
    if (! dragging)
        return;

    dragging = false;
    attachment.endGesture();
}

void Fader::paint (juce::Graphics& g)
{
    const auto& art = artOrFallback (capImage, LookStore::getShared().classicFader);
    if (! isDrawable (art))
        return;

    // Dividing by the height relies on the isDrawable() check above. The cap's centre, not its
    // edge, sits at the value: 0.25 on a 200-wide track is 50 from the left end.
    const auto capWidth = capHeight * (float) art.getWidth() / (float) art.getHeight();
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    reducedCap.draw (g, art,
                     { track.getX() - (float) getX() + track.getWidth() * value - capWidth / 2.0f,
                       capCentreY - (float) getY() - capHeight / 2.0f, capWidth, capHeight });
}
} // namespace pellux
