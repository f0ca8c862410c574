#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class PelluxAudioProcessor;

namespace pellux
{
/** The processor's parameter of that ID; the ID must name one of its parameters. */
juce::RangedAudioParameter& boundParameter (PelluxAudioProcessor& processor, const juce::String& parameterId);
} // namespace pellux
