#include "editor/looks/EmbeddedResource.h"

#include "PelluxResources.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
// A file's identifier: the last "." turned into "_", every character but A-Z, a-z, 0-9 and "_" dropped.
juce::String identifierFor (const juce::String& fileName)
{
    const auto dot = fileName.lastIndexOfChar ('.');
    const auto named = dot < 0 ? fileName : fileName.replaceSection (dot, 1, "_");
    return named.retainCharacters ("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_");
}

// The table's hash: h = 31 * h + c over the bytes taken as signed 8-bit values, modulo 2^32.
uint32_t hashOf (const char* identifier)
{
    uint32_t h = 0;

    for (auto* c = identifier; *c != 0; ++c)
        h = 31u * h + static_cast<uint32_t> (static_cast<int32_t> (static_cast<signed char> (*c)));

    return h;
}

std::vector<std::string> tableIdentifiers()
{
    return { PelluxResources::namedResourceList, PelluxResources::namedResourceList + PelluxResources::namedResourceListSize };
}

struct NamingCase
{
    const char* fileName;
    const char* identifier;
};

std::ostream& operator<< (std::ostream& os, const NamingCase& c)
{
    return os << c.fileName;
}

const NamingCase namingCases[] = {
    { "deco-knob-sm.png", "decoknobsm_png" },
    { "room-new-orleans.jpg", "roomneworleans_jpg" },
    { "brelolooks.json", "brelolooks_json" },
    { "plate25-7b-base.png", "plate257bbase_png" },
    { "room-muscle-shoals-68.jpg", "roommuscleshoals68_jpg" },
    { "rooms.json", "rooms_json" },
};

class IdentifierRule : public testing::TestWithParam<NamingCase>
{
};

TEST_P (IdentifierRule, NamesTheEmbeddedFile)
{
    const auto& c = GetParam();
    EXPECT_EQ (identifierFor (c.fileName), c.identifier);

    const auto* original = PelluxResources::getNamedResourceOriginalFilename (c.identifier);
    ASSERT_NE (original, nullptr) << c.fileName << " is not embedded";
    EXPECT_STREQ (original, c.fileName);
    EXPECT_GT (pellux::embeddedResource (c.identifier).size, 0);
}

INSTANTIATE_TEST_SUITE_P (Examples, IdentifierRule, testing::ValuesIn (namingCases));

TEST (EmbeddedResourceTable, EveryFileIsNamedByTheRuleAndFoundByIt)
{
    for (int i = 0; i < PelluxResources::namedResourceListSize; ++i)
    {
        const juce::String identifier (PelluxResources::namedResourceList[i]);
        EXPECT_EQ (identifierFor (PelluxResources::originalFilenames[i]), identifier) << PelluxResources::originalFilenames[i];

        int size = -1;
        const auto* data = PelluxResources::getNamedResource (identifier.toRawUTF8(), size);
        const auto bytes = pellux::embeddedResource (identifier);
        EXPECT_NE (data, nullptr) << identifier;
        EXPECT_GT (size, 0) << identifier;
        EXPECT_EQ (bytes.data, data) << identifier;
        EXPECT_EQ (bytes.size, size) << identifier;
    }
}

TEST (EmbeddedResourceTable, AllIdentifiersHashApart)
{
    std::map<uint32_t, std::string> seen;

    for (const auto& identifier : tableIdentifiers())
    {
        const auto [entry, isNew] = seen.emplace (hashOf (identifier.c_str()), identifier);
        EXPECT_TRUE (isNew) << identifier << " and " << entry->second << " share a hash";
    }
}

TEST (EmbeddedResourceTable, TheLookupUsesTheSameHash)
{
    // Two names with one hash: the generated switch cannot tell them apart, so it proves the hash.
    for (const auto& identifier : tableIdentifiers())
    {
        auto twin = identifier;
        twin[0] = static_cast<char> (twin[0] + 1);
        twin[1] = static_cast<char> (twin[1] - 31);
        ASSERT_EQ (hashOf (twin.c_str()), hashOf (identifier.c_str()));

        int size = 0;
        EXPECT_EQ (PelluxResources::getNamedResource (twin.c_str(), size),
                   PelluxResources::getNamedResource (identifier.c_str(), size)) << identifier;
    }
}

TEST (EmbeddedResourceTable, NamesNotInTheTableFindNothing)
{
    // An identifier's hash twin, the empty name (hash 0) and names that differ from a real one only in
    // case or by its file extension's dot.
    std::vector<juce::String> strangers { "", "nosuchfile_png", "ROOMS_JSON", "rooms.json" };

    for (const auto& identifier : tableIdentifiers())
    {
        auto twin = identifier;
        twin[0] = static_cast<char> (twin[0] + 1);
        twin[1] = static_cast<char> (twin[1] - 31);

        if (PelluxResources::getNamedResourceOriginalFilename (twin.c_str()) == nullptr)
            strangers.push_back (juce::String (twin));
    }

    for (const auto& name : strangers)
    {
        const auto bytes = pellux::embeddedResource (name);
        EXPECT_EQ (bytes.data, nullptr) << name;
        EXPECT_EQ (bytes.size, 0) << name;
    }
}

TEST (EmbeddedResourceTable, NoBytesDecodeToNothing)
{
    EXPECT_FALSE (pellux::decodeImage ({}).isValid());
    EXPECT_TRUE (pellux::parseJson ({}).isVoid());

    // Only bytes that no codec claims: this framework version's PNG reader crashes on a damaged PNG
    // instead of failing, which is why every embedded picture is decoded by a test.
    const char notAnImage[] = "plain text, not a picture";
    EXPECT_FALSE (pellux::decodeImage ({ notAnImage, (int) sizeof (notAnImage) }).isValid());
}
} // namespace
