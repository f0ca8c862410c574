#pragma once

#include "editor/screen/Screen.h"
#include "processor/PelluxAudioProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace pellux::test
{
// A screen of the classic look's size on a real processor, with a clock the test sets. The
// parameters start on a full-depth sine, no stereo width and pan off, so every curve is known.
class ScreenRig
{
public:
    static constexpr int width = 272, height = 48;

    ScreenRig();

    void setParameter (const char* id, float plainValue);
    juce::Image paint (float scale = 1.0f);

    // Paints and ticks as the face does, 60 frames a second.
    void frames (int count);

    // One paint and the nine ticks that fade its flash.
    void settle();

    double nowMs = 50000.0;
    PelluxAudioProcessor processor;
    Screen screen { processor, [this] { return nowMs; } };
};

float brightness (juce::Colour colour);
} // namespace pellux::test
