#pragma once

#include "editor/looks/LookStoreHolder.h"
#include "processor/PelluxAudioProcessor.h"
#include "tests/MouseEvents.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace pellux::test
{
/** What the host hears of one parameter: gesture begins and ends in order, and value changes. */
struct GestureLog final : juce::AudioProcessorParameter::Listener
{
    explicit GestureLog (juce::AudioProcessorParameter& p);
    ~GestureLog() override;

    void parameterValueChanged (int, float newValue) override;
    void parameterGestureChanged (int, bool starting) override;

    int begins() const;
    int ends() const;

    /** Every begin followed by its end, never two begins in a row, nothing left open. */
    bool balancedAndFlat() const;

    juce::AudioProcessorParameter& parameter;
    std::vector<bool> gestures;
    std::vector<float> values;
};

/** A headless processor with a hand-stepped undo clock, and a share of the look store that frees
    the store when the test ends, as the last editor would. */
struct ControlRig
{
    ControlRig();

    LookStoreHolder lookStoreHolder;

    juce::RangedAudioParameter& parameter (const char* id);

    /** Sets a parameter as the host or a preset load would, outside any gesture. */
    void setFromHost (const char* id, float normalised);

    /** Steps undo until nothing is left, counting the steps. */
    int undoEntries();

    PelluxAudioProcessor processor;
    double now = 100.0;
};

/** The component drawn into an ARGB image at the given scale, as the editor's transform would. */
juce::Image snapshot (juce::Component& c, float scale = 1.0f);

/** A solid image of one colour, standing in for decoded art. */
juce::Image solidArt (int width, int height, juce::Colour colour);

/** A stable digest of an image's pixels. */
juce::uint64 pixelHash (const juce::Image& image);
} // namespace pellux::test
