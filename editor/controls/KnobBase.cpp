/*
 * Turns vertical drags, wheel steps and double clicks into edits of one parameter and mirrors
 * outside changes back into value. All three inputs end in setNormalised(), which clamps, snaps,
 * writes the parameter, sends the readout and repaints; an undo state is pushed before the edit. A
 * drag is one gesture from mouseDown() to endDrag(), and the dragging flag keeps the two paired.
 * Wheel steps and double clicks are complete gestures of their own.
 */
#include "editor/controls/KnobBase.h"

#include "editor/controls/BoundParameter.h"
#include "editor/controls/ReadoutNames.h"
#include "processor/PelluxAudioProcessor.h"

#include <cmath>

namespace pellux
{
namespace
{
    // Device units of vertical travel that cover the whole range, whatever the knob's size.
    constexpr float dragSpan = 200.0f;
    constexpr float continuousWheelStep = 0.03f;
} // namespace

KnobBase::KnobBase (PelluxAudioProcessor& processorToUse, const juce::String& parameterId,
                    const juce::String& caption, int numSteps)
    : processor (processorToUse),
      parameter (boundParameter (processorToUse, parameterId)),
      attachment (parameter,
                  [this] (float newValue) {
                      value = parameter.convertTo0to1 (newValue);
                      repaint();
                  }),
      label (caption),
      steps (numSteps)
{
    attachment.sendInitialUpdate();
    setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
}

// A knob that goes away mid-drag must still close its gesture, or the host's touch stays latched.
KnobBase::~KnobBase()
{
    endDrag();
}

void KnobBase::setNormalised (float v, bool inGesture)
{
    v = juce::jlimit (0.0f, 1.0f, v);
    // Snaps to evenly spaced positions: with 5 steps, 0.6 becomes round (2.4) / 4 = 0.5. Below 2
    // steps the knob is continuous, which also avoids dividing by zero at 1.
    if (steps >= 2)
        v = std::round ((float) (steps - 1) * v) / (float) (steps - 1);

    const auto plain = parameter.convertFrom0to1 (v);
    if (inGesture)
        attachment.setValueAsPartOfGesture (plain);
    else
        attachment.setValueAsCompleteGesture (plain);

    value = v;
    sendReadout();
    repaint();
}

juce::String KnobBase::valueText() const
{
    if (label == "WAVE")
    {
        // The caption, not the parameter ID, selects this branch. A value of 0.5 gives index 2,
        // and the clamp keeps the index within 0 to 4.
        const auto index = juce::jlimit (0, 4, (int) std::nearbyint (value * 4.0f));
        return waveReadoutNames[index];
    }
    return parameter.getText (value, 0).trim();
}

void KnobBase::sendReadout()
{
    if (readout)
        readout (label, valueText(), value, steps);
}

void KnobBase::setDisabled (bool shouldBeDisabled)
{
    if (shouldBeDisabled == disabled)
        return;

    disabled = shouldBeDisabled;
    // Closes the gesture at once; the rest of the drag is then ignored because dragging is false.
    if (disabled)
        endDrag();
    repaint();
}

void KnobBase::mouseDown (const juce::MouseEvent& e)
{
    if (disabled || dragging)
        return;

    processor.pushUndoState();
    // Drags are measured from the press, not from the last event, so small movements on a stepped
    // knob add up instead of being snapped away one by one.
    dragStartValue = value;
    dragStartY = e.getPosition().y;
    dragging = true;
    attachment.beginGesture();
    sendReadout();
}

void KnobBase::mouseDrag (const juce::MouseEvent& e)
{
    // y falls as the pointer rises, so moving up increases the value: 50 units up from 0.3 gives
    // 0.3 + 50 / 200 = 0.55.
    if (dragging)
        setNormalised (dragStartValue + (float) (dragStartY - e.getPosition().y) / dragSpan, true);
}

void KnobBase::mouseUp (const juce::MouseEvent&)
{
    endDrag();
}

void KnobBase::mouseDoubleClick (const juce::MouseEvent&)
{
    if (disabled)
        return;

    processor.pushUndoState();
    setNormalised (parameter.getDefaultValue(), false);
}

void KnobBase::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // A step inside an open drag would nest a gesture and push an undo state mid-drag.
    if (disabled || dragging)
        return;

    processor.pushUndoStateCoalesced (this);
    // A stepped knob moves by exactly one position per event, 0.25 with 5 steps; a smaller step
    // could snap back to where it was.
    const auto step = steps >= 2 ? 1.0f / (float) (steps - 1) : continuousWheelStep;
    setNormalised (wheel.deltaY > 0.0f ? value + step : value - step, false);
}

float KnobBase::pointerAngle (float normalisedValue)
{
    // 0 points to -135 degrees, 0.5 straight up and 1 to +135.
    return juce::degreesToRadians (normalisedValue * 270.0f - 135.0f);
}

void KnobBase::endDrag()
{
    if (! dragging)
        return;

    // Clearing the flag makes a repeated call harmless, such as the release that follows a disable
    // in mid-drag.
    dragging = false;
    attachment.endGesture();
}
} // namespace pellux
