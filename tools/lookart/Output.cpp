/*
 * Saves finished images and texts; a failure is printed to the error stream and not returned.
 */
#include <iostream>
#include "Output.h"

namespace lookart
{
void writePng (const juce::Image& image, const juce::File& file)
{
    // FileOutputStream appends to an existing file, so the old one must go first.
    file.deleteFile();
    juce::FileOutputStream out (file);
    if (! out.openedOk() || ! juce::PNGImageFormat().writeImageToStream (image, out))
        std::cerr << "cannot write " << file.getFullPathName() << std::endl;
}

void writeText (const juce::String& text, const juce::File& file)
{
    if (! file.replaceWithText (text, false, false, "\n"))
        std::cerr << "cannot write " << file.getFullPathName() << std::endl;
}

} // namespace lookart
