#include "FaceFixture.h"

#include "editor/looks/VarAccess.h"

#include <atomic>
#include <set>
#include <thread>

namespace
{
using namespace pellux::test;

using ChooserConcurrency = FaceFixture;

constexpr int messageRounds = 16;

// The host saves and restores the state on its own thread while the message thread does what a
// user does with the choosers: rooms by arrow and by the menu, the frame tick's room poll, preset
// steps and saves through the sheet. Every saved state must name a real room and a real preset, and
// restore to exactly what it holds.
TEST_F (ChooserConcurrency, HostSavesAndRestoresWhileTheChoosersChangeRoomsAndPresets)
{
    addUserPresets ({ "Bench A", "Bench B" });
    rooms.syncRoomFromState();

    std::atomic<bool> started { false }, finished { false };
    std::vector<juce::MemoryBlock> saved;

    std::thread host ([&] {
        started = true;
        for (size_t round = 0; ! finished; ++round)
        {
            saved.push_back (saveState (processor));
            restoreState (processor, saved[round / 2]);
        }
    });

    while (! started)
        std::this_thread::yield();

    for (int round = 0; round < messageRounds; ++round)
    {
        roomBox.onNext();
        rooms.syncRoomFromState();
        browsing.stepPreset (round % 3 == 0 ? -1 : 1);
        roomBox.onPrevious();
        rooms.selectRoom (round * 7, true);
        browsing.refreshPresetBox();

        if (round % 5 == 0)
        {
            browsing.openSaveSheet();
            saveSheet.getNameEditor().setText ("Sheet " + juce::String (round % 3), false);
            saveSheet.commit();
            EXPECT_FALSE (saveSheet.isVisible());
        }

        rooms.syncRoomFromState();
        EXPECT_EQ (roomBox.getText(), pellux::textOf (pellux::elementAt (roomList, rooms.roomIndex()), "label"));
    }

    finished = true;
    host.join();
    ASSERT_GT (saved.size(), (size_t) messageRounds) << "the host hardly ran beside the message thread";

    juce::StringArray roomFiles;
    for (int i = 0; i < roomList.size(); ++i)
        roomFiles.add (pellux::textOf (pellux::elementAt (roomList, i), "file"));

    auto presetNames = processor.getFactoryPresetNames();
    presetNames.addArray ({ "Bench A", "Bench B", "Sheet 0", "Sheet 1", "Sheet 2" });

    // Many saves repeat the state before them; each distinct one is checked once.
    std::set<std::string> distinct;
    for (const auto& blob : saved)
        distinct.insert (std::string (static_cast<const char*> (blob.getData()), blob.getSize()));

    for (const auto& text : distinct)
    {
        const juce::MemoryBlock blob (text.data(), text.size());
        const auto xml = xmlOf (blob);
        ASSERT_NE (xml, nullptr);
        const auto room = xml->getStringAttribute ("room");
        const auto name = xml->getStringAttribute ("presetName");
        EXPECT_TRUE (room.isEmpty() || roomFiles.contains (room)) << room;
        EXPECT_TRUE (presetNames.contains (name)) << name;

        PelluxAudioProcessor checker;
        restoreState (checker, blob);
        const auto restored = xmlOf (saveState (checker));
        EXPECT_TRUE (restored->isEquivalentTo (xml.get(), false)) << xml->toString();
        EXPECT_EQ (checker.getPresetName(), name);
        EXPECT_EQ (checker.getStateProperty ("room").toString(), room);
    }
}
} // namespace
