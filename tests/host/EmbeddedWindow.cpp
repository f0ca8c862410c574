/*
 * Talks to the X server over connections of its own, apart from the framework's. The bounds query
 * opens one, walks two levels down from the host window and closes it again, while
 * WindowManagerAtoms keeps its connection open for as long as it lives.
 */
#include "EmbeddedWindow.h"

#include <X11/Xlib.h>

#include <vector>

namespace pellux::test
{
namespace
{
    // Direct children only, and only those that are mapped along with all their ancestors, which
    // is what IsViewable means. A failed query gives an empty list.
    std::vector<Window> viewableChildren (Display* display, Window window)
    {
        std::vector<Window> viewable;
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree (display, window, &root, &parent, &children, &count) == 0)
            return viewable;

        for (unsigned int i = 0; i < count; ++i)
        {
            XWindowAttributes attributes {};
            if (XGetWindowAttributes (display, children[i], &attributes) != 0 && attributes.map_state == IsViewable)
                viewable.push_back (children[i]);
        }

        // Xlib allocates the child list and the caller must free it; it is null when there are no
        // children.
        if (children != nullptr)
            XFree (children);
        return viewable;
    }
} // namespace

juce::Rectangle<int> embeddedWindowBounds (juce::uint64 hostWindow)
{
    auto* display = XOpenDisplay (nullptr);
    if (display == nullptr)
        return {};

    // The host's own embedding window sits directly below its top-level window, and the plug-in's
    // view inside that, once the plug-in has mapped it.
    juce::Rectangle<int> bounds;
    const auto host = (Window) hostWindow;
    for (auto socket : viewableChildren (display, host))
    {
        // If several views qualify, the last one visited wins.
        for (auto view : viewableChildren (display, socket))
        {
            XWindowAttributes attributes {};
            int x = 0, y = 0;
            Window child = 0;
            // Translates the view's own corner (0, 0) into host coordinates, since its attributes
            // give a position relative to its parent only. If either call fails, bounds keeps its
            // earlier value.
            if (XGetWindowAttributes (display, view, &attributes) != 0
                && XTranslateCoordinates (display, view, host, 0, 0, &x, &y, &child) != 0)
                bounds = { x, y, attributes.width, attributes.height };
        }
    }

    XCloseDisplay (display);
    return bounds;
}

WindowManagerAtoms::WindowManagerAtoms()
{
    auto* connection = XOpenDisplay (nullptr);
    if (connection == nullptr)
        return;

    // False for only-if-exists makes the server create a missing atom.
    for (auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_CHANGE_STATE",
                        "WM_STATE", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN" })
        XInternAtom (connection, name, False);

    // Returns once the server has handled the requests, so the atoms exist when the constructor
    // ends.
    XSync (connection, False);
    display = connection;
}

WindowManagerAtoms::~WindowManagerAtoms()
{
    if (display != nullptr)
        XCloseDisplay (static_cast<Display*> (display));
}
} // namespace pellux::test
