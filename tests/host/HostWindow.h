#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <cstdint>

namespace pellux::test
{
// A host's plug-in window: a desktop window in this process holding the editor that the hosted
// instance creates. Closing (destruction) deletes the editor first, as a host closing the view does.
// A window that has seen the message loop run closes only once every message posted meanwhile has
// been delivered; one that has not closes at once, before anything it posted arrives.
class HostWindow
{
public:
    explicit HostWindow (juce::AudioPluginInstance& instance);
    ~HostWindow();

    // False when the instance gave no editor.
    bool hasEditor() const { return editor != nullptr; }

    juce::Rectangle<int> editorSize() const;

    // Waits until the plug-in's own X window is shown in the editor's place at the editor's size.
    bool waitUntilEmbedded();

    // The host sizes the editor, as a host whose window frame the user drags; the editor settles at
    // the size the plug-in's constraints allow.
    void resizeEditor (int width, int height);

    // The X window of the host window, for xdotool.
    juce::uint64 nativeWindow() const;

    // Points in the X window's pixels: a point of the editor, and a point of the plug-in's 860 x 981
    // face, which the editor scales to fit and centres.
    juce::Point<int> pixelOfEditorPoint (juce::Point<int> inEditor) const;
    juce::Point<int> pixelOfFacePoint (juce::Point<float> inFace) const;

    static constexpr float faceWidth = 860.0f;
    static constexpr float faceHeight = 981.0f;

private:
    juce::AudioProcessorEditor* editor = nullptr;
    std::unique_ptr<juce::DocumentWindow> window;
    std::uint64_t slicesAtOpening = 0;
};
} // namespace pellux::test
