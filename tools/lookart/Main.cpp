#include <iostream>
#include "ClassicSet.h"
#include "LookSet.h"
#include "Output.h"

// Usage: LookArt <folder>. Writes every look's art and layout, the look list and the
// classic look's art and texts into the folder (normally resources/embedded).
int main (int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "usage: LookArt <output folder>" << std::endl;
        return 2;
    }

    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    if (! folder.createDirectory())
    {
        std::cerr << "cannot make " << folder.getFullPathName() << std::endl;
        return 1;
    }

    juce::ScopedJuceInitialiser_GUI framework;
    const auto looks = lookart::makeLooks();
    for (const auto& look : looks)
    {
        std::cout << look.style.id << std::endl;
        lookart::writeLook (look, folder);
    }
    lookart::writeText (lookart::lookListJson (looks), folder.getChildFile ("brelolooks.json"));
    std::cout << "classic" << std::endl;
    lookart::writeClassic (folder);
    return 0;
}
