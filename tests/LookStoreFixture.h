#pragma once

#include "editor/looks/EmbeddedResource.h"

#include <map>

namespace pellux::test
{
/** A resource table built in memory, standing in for the embedded one, that counts its requests. */
class FakeResources
{
public:
    void addText (const juce::String& identifier, const juce::String& text);
    void addImage (const juce::String& identifier, int width, int height);
    void remove (const juce::String& identifier);

    /** A lookup into this table; the table must outlive every store given it. */
    ResourceLookup lookup();

    int requests = 0;

private:
    std::map<juce::String, juce::MemoryBlock> files;
};

/** The "res" keys of a look, in the look list's order, and the file ending each identifier carries. */
struct ResKey
{
    const char* key;
    const char* ending;
};

extern const ResKey resKeys[20];

/** A look-list entry in the embedded format: every "res" value is the id followed by its ending. */
juce::var makeLookEntry (const juce::String& id, const juce::String& label);

/** A look list of count entries "look1" ("LOOK 1") to "look<count>", as JSON text. */
juce::String makeLookList (int count);

/** Adds every file of the look's entry, each image a distinct width (10 + its key's position) and 3 high. */
void addLookFiles (FakeResources& resources, const juce::String& id);
} // namespace pellux::test
