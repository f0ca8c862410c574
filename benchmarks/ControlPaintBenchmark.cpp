// Cost of painting every control once, as one editor frame does, with the software renderer at two
// editor scales and two looks. Run by hand; nothing asserts on these figures.
#include "benchmarks/ControlSheet.h"
#include "editor/looks/LookStoreHolder.h"
#include "processor/PelluxAudioProcessor.h"

#include <benchmark/benchmark.h>

namespace
{
void paintEveryControl (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    const pellux::LookStoreHolder holder;
    PelluxAudioProcessor processor;
    const auto look = (int) state.range (0);
    const auto scale = (float) state.range (1) / 100.0f;

    pellux::bench::ControlSheet sheet (processor, look);
    juce::Image frame (juce::Image::ARGB, juce::roundToInt (860.0f * scale), juce::roundToInt (981.0f * scale), true,
                       juce::SoftwareImageType());

    for (auto _ : state)
    {
        juce::Graphics g (frame);
        g.addTransform (juce::AffineTransform::scale (scale));
        sheet.paintEntireComponent (g, true);
        benchmark::DoNotOptimize (frame.getPixelAt (0, 0));
    }
}
} // namespace

// Arguments: look index (0 classic), scale in percent.
BENCHMARK (paintEveryControl)->Args ({ 0, 85 })->Args ({ 0, 150 })->Args ({ 1, 85 })->Args ({ 1, 150 })->Unit (benchmark::kMicrosecond);
