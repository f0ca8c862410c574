#include "processor/ValueTexts.h"

#include "processor/ParameterLayout.h"

namespace pellux
{
// roundToInt rounds exact halves to the even neighbour, which the readouts rely on.
juce::String percentText (float value, int)
{
    return juce::String (juce::roundToInt (value)) + " %";
}

juce::String hertzText (float value, int)
{
    return juce::String (value, value < 10.0f ? 2 : 1) + " Hz";
}

juce::String decibelText (float value, int)
{
    return juce::String (value, 1) + " dB";
}

juce::String waveText (float value, int maximumLength)
{
    const auto point = juce::jlimit (0, 4, juce::roundToInt (value / 25.0f));

    if (std::abs (value - 25.0f * (float) point) < 1.5f)
        return waveShapeNames[point];

    return percentText (value, maximumLength);
}
} // namespace pellux
