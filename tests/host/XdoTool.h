#pragma once

#include <juce_graphics/juce_graphics.h>

namespace pellux::test
{
// Real pointer input through xdotool, sent to the X server the test's windows live on.
bool xdotoolAvailable();

// Runs xdotool with the arguments while the message loop keeps running (so the windows it acts on
// stay responsive); returns xdotool's exit code, or -1 when it could not start or did not finish.
int runXdotool (const juce::StringArray& arguments, juce::String& output);

// Argument lists for one pointer gesture on the X window `window`, in its own pixel coordinates.
juce::StringArray clickAt (juce::uint64 window, juce::Point<int> at);
juce::StringArray dragAlong (juce::uint64 window, const juce::Array<juce::Point<int>>& path);
} // namespace pellux::test
