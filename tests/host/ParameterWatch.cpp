/*
 * Records a parameter's value and gesture callbacks from construction to destruction by
 * registering itself as a listener. One lock guards the record, so callbacks and getters may run
 * on different threads.
 */
#include "ParameterWatch.h"

namespace pellux::test
{
ParameterWatch::ParameterWatch (juce::AudioProcessorParameter& p) : parameter (p)
{
    parameter.addListener (this);
}

ParameterWatch::~ParameterWatch()
{
    parameter.removeListener (this);
}

std::vector<float> ParameterWatch::values() const
{
    const juce::ScopedLock sl (lock);
    // The copy is made under the lock, so later callbacks do not alter the caller's vector.
    return seen;
}

int ParameterWatch::gesturesBegun() const
{
    const juce::ScopedLock sl (lock);
    return begun;
}

int ParameterWatch::gesturesEnded() const
{
    const juce::ScopedLock sl (lock);
    return ended;
}

void ParameterWatch::parameterValueChanged (int, float newValue)
{
    const juce::ScopedLock sl (lock);
    seen.push_back (newValue);
}

void ParameterWatch::parameterGestureChanged (int, bool starting)
{
    const juce::ScopedLock sl (lock);
    ++(starting ? begun : ended);
}
} // namespace pellux::test
