/*
 * Defines the plug-in's parameters: ids, display names, ranges, defaults and the functions that
 * turn values into text. Small helpers cover the repeated kinds, and createParameterLayout puts
 * them together for the processor's value tree state. A choice parameter stores a position in its
 * name list, so the order of those names is part of the data that presets and readBlockParams rely
 * on.
 */
#include "processor/ParameterLayout.h"

#include "processor/ParameterIds.h"
#include "processor/ValueTexts.h"

namespace pellux
{
// Four names, so readBlockParams clamps to 3. The default index 2 is "Chop".
const juce::StringArray modeNames { "Drift", "Spin", "Chop", "Swirl" };

// Thirteen names, matching the limit of 12 in readBlockParams. Index 0 is "Free" and the default 6
// is "1/8".
const juce::StringArray syncStepNames { "Free", "1/1", "1/2", "1/4", "1/4.", "1/4T", "1/8",
                                        "1/8.", "1/8T", "1/16", "1/16.", "1/16T", "1/32" };

const juce::StringArray panModeNames { "Off", "Auto", "Ping-Pong", "Random" };

const juce::StringArray waveShapeNames { "Sine", "Triangle", "Square", "Ramp", "Pump" };

namespace
{
    using TextFunction = juce::String (*) (float, int);

    juce::ParameterID idOf (const char* id)
    {
        return { id, ParameterIds::versionHint };
    }

    std::unique_ptr<juce::AudioParameterFloat> floatParameter (const char* id, const char* name,
                                                               juce::NormalisableRange<float> range,
                                                               float defaultValue, TextFunction text)
    {
        return std::make_unique<juce::AudioParameterFloat> (
            idOf (id), name, range, defaultValue,
            juce::AudioParameterFloatAttributes().withStringFromValueFunction (text));
    }

    std::unique_ptr<juce::AudioParameterFloat> zeroToHundredParameter (const char* id, const char* name,
                                                                 float defaultValue,
                                                                 TextFunction text = percentText)
    {
        // Steps of 0.1 without skew: 33.33 snaps to 33.3, and half travel is 50.
        return floatParameter (id, name, { 0.0f, 100.0f, 0.1f, 1.0f }, defaultValue, text);
    }

    std::unique_ptr<juce::AudioParameterChoice> choiceParameter (const char* id, const char* name,
                                                                 const juce::StringArray& choices,
                                                                 int defaultIndex)
    {
        return std::make_unique<juce::AudioParameterChoice> (idOf (id), name, choices, defaultIndex);
    }
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    namespace id = ParameterIds;

    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    // The order has to match ParameterIds::hostOrder. Rate has no step and a skew of 0.3, which
    // gives slow rates more room: half travel is 0.05 + 19.95 * 0.5^(1/0.3), about 2 Hz. The
    // defaults repeat those of BlockParams in plain units, such as 60 for 0.6, so a change to one
    // belongs in both.
    layout.add (std::make_unique<juce::AudioParameterBool> (idOf (id::bypass), "Bypass", false),
                choiceParameter (id::mode, "Mode", modeNames, 2),
                zeroToHundredParameter (id::depth, "Depth", 60.0f),
                floatParameter (id::rate, "Rate", { 0.05f, 20.0f, 0.0f, 0.3f }, 5.0f, hertzText),
                choiceParameter (id::syncStep, "Sync", syncStepNames, 6),
                zeroToHundredParameter (id::wave, "Wave", 50.0f, waveText),
                zeroToHundredParameter (id::smooth, "Smooth", 15.0f),
                zeroToHundredParameter (id::swing, "Swing", 0.0f),
                zeroToHundredParameter (id::sat, "Saturation", 0.0f),
                zeroToHundredParameter (id::width, "Width", 0.0f),
                choiceParameter (id::panMode, "Pan Mode", panModeNames, 1),
                zeroToHundredParameter (id::panDepth, "Pan Depth", 0.0f),
                zeroToHundredParameter (id::mix, "Dry/Wet", 100.0f),
                floatParameter (id::output, "Output", { -24.0f, 12.0f, 0.1f, 1.0f }, 0.0f, decibelText));
    return layout;
}
} // namespace pellux
