#pragma once

namespace pellux::test
{
// True when an X display is there to open windows on.
bool hasDisplay();

// While it lives, X protocol errors are ignored instead of ending the process. The framework installs
// such a handler only in its own applications, and on a bare virtual display with no window manager
// some of the window-manager atoms it asks for do not exist, so creating a window raises errors that
// Xlib's default handler would turn into an exit.
class XErrorsIgnored
{
public:
    XErrorsIgnored();
    ~XErrorsIgnored();

    XErrorsIgnored (const XErrorsIgnored&) = delete;
    XErrorsIgnored& operator= (const XErrorsIgnored&) = delete;

private:
    using Handler = int (*) (void*, void*);
    using SetHandler = Handler (*) (Handler);

    SetHandler setHandler = nullptr;
    Handler previous = nullptr;
};
} // namespace pellux::test
