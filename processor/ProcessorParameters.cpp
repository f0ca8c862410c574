#include "processor/PelluxAudioProcessor.h"

#include "processor/StateKeys.h"

#include <cmath>

std::vector<float> PelluxAudioProcessor::currentNormalisedValues() const
{
    std::vector<float> values;
    values.reserve ((size_t) getParameters().size());

    for (const auto* parameter : getParameters())
        values.push_back (parameter->getValue());

    return values;
}

// Every change the processor makes itself reaches the host one parameter at a time, as an
// automation point outside any gesture.
void PelluxAudioProcessor::setParametersNotifyingHost (const ParameterTargets& targets, float changeThreshold)
{
    const auto& parameters = getParameters();

    for (size_t i = 0; i < targets.size() && (int) i < parameters.size(); ++i)
    {
        auto* parameter = parameters.getUnchecked ((int) i);

        if (targets[i].has_value() && std::abs (parameter->getValue() - *targets[i]) > changeThreshold)
            parameter->setValueNotifyingHost (*targets[i]);
    }
}

// A parameter takes the value of its "PARAM" child, or its default when the child has no value;
// a parameter without a child keeps what it has.
PelluxAudioProcessor::ParameterTargets PelluxAudioProcessor::targetsFrom (const juce::ValueTree& incoming) const
{
    ParameterTargets targets;
    const auto& parameters = getParameters();

    for (size_t i = 0; i < targets.size() && (int) i < parameters.size(); ++i)
    {
        const auto* parameter = dynamic_cast<const juce::RangedAudioParameter*> (parameters.getUnchecked ((int) i));

        if (parameter == nullptr)
            continue;

        for (const auto& child : incoming)
        {
            if (! child.hasType (pellux::StateKeys::parameter) || child[pellux::StateKeys::id].toString() != parameter->paramID)
                continue;

            // As in the framework, the last child for a parameter wins.
            targets[i] = child.hasProperty (pellux::StateKeys::value)
                             ? parameter->convertTo0to1 (static_cast<float> (child[pellux::StateKeys::value]))
                             : parameter->getDefaultValue();
        }
    }

    return targets;
}
