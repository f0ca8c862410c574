/*
 * Puts a hosted instance's editor into a JUCE window and reports its size, native handle and pixel
 * positions to the tests. The constructor records the message pump's slice count, and the
 * destructor compares it to choose how to close. Without an editor the window stays empty and
 * hidden.
 */
#include "HostWindow.h"

#include "EmbeddedWindow.h"
#include "MessagePump.h"

namespace pellux::test
{
HostWindow::HostWindow (juce::AudioPluginInstance& instance)
    : editor (instance.createEditorIfNeeded()),
      window (std::make_unique<juce::DocumentWindow> ("PelluxHostTest", juce::Colours::black, 0, true)),
      slicesAtOpening (slicesRun())
{
    if (editor == nullptr)
        return;

    window->setUsingNativeTitleBar (false);
    // The window takes ownership of the editor, so the raw pointer is valid only until close runs;
    // true makes the window follow the editor's size.
    window->setContentOwned (editor, true);
    window->setTopLeftPosition (0, 0);
    window->setVisible (true);
}

HostWindow::~HostWindow()
{
    const auto close = [this] {
        window->clearContentComponent();
        window = nullptr;
    };

    // XEmbedComponent answers a ConfigureNotify with an unguarded callAsync ([this] { componentMovedOrResized (...); }).
    if (slicesRun() == slicesAtOpening)
        close();
    else
        callAfterPostedMessages (close);
}

juce::Rectangle<int> HostWindow::editorSize() const
{
    return editor != nullptr ? editor->getLocalBounds() : juce::Rectangle<int>();
}

bool HostWindow::waitUntilEmbedded()
{
    if (editor == nullptr)
        return false;

    return pumpUntil ([this] {
        // Title bar and border offset the editor, so its bounds are mapped into window coordinates
        // before comparing.
        const auto inWindow = window->getLocalArea (editor, editor->getLocalBounds());
        return embeddedWindowBounds (nativeWindow()) == inWindow;
    });
}

void HostWindow::resizeEditor (int width, int height)
{
    if (editor != nullptr)
        editor->setSize (width, height);
}

juce::uint64 HostWindow::nativeWindow() const
{
    auto* peer = window->getPeer();
    return peer != nullptr ? (juce::uint64) (juce::pointer_sized_uint) peer->getNativeHandle() : 0;
}

juce::Point<int> HostWindow::pixelOfEditorPoint (juce::Point<int> inEditor) const
{
    return window->getLocalPoint (editor, inEditor);
}

// Needs an editor.
juce::Point<int> HostWindow::pixelOfFacePoint (juce::Point<float> inFace) const
{
    const auto w = (float) editor->getWidth();
    const auto h = (float) editor->getHeight();
    // The tighter axis sets the scale: at 731 x 834 it is 0.85, leaving a 0.075 pixel top margin,
    // so face point (250.5, 712.5) lands on editor pixel (213, 606).
    const auto scale = juce::jmin (w / faceWidth, h / faceHeight);
    const juce::Point<float> margin ((w - faceWidth * scale) / 2.0f, (h - faceHeight * scale) / 2.0f);
    return pixelOfEditorPoint ((inFace * scale + margin).roundToInt());
}
} // namespace pellux::test
