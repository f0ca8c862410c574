/*
 * Declares the name lists for indexed values and the function that builds the parameter layout.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace pellux
{
extern const juce::StringArray modeNames;
extern const juce::StringArray syncStepNames;
extern const juce::StringArray panModeNames;
extern const juce::StringArray waveShapeNames;

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();
} // namespace pellux
