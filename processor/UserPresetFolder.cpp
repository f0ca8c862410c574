#include "processor/UserPresetFolder.h"

namespace pellux::UserPresetFolder
{
namespace
{
    // Listing ignores case but Linux file names do not, so "Name.XML" counts as a preset file too.
    juce::Array<juce::File> presetFilesIn (const juce::File& folder)
    {
        juce::Array<juce::File> files;

        for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "*"))
            if (file.getFileExtension().equalsIgnoreCase (".xml"))
                files.add (file);

        return files;
    }
} // namespace

juce::File get()
{
    const auto folder = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                            .getChildFile ("Application Support")
                            .getChildFile ("Velquor")
                            .getChildFile ("VQ-BRELO")
                            .getChildFile ("Presets");

    if (! folder.isDirectory())
        folder.createDirectory();

    return folder;
}

juce::StringArray names()
{
    juce::StringArray result;

    for (const auto& file : presetFilesIn (get()))
        result.add (file.getFileNameWithoutExtension());

    result.sortNatural();
    return result;
}

juce::File fileFor (const juce::String& name)
{
    const auto folder = get();

    // Appended to the folder's full path rather than handed to getChildFile, which reads a
    // leading "~" as a home folder.
    const juce::File named (folder.getFullPathName() + juce::File::getSeparatorString() + name + ".xml");

    if (named.getParentDirectory() != folder)
        return {};

    if (named.existsAsFile())
        return named;

    for (const auto& file : presetFilesIn (folder))
        if (file.getFileNameWithoutExtension() == name)
            return file;

    return named;
}
} // namespace pellux::UserPresetFolder
