#pragma once

#include <juce_graphics/juce_graphics.h>

namespace pellux::roomart
{
// Softens a layer the way a lens softens what lies behind the subject in focus.
void blurImage (juce::Image& image, int radius);

// Fine film grain, so gradients do not band and the picture reads as a photograph.
void addGrain (juce::Image& image, juce::Random& random, float amount);

// Adds a layer's light on top of a picture (screen-like: bright glows do not clip hard).
void addLight (juce::Image& target, const juce::Image& light);
} // namespace pellux::roomart
