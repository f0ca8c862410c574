#include "PresetFolderFixture.h"

#include <atomic>
#include <thread>

namespace
{
using namespace pellux::test;

using ConcurrentState = PresetFolderFixture;

constexpr int hostRounds = 150;

struct Bookkeeping
{
    juce::String name;
    bool dirty = false;
    juce::String anchor;
};

Bookkeeping bookkeepingIn (const juce::XmlElement& xml)
{
    return { xml.getStringAttribute ("presetName"), xml.getBoolAttribute ("presetDirty"), xml.getStringAttribute ("stepAnchor") };
}

// The host saves and restores on its own thread while the message thread loads presets, pushes,
// undoes and redoes. Only one set of bookkeeping is ever dirty, "Helicopter" anchored on itself;
// a save that mixed two sets, or a restore that another operation broke into, would pair a
// dirty flag with another name or anchor.
TEST_F (ConcurrentState, HostSavesAndRestoresOnAnotherThreadSeeOneConsistentSet)
{
    processor.loadFactoryPreset (4);
    processor.setStepAnchorName ("Helicopter");
    setPlainValue (processor, "depth", 11.0f);
    processor.updatePresetDirty();
    const auto dirtyBlob = saveState (processor);
    processor.resetToInit();

    std::atomic<bool> started { false }, finished { false };
    std::vector<juce::MemoryBlock> saved;

    std::thread host ([&] {
        started = true;
        for (int round = 0; round < hostRounds; ++round)
        {
            saved.push_back (saveState (processor));
            restoreState (processor, round % 3 == 0 ? dirtyBlob : saved.back());
        }
        finished = true;
    });

    while (! started)
        std::this_thread::yield();

    const auto factoryNames = processor.getFactoryPresetNames();
    int messageRounds = 0;

    for (; ! finished; ++messageRounds)
    {
        processor.pushUndoState();
        processor.loadFactoryPreset (1 + messageRounds % 13);
        processor.setStateProperty ("room", "Room " + juce::String (messageRounds % 4));
        processor.pushUndoState();
        setPlainValue (processor, "rate", 1.0f + float (messageRounds % 7));
        processor.undo();
        processor.redo();
        processor.undo();

        if (messageRounds % 8 == 0)
        {
            processor.saveUserPreset ("Shared");
            processor.loadUserPreset ("Shared");
        }

        EXPECT_TRUE (processor.getPresetName().isNotEmpty());
        processor.canUndo();
        processor.canRedo();
        processor.getStateProperty ("room");
    }

    host.join();
    EXPECT_GT (messageRounds, 0);
    ASSERT_EQ (saved.size(), (size_t) hostRounds);

    for (const auto& blob : saved)
    {
        const auto xml = xmlOf (blob);
        ASSERT_NE (xml, nullptr);
        const auto saw = bookkeepingIn (*xml);
        EXPECT_TRUE (factoryNames.contains (saw.name) || saw.name == "Shared") << saw.name;
        if (saw.dirty)
        {
            EXPECT_EQ (saw.name, "Helicopter");
            EXPECT_EQ (saw.anchor, "Helicopter");
        }

        // Every saved blob restores to exactly the set it holds.
        PelluxAudioProcessor checker;
        restoreState (checker, blob);
        const auto restored = xmlOf (saveState (checker));
        EXPECT_TRUE (restored->isEquivalentTo (xml.get(), false)) << xml->toString();
        EXPECT_EQ (checker.getPresetName(), saw.name);
        EXPECT_EQ (checker.isPresetDirty(), saw.dirty);
    }
}
} // namespace
