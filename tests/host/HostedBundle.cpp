/*
 * Scans the VST3 bundle whose path a caller stores through hostedBundlePath(), makes instances of
 * its plug-in and finds their parameters by name. The path has to be set first, since each scan
 * reads it afresh.
 */
#include "HostedBundle.h"

namespace pellux::test
{
juce::String& hostedBundlePath()
{
    static juce::String path;
    return path;
}

juce::OwnedArray<juce::PluginDescription> typesInHostedBundle()
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    format.findAllTypesForFile (types, hostedBundlePath());
    return types;
}

std::unique_ptr<juce::AudioPluginInstance> createHostedInstance (juce::String& error)
{
    const auto types = typesInHostedBundle();
    // Finding none and finding several both end here, so types[0] below is the only entry.
    if (types.size() != 1)
    {
        error = "expected one plug-in in " + hostedBundlePath() + ", found " + juce::String (types.size());
        return nullptr;
    }

    juce::VST3PluginFormat format;
    return format.createInstanceFromDescription (*types[0], 48000.0, 512, error);
}

juce::AudioProcessorParameter* parameterNamed (juce::AudioPluginInstance& instance, const juce::String& name)
{
    for (auto* p : instance.getParameters())
        if (p->getName (100) == name)
            return p;
    return nullptr;
}
} // namespace pellux::test
