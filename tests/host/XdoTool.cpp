/*
 * Finds the xdotool binary, builds its argument lists for clicks and drags, and runs it as a child
 * process. clickAt and dragAlong only build a list; the pointer moves once that list is passed to
 * runXdotool, so a whole gesture is one process run.
 */
#include "XdoTool.h"

#include "MessagePump.h"

namespace pellux::test
{
namespace
{
    juce::File xdotoolBinary()
    {
        for (auto folder : { "/usr/bin", "/usr/local/bin", "/bin" })
        {
            const auto file = juce::File (folder).getChildFile ("xdotool");
            if (file.existsAsFile())
                return file;
        }
        // An empty File stands for "not found", which is what xdotoolAvailable() compares against.
        return {};
    }

    void addMove (juce::StringArray& arguments, juce::uint64 window, juce::Point<int> to)
    {
        arguments.addArray ({ "mousemove", "--window", juce::String (window), juce::String (to.x),
                              juce::String (to.y) });
    }
} // namespace

bool xdotoolAvailable()
{
    return xdotoolBinary() != juce::File();
}

int runXdotool (const juce::StringArray& arguments, juce::String& output)
{
    juce::StringArray command { xdotoolBinary().getFullPathName() };
    command.addArray (arguments);

    juce::ChildProcess process;
    if (! process.start (command))
        return -1;

    // Pumping instead of blocking lets this process's windows handle the pointer events while
    // xdotool is still sending them.
    const auto finished = pumpUntil ([&] { return ! process.isRunning(); }, 20000);
    output = process.readAllProcessOutput();
    if (! finished)
    {
        process.kill();
        return -1;
    }
    return (int) process.getExitCode();
}

juce::StringArray clickAt (juce::uint64 window, juce::Point<int> at)
{
    juce::StringArray arguments;
    addMove (arguments, window, at);
    arguments.addArray ({ "mousedown", "1", "mouseup", "1" });
    return arguments;
}

juce::StringArray dragAlong (juce::uint64 window, const juce::Array<juce::Point<int>>& path)
{
    // The button goes down at the first point and up at the last, so a drag needs both. Three
    // points give move, mousedown, move, move, mouseup.
    jassert (path.size() >= 2);
    juce::StringArray arguments;
    addMove (arguments, window, path.getFirst());
    arguments.addArray ({ "mousedown", "1" });
    for (int i = 1; i < path.size(); ++i)
        addMove (arguments, window, path[i]);
    arguments.addArray ({ "mouseup", "1" });
    return arguments;
}
} // namespace pellux::test
