#include "EmbeddedWindow.h"

#include <X11/Xlib.h>

namespace pellux::test
{
namespace
{
    // The deepest viewable descendant of `window`, or `window` itself when it has none.
    Window deepestViewable (Display* display, Window window)
    {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree (display, window, &root, &parent, &children, &count) == 0)
            return window;

        auto found = window;
        for (unsigned int i = 0; i < count && found == window; ++i)
        {
            XWindowAttributes attributes {};
            if (XGetWindowAttributes (display, children[i], &attributes) != 0 && attributes.map_state == IsViewable)
                found = deepestViewable (display, children[i]);
        }

        if (children != nullptr)
            XFree (children);
        return found;
    }
} // namespace

juce::Rectangle<int> embeddedWindowBounds (juce::uint64 hostWindow)
{
    auto* display = XOpenDisplay (nullptr);
    if (display == nullptr)
        return {};

    juce::Rectangle<int> bounds;
    const auto host = (Window) hostWindow;
    const auto embedded = deepestViewable (display, host);

    XWindowAttributes attributes {};
    if (embedded != host && XGetWindowAttributes (display, embedded, &attributes) != 0)
    {
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates (display, embedded, host, 0, 0, &x, &y, &child);
        bounds = { x, y, attributes.width, attributes.height };
    }

    XCloseDisplay (display);
    return bounds;
}

WindowManagerAtoms::WindowManagerAtoms()
{
    auto* connection = XOpenDisplay (nullptr);
    if (connection == nullptr)
        return;

    for (auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_CHANGE_STATE",
                        "WM_STATE", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN" })
        XInternAtom (connection, name, False);

    XSync (connection, False);
    display = connection;
}

WindowManagerAtoms::~WindowManagerAtoms()
{
    if (display != nullptr)
        XCloseDisplay (static_cast<Display*> (display));
}
} // namespace pellux::test
