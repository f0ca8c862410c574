#include "editor/looks/EmbeddedResource.h"

#include "PelluxResources.h"

namespace pellux
{
ResourceBytes embeddedResource (const juce::String& identifier)
{
    // The generated table switches on a hash alone: an empty name (hash 0) or an unknown one that
    // happens to share a hash would get another file's bytes, so the name must be in the table first.
    const auto name = identifier.toRawUTF8();

    if (identifier.isEmpty() || PelluxResources::getNamedResourceOriginalFilename (name) == nullptr)
        return {};

    ResourceBytes bytes;
    bytes.data = PelluxResources::getNamedResource (name, bytes.size);
    return bytes;
}

juce::Image decodeImage (ResourceBytes bytes)
{
    if (bytes.data == nullptr || bytes.size <= 0)
        return {};

    return juce::ImageFileFormat::loadFrom (bytes.data, (size_t) bytes.size);
}

juce::var parseJson (ResourceBytes bytes)
{
    if (bytes.data == nullptr || bytes.size <= 0)
        return {};

    return juce::JSON::parse (juce::String::fromUTF8 (bytes.data, bytes.size));
}
} // namespace pellux
