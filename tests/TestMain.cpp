#include <juce_events/juce_events.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include <unistd.h>

// Every test runs with HOME in a fresh temporary folder, so nothing touches a real preset folder.
// The folder is named after the process: ctest starts many test processes at once, and two of
// them picking the same free name would share it, one deleting it under the other.
int main (int argc, char** argv)
{
    const auto home = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getNonexistentChildFile ("pellux-test-home-" + juce::String ((int) getpid()), "", false);
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    juce::ScopedJuceInitialiser_GUI juce;
    testing::InitGoogleTest (&argc, argv);
    const auto result = RUN_ALL_TESTS();

    home.deleteRecursively();
    return result;
}
