#pragma once

#include "editor/art/ReducedArt.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class PelluxAudioProcessor;

namespace pellux
{
/** The horizontal depth slide: only its cap is drawn, the slot belongs to the device art. A press
    jumps the cap under the pointer; the press, its drags and the release are one gesture. */
class Fader : public juce::Component
{
public:
    explicit Fader (PelluxAudioProcessor& processor);
    ~Fader() override;

    /** Cap art from the look store; a null pointer draws the classic cap. */
    void setArt (const juce::Image* cap);

    /** Track (left edge 0, right edge 1) and cap line in the parent's coordinates; sets the bounds. */
    void place (juce::Rectangle<float> trackArea, float capCentreLine, float capDrawnHeight);

    /** Sets "depth" from the event's horizontal position over the track. */
    void setFromPosition (const juce::MouseEvent& e);

    float getValue() const noexcept { return value; }
    bool isDragging() const noexcept { return dragging; }

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

    /** Called whenever the mouse moves the cap, with the depth's text and its value 0..1. */
    std::function<void (const juce::String&, float)> readout;

private:
    bool hasTrack() const;

    PelluxAudioProcessor& processor;
    juce::RangedAudioParameter& parameter;
    juce::ParameterAttachment attachment;
    float value = 0.6f;
    const juce::Image* capImage = nullptr;
    juce::Rectangle<float> track;
    float capCentreY = 0.0f;
    float capHeight = 20.0f;
    bool dragging = false;
    ReducedArt reducedCap;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Fader)
};
} // namespace pellux
