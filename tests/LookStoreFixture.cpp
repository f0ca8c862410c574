/*
 * Supplies an in-memory resource table and matching look-list JSON for tests of the look store.
 * The list entries and the files are both named from an id plus an ending in resKeys, which is
 * what makes an entry lead to its file. The table's lookup hands out views of its own memory and
 * counts each request.
 */
#include "tests/LookStoreFixture.h"

namespace pellux::test
{
// The order matters: the 19 images come first and "layout" last, because addLookFiles makes images
// from the first 19 entries and derives their widths from the position.
const ResKey resKeys[20] = {
    { "base", "base_png" },         { "neck", "neck_png" },     { "guard", "guard_png" },
    { "blades", "blades_png" },     { "shadow", "shadow_png" }, { "knobSm", "knobsm_png" },
    { "knobLg", "knoblg_png" },     { "knobAmb", "knoborange_png" }, { "fader", "fader_png" },
    { "keyUp", "keyup_png" },       { "keyDn", "keydn_png" },   { "panU0", "panu0_png" },
    { "panU1", "panu1_png" },       { "panU2", "panu2_png" },   { "panU3", "panu3_png" },
    { "panL0", "panl0_png" },       { "panL1", "panl1_png" },   { "panL2", "panl2_png" },
    { "panL3", "panl3_png" },       { "layout", "layout_json" },
};

void FakeResources::addText (const juce::String& identifier, const juce::String& text)
{
    // The byte count leaves out the terminating null, so readers must rely on the size.
    files[identifier] = juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8());
}

void FakeResources::addImage (const juce::String& identifier, int width, int height)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    image.clear (image.getBounds(), juce::Colours::orange);

    // Encoded as a real PNG, so code under test has to decode it as it would an embedded image.
    juce::MemoryOutputStream png;
    juce::PNGImageFormat().writeImageToStream (image, png);
    files[identifier] = png.getMemoryBlock();
}

void FakeResources::remove (const juce::String& identifier)
{
    files.erase (identifier);
}

ResourceLookup FakeResources::lookup()
{
    return [this] (const juce::String& identifier) {
        // Counted before the search, so a request for an absent file counts too. Captures this,
        // hence the table must stay at its address.
        ++requests;
        const auto file = files.find (identifier);

        if (file == files.end())
            return ResourceBytes {};

        // Points into the stored block without copying; removing or replacing that file
        // invalidates the pointer.
        return ResourceBytes { static_cast<const char*> (file->second.getData()), (int) file->second.getSize() };
    };
}

juce::var makeLookEntry (const juce::String& id, const juce::String& label)
{
    auto* res = new juce::DynamicObject();

    for (const auto& k : resKeys)
        res->setProperty (k.key, id + k.ending);

    auto* entry = new juce::DynamicObject();
    entry->setProperty ("id", id);
    entry->setProperty ("label", label);
    // The var takes a reference to the counted object, so neither DynamicObject needs an explicit
    // delete.
    entry->setProperty ("res", juce::var (res));
    return juce::var (entry);
}

juce::String makeLookList (int count)
{
    // Starts void and becomes an array on the first append, so a count of 0 does not produce an
    // empty array.
    juce::var list;

    for (int i = 1; i <= count; ++i)
        list.append (makeLookEntry ("look" + juce::String (i), "LOOK " + juce::String (i)));

    return juce::JSON::toString (list);
}

void addLookFiles (FakeResources& resources, const juce::String& id)
{
    for (int i = 0; i < 19; ++i)
        resources.addImage (id + resKeys[i].ending, 10 + i, 3);

    resources.addText (id + "layout_json", R"({"frame": [640, 480]})");
}
} // namespace pellux::test
