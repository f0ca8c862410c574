/*
 * Reads or changes one root attribute of the plug-in's state through the layers a host wraps
 * around it. Both public functions take a fresh ComponentState, which unpacks host XML, base 64
 * text and plug-in blob in turn; a null pluginXml afterwards means some layer could not be read.
 * Writing changes that XML and repacks the layers in reverse.
 */
#include "HostState.h"

namespace pellux::test
{
namespace
{
    const char* const componentStateTag = "IComponent";

    // The hosted instance's state: the host's XML holds the component state in base 64, which is the
    // plug-in's own blob (magic, length, XML, a zero byte) followed by the wrapper's private data.
    struct ComponentState
    {
        explicit ComponentState (juce::AudioPluginInstance& instance)
        {
            juce::MemoryBlock hostBlob;
            instance.getStateInformation (hostBlob);
            hostXml = juce::AudioProcessor::getXmlFromBinary (hostBlob.getData(), (int) hostBlob.getSize());
            if (hostXml == nullptr || (component = hostXml->getChildByName (componentStateTag)) == nullptr)
                return;

            // MemoryBlock has its own base 64 format with the size in front, so this must stay
            // paired with toBase64Encoding below.
            juce::MemoryBlock blob;
            blob.fromBase64Encoding (component->getAllSubText());
            pluginXml = juce::AudioProcessor::getXmlFromBinary (blob.getData(), (int) blob.getSize());
            if (pluginXml == nullptr)
                return;

            // Eight bytes of header, the XML length stored at offset 4, and the closing zero. A
            // length of 100 gives 109, so a blob of 150 bytes has a tail of 41.
            const auto ownSize = (size_t) 8 + (size_t) juce::ByteOrder::littleEndianInt (
                                     static_cast<const char*> (blob.getData()) + 4) + 1;
            if (ownSize <= blob.getSize())
                wrapperTail = juce::MemoryBlock (static_cast<const char*> (blob.getData()) + ownSize,
                                                 blob.getSize() - ownSize);
        }

        // Needs a non-null pluginXml. The new blob carries its own length, so the edited XML may
        // be longer or shorter than before; the tail follows it unchanged.
        void restoreInto (juce::AudioPluginInstance& instance)
        {
            juce::MemoryBlock blob;
            juce::AudioProcessor::copyXmlToBinary (*pluginXml, blob);
            blob.append (wrapperTail.getData(), wrapperTail.getSize());

            // The old text must go first, or a reader would get old and new joined together.
            component->deleteAllTextElements();
            component->addTextElement (blob.toBase64Encoding());

            juce::MemoryBlock hostBlob;
            juce::AudioProcessor::copyXmlToBinary (*hostXml, hostBlob);
            instance.setStateInformation (hostBlob.getData(), (int) hostBlob.getSize());
        }

        std::unique_ptr<juce::XmlElement> hostXml;
        // Points into hostXml's tree, which owns it, so it is valid only while hostXml is kept.
        juce::XmlElement* component = nullptr;
        std::unique_ptr<juce::XmlElement> pluginXml;
        juce::MemoryBlock wrapperTail;
    };
} // namespace

// Gives a void var both for an unreadable state and for a missing attribute. A value that is found
// comes back as text, even if it was a number.
juce::var savedStateProperty (juce::AudioPluginInstance& instance, const juce::Identifier& name)
{
    ComponentState state (instance);
    if (state.pluginXml == nullptr || ! state.pluginXml->hasAttribute (name.toString()))
        return {};
    return state.pluginXml->getStringAttribute (name.toString());
}

// Restores the whole state as saved a moment ago with one attribute set, adding it if it was
// absent. On false the instance has not been given any new state.
bool restoreWithStateProperty (juce::AudioPluginInstance& instance, const juce::Identifier& name,
                               const juce::var& value)
{
    ComponentState state (instance);
    if (state.pluginXml == nullptr)
        return false;
    state.pluginXml->setAttribute (name, value.toString());
    state.restoreInto (instance);
    return true;
}
} // namespace pellux::test
