#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace pellux::test
{
// The plug-in's own state tree properties (its state blob's root attributes) as a host saves and
// restores them: inside the VST3 component state that the hosted instance's state carries.
juce::var savedStateProperty (juce::AudioPluginInstance& instance, const juce::Identifier& name);
// False when the instance's state is not the plug-in's own blob inside a VST3 component state.
bool restoreWithStateProperty (juce::AudioPluginInstance& instance, const juce::Identifier& name,
                               const juce::var& value);
} // namespace pellux::test
