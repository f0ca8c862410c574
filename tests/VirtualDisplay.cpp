#include "VirtualDisplay.h"

#include <juce_core/juce_core.h>

#include <dlfcn.h>

namespace pellux::test
{
bool hasDisplay()
{
    return juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isNotEmpty();
}

XErrorsIgnored::XErrorsIgnored()
{
    // The same library the framework loads at run time, so the handler is the one Xlib calls.
    if (auto* library = dlopen ("libX11.so.6", RTLD_LAZY))
        setHandler = reinterpret_cast<SetHandler> (dlsym (library, "XSetErrorHandler"));

    if (setHandler != nullptr)
        previous = setHandler ([] (void*, void*) { return 0; });
}

XErrorsIgnored::~XErrorsIgnored()
{
    if (setHandler != nullptr)
        setHandler (previous);
}
} // namespace pellux::test
