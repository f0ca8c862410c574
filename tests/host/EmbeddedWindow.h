#pragma once

#include <juce_graphics/juce_graphics.h>

namespace pellux::test
{
// What the X server shows inside a host window: the bounds, in the host window's own pixels, of the
// plug-in's view embedded in it; empty until the plug-in has mapped its view.
juce::Rectangle<int> embeddedWindowBounds (juce::uint64 hostWindow);

// The framework looks up the window manager's atoms (WM_PROTOCOLS, WM_STATE, ...) only if they exist
// and then uses them unchecked: on a bare X server without a window manager no client has made them
// yet, and the first window dies of a BadAtom error. This makes them, as a window manager would, and
// stays connected, since a bare server forgets its atoms when its last client leaves. Make it before
// the framework opens its display; without a display it does nothing.
class WindowManagerAtoms
{
public:
    WindowManagerAtoms();
    ~WindowManagerAtoms();

    WindowManagerAtoms (const WindowManagerAtoms&) = delete;
    WindowManagerAtoms& operator= (const WindowManagerAtoms&) = delete;

private:
    void* display = nullptr;
};
} // namespace pellux::test
