// Cost of the editor's frames on the software renderer: one tick with the repaint it causes (blades
// spinning, scope running), a full repaint, a look switch (first decode and later) and a room
// switch. Run by hand; nothing asserts on these figures.
#include "editor/PelluxAudioProcessorEditor.h"
#include "processor/PelluxAudioProcessor.h"
#include "processor/StateKeys.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace
{
// Stands in for the host window: collects what the editor asks to repaint instead of painting it.
struct RepaintRecorder final : juce::CachedComponentImage
{
    explicit RepaintRecorder (juce::Component& hostWindow) : host (hostWindow) {}

    void paint (juce::Graphics&) override {}
    bool invalidateAll() override
    {
        dirty.add (host.getLocalBounds());
        return false;
    }
    bool invalidate (const juce::Rectangle<int>& area) override
    {
        dirty.add (area);
        return false;
    }
    void releaseResources() override {}

    juce::Component& host;
    juce::RectangleList<int> dirty;
};

// An editor at a scale inside a host window, painted into a software image of the window's size.
struct EditorRig
{
    explicit EditorRig (double scale)
    {
        processor.setStateProperty (pellux::StateKeys::editorScale, scale);
        editor = std::make_unique<PelluxAudioProcessorEditor> (processor, [] {
            return std::optional<pellux::WindowScale::Display> ({ { 0, 0, 4000, 3000 }, 1.0 });
        });
        host.setSize (editor->getWidth(), editor->getHeight());
        host.addAndMakeVisible (*editor);
        host.setVisible (true);
        recorder = new RepaintRecorder (host);
        host.setCachedComponentImage (recorder);
        window = juce::Image (juce::Image::RGB, host.getWidth(), host.getHeight(), true, juce::SoftwareImageType());
    }

    ~EditorRig() { host.setCachedComponentImage (nullptr); }

    void paint (const juce::RectangleList<int>& area)
    {
        juce::Graphics g (window);
        g.reduceClipRegion (area);
        editor->paintEntireComponent (g, false);
    }

    void paintAll() { paint (juce::RectangleList<int> (host.getLocalBounds())); }

    // One frame of the timer, with the audio thread's LFO moving on as it would at 5 Hz.
    void frame()
    {
        constexpr double dt = 1.0 / 60.0;
        phase = std::fmod (phase + 5.0 * dt, 1.0);
        processor.lfoPhase = (float) phase;
        recorder->dirty.clear();
        editor->getFace().tick (dt);
        paint (recorder->dirty);
    }

    juce::ScopedJuceInitialiser_GUI gui;
    PelluxAudioProcessor processor;
    std::unique_ptr<PelluxAudioProcessorEditor> editor;
    juce::Component host;
    RepaintRecorder* recorder = nullptr;
    juce::Image window;
    double phase = 0.0;
};

double scaleArg (const benchmark::State& state)
{
    return (double) state.range (0) / 100.0;
}

void frameWithSpinningBlades (benchmark::State& state)
{
    EditorRig rig (scaleArg (state));
    rig.paintAll();
    for (int i = 0; i < 300; ++i) // the blades reach their speed of 250 degrees per second
        rig.frame();

    double pixels = 0;
    for (auto _ : state)
    {
        rig.frame();
        pixels += rig.recorder->dirty.getBounds().getWidth() * (double) rig.recorder->dirty.getBounds().getHeight();
    }
    state.counters["dirty_box_kpx"] = pixels / 1000.0 / (double) state.iterations();
}

void fullRepaint (benchmark::State& state)
{
    EditorRig rig (scaleArg (state));
    rig.paintAll();
    for (auto _ : state)
        rig.paintAll();
}

// Each iteration shows a look for the first time in the process: its art is decoded.
void lookSwitchFirstDecode (benchmark::State& state)
{
    EditorRig rig (scaleArg (state));
    rig.paintAll();
    int look = 0;
    for (auto _ : state)
    {
        rig.editor->getFace().selectLook (++look, true);
        rig.paintAll();
    }
}

void lookSwitchDecoded (benchmark::State& state)
{
    EditorRig rig (scaleArg (state));
    auto& face = rig.editor->getFace();
    face.selectLook (1, true);
    rig.paintAll();
    int look = 0;
    for (auto _ : state)
    {
        look = 1 - look;
        face.selectLook (look, true);
        rig.paintAll();
    }
}

// Every room change decodes its backdrop.
void roomSwitch (benchmark::State& state)
{
    EditorRig rig (scaleArg (state));
    rig.paintAll();
    int room = 0;
    for (auto _ : state)
    {
        rig.editor->getFace().roomChoice.selectRoom (++room, true);
        rig.paintAll();
    }
}
} // namespace

BENCHMARK (frameWithSpinningBlades)->Arg (85)->Arg (100)->Arg (150)->Unit (benchmark::kMillisecond);
BENCHMARK (fullRepaint)->Arg (85)->Arg (100)->Arg (150)->Unit (benchmark::kMillisecond);
BENCHMARK (lookSwitchFirstDecode)->Arg (85)->Arg (150)->Iterations (20)->Unit (benchmark::kMillisecond);
BENCHMARK (lookSwitchDecoded)->Arg (85)->Arg (150)->Unit (benchmark::kMillisecond);
BENCHMARK (roomSwitch)->Arg (85)->Arg (150)->Unit (benchmark::kMillisecond);
