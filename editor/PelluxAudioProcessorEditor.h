#pragma once

#include "editor/WindowScale.h"
#include "editor/face/Face.h"
#include "editor/looks/LookStoreHolder.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <optional>

class PelluxAudioProcessor;

/** The plug-in's window: the 860 x 981 face shown at a scale of 0.4 to 1.5 with its aspect kept,
    opening at the scale the state remembers (shrunk to fit the primary display) and driving the
    face at 60 frames a second. */
class PelluxAudioProcessorEditor : public juce::AudioProcessorEditor, private juce::Timer
{
public:
    /** The primary display as the fit sees it; none when the desktop knows no display. */
    using DisplaySource = std::function<std::optional<pellux::WindowScale::Display>()>;

    static std::optional<pellux::WindowScale::Display> primaryDisplay();

    explicit PelluxAudioProcessorEditor (PelluxAudioProcessor& processor, DisplaySource displays = primaryDisplay);
    ~PelluxAudioProcessorEditor() override;

    void parentHierarchyChanged() override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void setScaleFactor (float newScale) override;

    /** The scale limited to 0.4..1.5 and shrunk to fit the primary display. */
    double fitScaleToScreen (double scale);

    /** Posts one check that shrinks the window when it no longer fits the primary display. */
    void checkFitAsync();

    /** Sets the window size for the scale, limited to 0.4..1.5. */
    void setScaledSize (double scale);

    pellux::Face& getFace() noexcept { return face; }

private:
    void timerCallback() override;

    PelluxAudioProcessor& audioProcessor;
    DisplaySource displaySource;
    pellux::LookStoreHolder lookStoreHolder;
    pellux::Face face;
    double lastTickMs = 0.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PelluxAudioProcessorEditor)
};
