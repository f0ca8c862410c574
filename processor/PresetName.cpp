/*
 * Rejects a name at the first rule it breaks: emptiness and forbidden characters, then control
 * characters, then a reserved device name in front of the first dot.
 */
#include "processor/PresetName.h"

namespace pellux
{
namespace
{
    // Expects the part before the first dot.
    bool isReservedDeviceName (const juce::String& stem)
    {
        for (const auto* device : { "CON", "PRN", "AUX", "NUL" })
            if (stem.equalsIgnoreCase (device))
                return true;

        // Case is ignored, so "com7" is reserved, while "COM0" and "COM10" pass.
        for (const auto* family : { "COM", "LPT" })
            if (stem.length() == 4 && stem.startsWithIgnoreCase (family) && stem[3] >= '1' && stem[3] <= '9')
                return true;

        return false;
    }
} // namespace

bool isValidPresetName (const juce::String& name)
{
    if (name.isEmpty() || name.containsAnyOf ("<>:/\\|?*\""))
        return false;

    for (auto character = name.getCharPointer(); ! character.isEmpty(); ++character)
        if (*character < 0x20)
            return false;

    // Windows takes "NUL.xml" and "nul.anything" for the device too.
    return ! isReservedDeviceName (name.upToFirstOccurrenceOf (".", false, false));
}
} // namespace pellux
