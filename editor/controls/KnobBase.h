#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class PelluxAudioProcessor;

namespace pellux
{
/** A rotary control bound to one parameter: presses, drags, double-clicks and wheel steps become
    parameter edits with host gestures, each preceded by an undo push and followed by a readout.
    Parameter changes from elsewhere (host, presets, undo) move it silently. Paints nothing itself. */
class KnobBase : public juce::Component
{
public:
    /** steps is 0 for a continuous knob, else the number of detents. */
    KnobBase (PelluxAudioProcessor& processor, const juce::String& parameterId, const juce::String& caption, int steps);
    ~KnobBase() override;

    /** The one way the knob edits its parameter: clamped, snapped to the detents, then sent. */
    void setNormalised (float v, bool inGesture);

    /** The readout text of the current value. */
    juce::String valueText() const;

    void sendReadout();

    /** A disabled knob ignores the mouse; disabling it mid-drag ends the drag and its gesture. */
    void setDisabled (bool shouldBeDisabled);

    bool isDisabled() const noexcept { return disabled; }
    bool isDragging() const noexcept { return dragging; }
    float getValue() const noexcept { return value; }
    int getSteps() const noexcept { return steps; }
    const juce::String& getLabel() const noexcept { return label; }

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;

    /** Where the knob sends its readouts (caption, value text, value 0..1, steps); empty sends none. */
    std::function<void (const juce::String&, const juce::String&, float, int)> readout;

protected:
    /** The pointer's angle for a value: 270 degrees of sweep, clockwise from 12 o'clock, 0.5 straight up. */
    static float pointerAngle (float normalisedValue);

    bool disabled = false;
    float value = 0.0f;

private:
    void endDrag();

    bool dragging = false;
    PelluxAudioProcessor& processor;
    juce::RangedAudioParameter& parameter;
    juce::ParameterAttachment attachment;
    juce::String label;
    int steps;
    float dragStartValue = 0.0f;
    int dragStartY = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KnobBase)
};
} // namespace pellux
