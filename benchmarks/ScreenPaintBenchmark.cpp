// One frame of the LCD screen at its largest: the classic look's 272 x 48 screen in the editor at
// scale 1.5, drawn by the software renderer. The face repaints it 60 times a second, so 16.7 ms is
// the whole frame; "frame_percent" is the share of that one paint takes. Run by hand; nothing
// asserts on these figures.
#include "editor/screen/Screen.h"
#include "processor/ParameterIds.h"
#include "processor/PelluxAudioProcessor.h"

#include <benchmark/benchmark.h>

#include <juce_events/juce_events.h>

#include <chrono>
#include <string>

namespace
{
constexpr float editorScale = 1.5f;
constexpr int screenWidth = 272, screenHeight = 48;

enum Scene
{
    scope = 0,
    readout = 1,
    tags = 2,
    turningWave = 3
};

void setParameter (PelluxAudioProcessor& processor, const char* id, float plainValue)
{
    auto* parameter = processor.parameterState.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
}

namespace id = pellux::ParameterIds;

void screenPaint (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    const auto scene = (int) state.range (0);
    const auto bypassed = state.range (1) != 0;

    static constexpr const char* sceneNames[] { "scope", "readout", "scope+tags", "scope, wave turning" };
    state.SetLabel (std::string (sceneNames[scene]) + (bypassed ? " bypassed" : ""));

    PelluxAudioProcessor processor;
    double nowMs = 0.0;
    pellux::Screen screen (processor, [&nowMs] { return nowMs; });
    screen.setBounds (0, 0, screenWidth, screenHeight);

    // The dearest scope: the logistic shape, the second trace and the pan line.
    setParameter (processor, id::wave, 90.0f);
    setParameter (processor, id::width, 60.0f);
    setParameter (processor, id::panMode, 1.0f);
    setParameter (processor, id::bypass, bypassed ? 1.0f : 0.0f);

    juce::Image frame (juce::Image::ARGB, juce::roundToInt (screenWidth * editorScale),
                       juce::roundToInt (screenHeight * editorScale), true, juce::SoftwareImageType());

    double seconds = 0.0;
    float phase = 0.0f;
    for (auto _ : state)
    {
        phase = phase + 0.013f < 1.0f ? phase + 0.013f : 0.0f;
        processor.lfoPhase = phase;
        processor.panPosition = 2.0f * phase - 1.0f;

        // Readouts arrive as during a drag, so the view never expires. A turning wave knob
        // changes the traces on every frame, so the phosphor image is redrawn every time.
        if (scene == turningWave)
            setParameter (processor, id::wave, 80.0f + 10.0f * phase);
        else if (scene == readout)
            screen.showReadout ("RATE", "5.00 Hz", phase, 0);
        else if (scene == tags)
            screen.showReadout ("DEPTH", "60%", phase, 0);

        const auto start = std::chrono::steady_clock::now();
        {
            juce::Graphics g (frame);
            g.addTransform (juce::AffineTransform::scale (editorScale));
            screen.paint (g);
        }
        screen.tick();
        seconds += std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
        nowMs += 1000.0 / 60.0;
    }

    state.counters["frame_percent"] = 100.0 * seconds / (double) state.iterations() * 60.0;
}
} // namespace

BENCHMARK (screenPaint)->ArgsProduct ({ { scope, readout, tags, turningWave }, { 0, 1 } })->Unit (benchmark::kMicrosecond);
