#include "ContactSheets.h"

#include <iostream>

// ContactSheet <output folder>: every look and every room on a few PNG sheets, to judge the art by eye.
int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: ContactSheet <output folder>\n";
        return 2;
    }

    juce::ScopedJuceInitialiser_GUI juce;
    pellux::LookStore store;
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);

    for (const auto& file : pellux::contactsheet::writeContactSheets (store, folder))
        std::cout << file.getFullPathName() << "\n";

    return 0;
}
