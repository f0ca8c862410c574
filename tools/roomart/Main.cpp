/*
 * Runs as a command-line tool that builds the room list once, saves it as text, then paints and
 * encodes the rooms one by one. The first failure ends the run with exit code 1 and leaves the
 * files written so far in place.
 */
#include "RoomCatalogue.h"
#include "RoomListText.h"
#include "RoomPainter.h"

#include <iostream>

// Writes rooms.json and every room picture into the folder given on the command line,
// optionally only the rooms whose "file" is named after it.
int main (int argc, char* argv[])
{
    if (argc < 2)
    {
        std::cerr << "usage: RoomArt <output folder> [room file ...]\n";
        return 1;
    }
    const juce::File folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    if (! folder.createDirectory())
    {
        std::cerr << "cannot create " << folder.getFullPathName() << "\n";
        return 1;
    }
    juce::StringArray only;
    for (int i = 2; i < argc; ++i)
        only.add (argv[i]);

    const auto rooms = pellux::roomart::roomCatalogue();
    // The text covers the whole catalogue, even when room names limit the pictures.
    if (! folder.getChildFile ("rooms.json").replaceWithText (pellux::roomart::roomListText (rooms), false, false, "\n"))
    {
        std::cerr << "cannot write rooms.json\n";
        return 1;
    }

    juce::JPEGImageFormat jpeg;
    jpeg.setQuality (0.8f);
    for (const auto& room : rooms)
    {
        // A name that matches no room gives no picture and no error.
        if (! only.isEmpty() && ! only.contains (room.file))
            continue;
        const auto file = folder.getChildFile (pellux::roomart::pictureFileName (room));
        // FileOutputStream appends to an existing file, so an old picture has to go first.
        file.deleteFile();
        juce::FileOutputStream out (file);
        if (! out.openedOk() || ! jpeg.writeImageToStream (pellux::roomart::paintRoom (room), out))
        {
            std::cerr << "cannot write " << file.getFullPathName() << "\n";
            return 1;
        }
        std::cout << file.getFileName() << "\n";
    }
    return 0;
}
