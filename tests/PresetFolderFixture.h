#pragma once

#include "StateProbe.h"

#include <gtest/gtest.h>

namespace pellux::test
{
// A processor over an empty user preset folder, so no preset test sees another's files.
struct PresetFolderFixture : testing::Test
{
    void SetUp() override
    {
        folder = processor.getUserPresetFolder();
        ASSERT_TRUE (folder.deleteRecursively());
        ASSERT_TRUE (folder.createDirectory());
    }

    juce::File writePresetFile (const juce::String& fileName, const juce::String& text) const
    {
        const auto file = folder.getChildFile (fileName);
        EXPECT_TRUE (file.replaceWithText (text));
        return file;
    }

    PelluxAudioProcessor processor;
    juce::File folder;
};
} // namespace pellux::test
