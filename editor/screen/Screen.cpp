/*
 * Keeps the display's state and composes each frame. tick() follows the LFO phase and fades the
 * flash, then requests a repaint; paint() chooses the view from the readout's deadline, reads the
 * parameters into one Settings and draws from the background up to the glass and flash.
 * showReadout() only stores a value and its deadline, so a change of view takes effect in the next
 * paint. The trace image lives on from paint to paint and is replaced by resized().
 */
#include "editor/screen/Screen.h"

#include "editor/screen/ScreenColours.h"
#include "processor/ParameterIds.h"
#include "processor/PelluxAudioProcessor.h"

#include <utility>

namespace pellux
{
namespace
{
    constexpr double readoutLifeMs = 1100.0;
    constexpr float flashStepPerFrame = 0.12f;
    constexpr float bezelInset = 3.0f;
    constexpr float bypassedOpacity = 0.3f;

    // Fading the trace's own alpha looks the same over the background as laying the background
    // over it, but the image stays see-through, so the grid and brackets under it keep showing.
    constexpr float phosphorKeep = 1.0f - 0.18f;

    // The match is exact and case-sensitive; a label spelled differently by the caller gets the
    // full readout view instead of tags.
    bool isScopeTagLabel (const juce::String& label)
    {
        return label == "WAVE" || label == "DEPTH" || label == "OUTPUT";
    }
} // namespace

// The processor is held by reference and must outlive the screen. The clock must be callable,
// since every paint asks it for the time.
Screen::Screen (PelluxAudioProcessor& processorToShow, MillisecondClock millisecondClock)
    : processor (processorToShow), clock (std::move (millisecondClock))
{
}

Screen::~Screen() = default;

void Screen::showReadout (const juce::String& label, const juce::String& text, float position, int steps)
{
    readout = { label, text, position, steps };
    readoutUntilMs = clock() + readoutLifeMs;
}

void Screen::tick()
{
    const auto phase = processor.lfoPhase.load();
    // A fall of more than half a cycle counts as a wrap: 0.95 to 0.02 flips the parity, while a
    // small step back from 0.50 to 0.45 does not.
    if (phase < lastPhase - 0.5f)
        cycleParity = 1 - cycleParity;

    lastPhase = phase;

    // From 1.0 the flash takes nine ticks to go out: eight leave 0.04, and the limit stops the
    // ninth at exactly zero.
    if (flash > 0.0f)
        flash = juce::jmax (0.0f, flash - flashStepPerFrame);

    repaint();
}

juce::Rectangle<int> Screen::innerBounds() const
{
    return noBezel ? getLocalBounds() : getLocalBounds().reduced ((int) bezelInset);
}

// Changes state as well as answering: it starts the flash and records the view's name, so paint()
// calls it once and passes the result on.
Screen::View Screen::chooseView()
{
    static const juce::String scopeName ("SCOPE"), readoutName ("READOUT");

    const auto live = clock() < readoutUntilMs;
    const auto view = ! live ? View::scope : isScopeTagLabel (readout.label) ? View::scopeWithTags : View::readout;
    // Tags share the scope's name, so touching the wave knob from the plain scope causes no flash.
    // The name starts out empty, so the first paint does flash.
    const auto& name = view == View::readout ? readoutName : scopeName;

    if (name != currentView)
    {
        flash = 1.0f;
        currentView = name;
    }

    return view;
}

float Screen::rawValue (const char* parameterId) const
{
    // The id must belong to an existing parameter, because the pointer is dereferenced unchecked.
    // The value is in plain units, not normalised.
    return processor.parameterState.getRawParameterValue (parameterId)->load();
}

Screen::Settings Screen::readSettings() const
{
    // The cast drops the fraction before the limit applies, so 12.9 becomes 12 and anything below
    // zero becomes 0.
    const auto index = [this] (const char* parameterId, int last)
    { return juce::jlimit (0, last, (int) rawValue (parameterId)); };

    Settings settings;
    settings.syncIndex = index (ParameterIds::syncStep, 12);
    settings.modeIndex = index (ParameterIds::mode, 3);
    settings.panIndex = index (ParameterIds::panMode, 3);
    // Percentages become fractions here: a depth of 60 is passed on as 0.6.
    settings.shape = makeWaveShape (rawValue (ParameterIds::wave) * 0.01);
    settings.depth = rawValue (ParameterIds::depth) * 0.01;
    settings.width = rawValue (ParameterIds::width) * 0.01;
    return settings;
}

PhosphorSettling::Traces Screen::tracesOf (View view, const Settings& settings)
{
    // For the readout view the remaining fields keep their defaults, so turning a knob there does
    // not alter the result.
    PhosphorSettling::Traces traces;
    traces.drawn = view != View::readout;

    if (traces.drawn)
    {
        traces.panLine = settings.panIndex != 0;
        traces.skew = settings.shape.skew;
        traces.curve = settings.shape.curve;
        traces.phaseOffset = settings.shape.phaseOffset;
        traces.depth = settings.depth;
        traces.width = settings.width;
    }

    return traces;
}

void Screen::paint (juce::Graphics& g)
{
    if (! noBezel)
        paintBezel (g);

    // A paint can come before any layout; the trace image must exist before its alphas are
    // multiplied below.
    if (! traceImage.isValid())
        resized();

    const auto inner = innerBounds();
    g.setColour (ScreenColours::lcdBackground);
    g.fillRect (inner);

    const auto bypassed = rawValue (ParameterIds::bypass) > 0.5f;
    const auto view = chooseView();
    const auto settings = readSettings();

    juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (inner);

    // Bypassed, the content is composited as one layer at 30 %, so overlapping strokes dim as a
    // whole; background, glass and flash stay outside it. The layer is only made while bypassed.
    if (bypassed)
        g.beginTransparencyLayer (bypassedOpacity);

    paintGrid (g);
    paintBrackets (g);

    // Asked on every paint, including readouts, so an old trace goes on fading while hidden. Each
    // unsettled paint keeps 82 % of the alpha, about 14 % after ten.
    const auto phosphorSettled = phosphorSettling.settledFor (tracesOf (view, settings));
    if (! phosphorSettled)
        traceImage.multiplyAllAlphas (phosphorKeep);

    if (view == View::readout)
        paintReadout (g);
    else
        paintScope (g, settings, phosphorSettled);

    if (view == View::scopeWithTags)
        paintTags (g);

    if (bypassed)
        g.endTransparencyLayer();

    drawGlass (g, inner.toFloat());

    if (flash > 0.0f)
    {
        g.setColour (ScreenColours::lcdBrightInk.withAlpha (0.45f * flash));
        g.fillRect (inner);
    }
}

void Screen::resized()
{
    // Without the bezel's rounded corners the display covers every pixel, so the face need not
    // be redrawn under it on each of the sixty repaints a second.
    setOpaque (noBezel);

    const auto inner = innerBounds();
    // Two image pixels per logical pixel each way: 400 by 100 gives 800 by 200. The minimum of 2
    // keeps the image valid when the bounds are empty.
    const auto width = juce::jmax (2, inner.getWidth() * 2);
    const auto height = juce::jmax (2, inner.getHeight() * 2);

    traceImage = juce::Image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    // The new image starts cleared, so what was settled for the old one no longer holds.
    phosphorSettling.restart();
    buildGlass (width, height);
}
} // namespace pellux
