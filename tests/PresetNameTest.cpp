/*
 * Runs a table of preset names through the validity rule, once as a free function and once as the
 * processor's static method, which have to agree. The fixed cases cover reserved device names and
 * their near misses, and two loops add the forbidden punctuation and control characters.
 */
#include "processor/PelluxAudioProcessor.h"
#include "processor/PresetName.h"

#include <gtest/gtest.h>

namespace
{
struct NameCase
{
    juce::String name;
    bool valid;
};

std::vector<NameCase> nameCases()
{
    // Device names are refused in any letter case, and whatever follows the first dot does not
    // rescue them: "con.tar.gz" still counts as CON. The whole part before the dot must match, so
    // "Nul Pad" and "CONSOLE" pass, and the numbered ports run from 1 to 9, which lets "COM10" and
    // "LPT0" through.
    std::vector<NameCase> cases {
        { "", false },
        { "Warm Pad", true },
        { "~home", true },
        { "..", true },
        { "Caf\xc3\xa9 Chop", true },
        { "COM10", true },
        { "LPT0", true },
        { "CONSOLE", true },
        { "Nul Pad", true },
        { "CON", false },
        { "con", false },
        { "Prn", false },
        { "AUX", false },
        { "NUL", false },
        { "COM1", false },
        { "com9", false },
        { "LPT1", false },
        { "lpt9", false },
        { "NUL.txt", false },
        { "con.tar.gz", false },
        { "COM1.", false },
        { "Tab\tName", false },
        { "New\nLine", false },
    };

    for (const auto character : juce::String ("<>:/\\|?*\""))
        cases.push_back ({ "a" + juce::String::charToString (character) + "b", false });

    // Starts at 1 because a zero character would end the string, and stops at 0x1f. 0x7f, added
    // afterwards, is accepted.
    for (juce::juce_wchar control = 1; control < 0x20; ++control)
        cases.push_back ({ "x" + juce::String::charToString (control), false });

    cases.push_back ({ juce::String::charToString (0x7f), true });
    return cases;
}

void PrintTo (const NameCase& c, std::ostream* os)
{
    *os << c.name.quoted().toStdString();
}

struct PresetNameRule : testing::TestWithParam<NameCase>
{
};

TEST_P (PresetNameRule, AcceptsOnlyNamesThatMakeAFileInThePresetFolder)
{
    const auto& c = GetParam();
    EXPECT_EQ (pellux::isValidPresetName (c.name), c.valid) << c.name.quoted();
    EXPECT_EQ (PelluxAudioProcessor::isValidPresetName (c.name), c.valid) << c.name.quoted();
}

INSTANTIATE_TEST_SUITE_P (Table, PresetNameRule, testing::ValuesIn (nameCases()));
} // namespace
