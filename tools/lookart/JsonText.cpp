/*
 * Turns a var tree into indented JSON text by recursion; arrays, objects and doubles are written
 * here and other values go to JUCE's own writer.
 */
#include "JsonText.h"
#include <charconv>

namespace lookart
{
namespace
{
// The caller has already padded the first line, so indent only places the children, two columns
// deeper, and the closing bracket.
void write (juce::String& out, const juce::var& v, int indent)
{
    const auto pad = [] (int n) { return juce::String::repeatedString (" ", n); };
    if (v.isArray())
    {
        out << "[\n";
        const auto& items = *v.getArray();
        for (int i = 0; i < items.size(); ++i)
        {
            out << pad (indent + 2);
            write (out, items[i], indent + 2);
            out << (i + 1 < items.size() ? ",\n" : "\n");
        }
        out << pad (indent) << "]";
    }
    else if (auto* object = v.getDynamicObject())
    {
        out << "{\n";
        const auto& props = object->getProperties();
        for (int i = 0; i < props.size(); ++i)
        {
            out << pad (indent + 2) << juce::JSON::toString (props.getName (i).toString()) << ": ";
            write (out, props.getValueAt (i), indent + 2);
            out << (i + 1 < props.size() ? ",\n" : "\n");
        }
        out << pad (indent) << "}";
    }
    else if (v.isDouble())
    {
        char buffer[40];
        // Without a precision, to_chars gives the shortest text that reads back the same: 130.0
        // becomes 130. It adds no terminator, so the length comes from the end pointer.
        const auto end = std::to_chars (buffer, buffer + sizeof (buffer), (double) v).ptr;
        out << juce::String (buffer, (size_t) (end - buffer));
    }
    else
    {
        out << juce::JSON::toString (v);
    }
}
} // namespace

juce::String toJsonText (const juce::var& v)
{
    juce::String out;
    write (out, v, 0);
    return out + "\n";
}

} // namespace lookart
