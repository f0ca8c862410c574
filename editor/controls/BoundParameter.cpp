/*
 * Looks up a parameter by ID; an unknown ID stops at the assertion in debug builds, before the
 * dereference.
 */
#include "editor/controls/BoundParameter.h"

#include "processor/PelluxAudioProcessor.h"

namespace pellux
{
juce::RangedAudioParameter& boundParameter (PelluxAudioProcessor& processor, const juce::String& parameterId)
{
    auto* parameter = processor.parameterState.getParameter (parameterId);
    jassert (parameter != nullptr);
    return *parameter;
}
} // namespace pellux
