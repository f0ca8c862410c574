/*
 * Lets tests drive a processor without a host window and check what came out. A GestureLog listens
 * to its parameter from construction to destruction, so the parameter must outlive it. ControlRig
 * feeds its own now to the processor's undo clock, and the image helpers turn a component into
 * pixels that can be compared by hash.
 */
#include "tests/ControlRig.h"

namespace pellux::test
{
GestureLog::GestureLog (juce::AudioProcessorParameter& p) : parameter (p)
{
    parameter.addListener (this);
}

GestureLog::~GestureLog()
{
    parameter.removeListener (this);
}

void GestureLog::parameterValueChanged (int, float newValue)
{
    values.push_back (newValue);
}

void GestureLog::parameterGestureChanged (int, bool starting)
{
    gestures.push_back (starting);
}

int GestureLog::begins() const
{
    return (int) std::count (gestures.begin(), gestures.end(), true);
}

int GestureLog::ends() const
{
    return (int) std::count (gestures.begin(), gestures.end(), false);
}

// A flag tracks whether a gesture is open, and each event must flip it. True, false passes; true,
// true fails at the second begin, a leading false fails at once, and an empty log passes.
bool GestureLog::balancedAndFlat() const
{
    bool open = false;
    for (const bool starting : gestures)
    {
        if (starting == open)
            return false;
        open = starting;
    }
    return ! open;
}

ControlRig::ControlRig()
{
    processor.setCoalescingClock ([this] { return now; });
}

juce::RangedAudioParameter& ControlRig::parameter (const char* id)
{
    return *processor.parameterState.getParameter (id);
}

void ControlRig::setFromHost (const char* id, float normalised)
{
    parameter (id).setValueNotifyingHost (normalised);
}

// Counting consumes the history: the processor is left at its oldest state.
int ControlRig::undoEntries()
{
    int count = 0;
    for (; processor.canUndo(); ++count)
        processor.undo();
    return count;
}

juce::Image snapshot (juce::Component& c, float scale)
{
    juce::Image image (juce::Image::ARGB, juce::roundToInt ((float) c.getWidth() * scale),
                       juce::roundToInt ((float) c.getHeight() * scale), true, juce::SoftwareImageType());
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (scale));
    // Passing true ignores the component's own alpha.
    c.paintEntireComponent (g, true);
    return image;
}

juce::Image solidArt (int width, int height, juce::Colour colour)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    image.clear (image.getBounds(), colour);
    return image;
}

juce::uint64 pixelHash (const juce::Image& image)
{
    juce::uint64 hash = 17;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            hash = hash * 31 + image.getPixelAt (x, y).getARGB();
    return hash;
}
} // namespace pellux::test
