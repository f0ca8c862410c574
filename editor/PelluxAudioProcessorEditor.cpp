/*
 * Turns one stored scale into a window size and lets the face follow whatever size the window then
 * gets. Every sizing path ends in setSize, whose resized call places the face and writes the
 * resulting scale back to the processor's state, so a shrink to fit also replaces the remembered
 * scale. Moves to another parent and host scale changes queue a later fit check. A 60 Hz timer
 * separately feeds the face elapsed time.
 */
#include "editor/PelluxAudioProcessorEditor.h"

#include "processor/PelluxAudioProcessor.h"
#include "processor/StateKeys.h"

namespace scale = pellux::WindowScale;

std::optional<scale::Display> PelluxAudioProcessorEditor::primaryDisplay()
{
    if (const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
        return scale::Display { display->userArea, display->scale };

    return std::nullopt;
}

PelluxAudioProcessorEditor::PelluxAudioProcessorEditor (PelluxAudioProcessor& p, DisplaySource displays)
    : AudioProcessorEditor (p), audioProcessor (p), displaySource (std::move (displays)), face (p)
{
    addAndMakeVisible (face);

    const auto stored = audioProcessor.getStateProperty (pellux::StateKeys::editorScale);
    const auto s = scale::clamped (fitScaleToScreen (stored.isVoid() ? scale::fallback : (double) stored));
    const auto size = scale::windowSizeFor (s);
    setSize (size.x, size.y);

    setResizable (true, true);
    getConstrainer()->setFixedAspectRatio ((double) pellux::faceWidth / pellux::faceHeight);
    const auto smallest = scale::windowSizeFor (scale::minimum), largest = scale::windowSizeFor (scale::maximum);
    setResizeLimits (smallest.x, smallest.y, largest.x, largest.y);

    // Set before the timer starts, so the first tick measures from here and not from zero.
    lastTickMs = juce::Time::getMillisecondCounterHiRes();
    startTimerHz (60);
}

PelluxAudioProcessorEditor::~PelluxAudioProcessorEditor() = default;

void PelluxAudioProcessorEditor::parentHierarchyChanged()
{
    checkFitAsync();
}

void PelluxAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff0b0d10));
}

void PelluxAudioProcessorEditor::resized()
{
    const auto w = getWidth(), h = getHeight();

    // A window of no size shows nothing; storing its scale of 0 would reopen the editor at the minimum.
    if (w <= 0 || h <= 0)
        return;

    const auto s = (float) scale::forWindow (w, h);
    face.setTransform (juce::AffineTransform::scale (s).translated (((float) w - pellux::faceWidth * s) / 2,
                                                                    ((float) h - pellux::faceHeight * s) / 2));
    audioProcessor.setStateProperty (pellux::StateKeys::editorScale, scale::forWindow (w, h));
}

void PelluxAudioProcessorEditor::setScaleFactor (float newScale)
{
    AudioProcessorEditor::setScaleFactor (newScale);
    checkFitAsync();
}

double PelluxAudioProcessorEditor::fitScaleToScreen (double s)
{
    const auto display = displaySource();
    const auto onDesktop = getPeer() != nullptr;
    // Without a peer, as during construction, the display's own scale stands in; 0 tells
    // fitToDisplay to limit only.
    const auto componentScale = onDesktop ? (double) juce::Component::getApproximateScaleFactorForComponent (this)
                                          : display.has_value() ? display->scale : 0.0;
    return scale::fitToDisplay (s, display, componentScale);
}

void PelluxAudioProcessorEditor::checkFitAsync()
{
    // The editor may be deleted before the message runs, hence the SafePointer and the null check.
    juce::MessageManager::callAsync ([safe = juce::Component::SafePointer<PelluxAudioProcessorEditor> (this)] {
        if (safe == nullptr)
            return;

        const auto current = safe->getWidth() / (double) pellux::faceWidth;
        const auto fitted = safe->fitScaleToScreen (current);

        // Only ever shrinks. The tolerance is 0.86 pixels of an 860-wide face, so rounding to
        // whole pixels does not trigger a resize.
        if (fitted < current - 0.001)
            safe->setScaledSize (fitted);
    });
}

void PelluxAudioProcessorEditor::setScaledSize (double s)
{
    const auto size = scale::windowSizeFor (scale::clamped (s));
    setSize (size.x, size.y);
}

void PelluxAudioProcessorEditor::timerCallback()
{
    const auto now = juce::Time::getMillisecondCounterHiRes();
    // Milliseconds become seconds, capped so that a two-second stall advances the face by only 0.1
    // s.
    const auto dt = juce::jlimit (0.0, 0.1, (now - lastTickMs) * 0.001);
    lastTickMs = now;
    face.tick (dt);
}
