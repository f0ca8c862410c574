#include <juce_events/juce_events.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

// Every test runs with HOME in a fresh temporary folder, so nothing touches a real preset folder.
int main (int argc, char** argv)
{
    // ctest starts many of these at once: the process id keeps their folders apart, where a "first
    // free name" would let two processes pick the same one.
    const auto home = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getChildFile ("pellux-test-home-" + juce::String (getpid()));
    home.deleteRecursively();
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    juce::ScopedJuceInitialiser_GUI juce;
    testing::InitGoogleTest (&argc, argv);
    const auto result = RUN_ALL_TESTS();

    home.deleteRecursively();
    return result;
}
