#include "RoomListText.h"
#include "RoomCatalogue.h"

namespace pellux::roomart
{
juce::String roomListText (const std::vector<RoomDescription>& rooms)
{
    // Written by hand rather than with the framework's JSON writer so the layout stays fixed:
    // two-space indent, one key per line, no space after the colon.
    auto quoted = [] (const juce::String& s) { return "\"" + s.replace ("\\", "\\\\").replace ("\"", "\\\"") + "\""; };
    juce::StringArray entries;
    for (const auto& r : rooms)
        entries.add ("  {\n    \"file\":" + quoted (r.file) + ",\n    \"label\":" + quoted (r.label)
                     + ",\n    \"res\":" + quoted (pictureIdentifier (r)) + "\n  }");
    return "[\n" + entries.joinIntoString (",\n") + "\n]\n";
}
} // namespace pellux::roomart
