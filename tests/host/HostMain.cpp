#include "EmbeddedWindow.h"
#include "HostedBundle.h"

#include <gtest/gtest.h>

#include <cstdlib>

// The hosted plug-in runs in this process: HOME points at a fresh temporary folder of its own (a name
// merely checked to be free could be taken by a run started beside this one), so its editor never
// touches a real preset folder.
int main (int argc, char** argv)
{
    const auto home = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getChildFile ("pellux-host-home-" + juce::Uuid().toString());
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    const pellux::test::WindowManagerAtoms atoms;
    juce::ScopedJuceInitialiser_GUI juce;
    testing::InitGoogleTest (&argc, argv);

    if (argc < 2)
    {
        std::fprintf (stderr, "usage: PelluxHostTest <path to the .vst3 bundle>\n");
        return 2;
    }

    pellux::test::hostedBundlePath() = juce::String (juce::CharPointer_UTF8 (argv[1]));
    const auto result = RUN_ALL_TESTS();

    home.deleteRecursively();
    return result;
}
