#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

namespace pellux
{
/** Bytes compiled into the plug-in; no data and size 0 when the resource is not there. */
struct ResourceBytes
{
    const char* data = nullptr;
    int size = 0;
};

/** Finds a resource by identifier ("rooms_json"). The store takes one so tests can hand it other data. */
using ResourceLookup = std::function<ResourceBytes (const juce::String& identifier)>;

/** The generated table's lookup, answering nothing for an empty identifier or one it does not hold. */
ResourceBytes embeddedResource (const juce::String& identifier);

/** The image the bytes hold (PNG or JPEG), or a null image. */
juce::Image decodeImage (ResourceBytes bytes);

/** The bytes parsed as UTF-8 JSON, or a void var when there are none or they do not parse. */
juce::var parseJson (ResourceBytes bytes);
} // namespace pellux
