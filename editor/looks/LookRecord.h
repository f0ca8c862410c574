#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

namespace pellux
{
/** One look's art and layout. The store owns every record and never moves one once built, so the
    Face and its controls keep pointers to these images. A null image is a file that was missing or
    did not decode; it draws nothing. */
struct LookRecord
{
    LookRecord() = default;

    juce::Image base, neck, guard, blades, shadow, knobSm, knobLg, knobAmb, keyUp, keyDn, fader;
    std::array<juce::Image, 4> panU, panL;

    /** The parsed layout text; void for the classic look, which is placed from the plate text. */
    juce::var layout;

    JUCE_DECLARE_NON_COPYABLE (LookRecord)
};
} // namespace pellux
