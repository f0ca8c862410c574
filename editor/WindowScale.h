#pragma once

#include "editor/face/FaceSize.h"

#include <juce_graphics/juce_graphics.h>

#include <optional>

namespace pellux::WindowScale
{
inline constexpr double minimum = 0.4, maximum = 1.5, fallback = 0.85;

/** The scale limited to minimum..maximum. */
double clamped (double scale);

/** The window size that shows the face at scale, each side rounded to the nearest integer. */
juce::Point<int> windowSizeFor (double scale);

/** The scale at which the face fills a window of width x height in one direction. */
double forWindow (int width, int height);

/** What the fit needs to know of the primary display: its user area in logical units and its scale. */
struct Display
{
    juce::Rectangle<int> userArea;
    double scale = 1.0;
};

/** The scale limited and then shrunk so the window, with room for a host's frame, fits the display.
    componentScale is the scale the window is shown at on the desktop (the display's scale when the
    window is not on it yet); without a display, or with a componentScale of 0 or below, the scale
    is only limited. */
double fitToDisplay (double scale, const std::optional<Display>& display, double componentScale);
} // namespace pellux::WindowScale
