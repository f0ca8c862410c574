#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace pellux::test
{
// The built VST3 bundle that the host tests load, given on the command line.
juce::String& hostedBundlePath();

juce::OwnedArray<juce::PluginDescription> typesInHostedBundle();

// A new instance of the bundle's one plug-in, made as a host makes it; null with the reason in error.
std::unique_ptr<juce::AudioPluginInstance> createHostedInstance (juce::String& error);

// The hosted instance's parameter of that name as the host lists it; null when there is none.
juce::AudioProcessorParameter* parameterNamed (juce::AudioPluginInstance& instance, const juce::String& name);
} // namespace pellux::test
