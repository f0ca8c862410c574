#pragma once

#include "editor/screen/PhosphorSettling.h"
#include "processor/WaveShape.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class PelluxAudioProcessor;

namespace pellux
{
/** The LCD set into the device: an oscilloscope of the LFO (SCOPE) and, for 1100 ms after a control
    is touched, that control's value (READOUT), under a glass overlay. It reads the processor and
    writes nothing back; the face's frame tick drives it and repaints it. */
class Screen : public juce::Component
{
public:
    /** Milliseconds on a monotonic clock; readouts time out on it, so a test can set the time. */
    using MillisecondClock = std::function<double()>;

    explicit Screen (PelluxAudioProcessor& processor,
                     MillisecondClock clock = juce::Time::getMillisecondCounterHiRes);
    ~Screen() override;

    /** Shows a control's value for 1100 ms from now, restarting the period on every call. With two
        or more steps, position i / (steps - 1) lights tick i; otherwise position is a bar length. */
    void showReadout (const juce::String& label, const juce::String& text, float position, int steps);

    /** Once per frame: follows the LFO's cycle, fades the view-change flash and repaints. */
    void tick();

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** False: a bezel frames the display, which is inset by 3 px. Whoever changes it calls resized()
        and then repaint(), so the images follow the new inner size. */
    bool noBezel = false;

    /** A control's value as the screen shows it: label, text, position 0..1 and step count. */
    struct Readout
    {
        juce::String label, text;
        float position = 0.0f;
        int steps = 0;
    };

    /** The last readout shown, live or expired. */
    const Readout& getReadout() const noexcept { return readout; }

    /** What the last paint showed ("SCOPE" or "READOUT"), the flash strength and the scope cycle. */
    const juce::String& getCurrentView() const noexcept { return currentView; }
    float getFlash() const noexcept { return flash; }
    int getCycleParity() const noexcept { return cycleParity; }

private:
    enum class View
    {
        scope,
        scopeWithTags,
        readout
    };

    // What one paint reads of the parameters.
    struct Settings
    {
        int syncIndex = 0;
        int modeIndex = 0;
        int panIndex = 0;
        WaveShape shape;
        double depth = 0.0;
        double width = 0.0;
    };

    // The plot's rectangle and the gain shape of one paint, shared by every curve drawn in it.
    struct Plot
    {
        float left, width, top, height;
        GainShape gain;
        double phaseOffset;
        double depth;

        float yForGain (double gainValue) const noexcept;
    };

    juce::Rectangle<int> innerBounds() const;
    View chooseView();
    Settings readSettings() const;
    float rawValue (const char* parameterId) const;
    static PhosphorSettling::Traces tracesOf (View view, const Settings& settings);

    void paintBezel (juce::Graphics& g) const;
    void paintGrid (juce::Graphics& g) const;
    void paintBrackets (juce::Graphics& g) const;
    void paintScope (juce::Graphics& g, const Settings& settings, bool phosphorSettled);
    void paintPlayhead (juce::Graphics& g, const Plot& plot, float phase) const;
    void paintScopeText (juce::Graphics& g, const Settings& settings) const;
    void paintPan (juce::Graphics& g) const;
    void paintReadout (juce::Graphics& g) const;
    void paintReadoutSteps (juce::Graphics& g, juce::Rectangle<float> track) const;
    void paintTags (juce::Graphics& g) const;

    static juce::Path wavePath (const Plot& plot, double phaseShift);
    static void strokeGlow (juce::Graphics& g, const juce::Path& path, juce::Colour colour, float baseWidth);
    static void drawGlowText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area,
                              juce::Justification justification, juce::Colour colour);
    void drawTag (juce::Graphics& g, const juce::String& text, float left, juce::Colour colour) const;
    void buildGlass (int width, int height);
    void drawGlass (juce::Graphics& g, juce::Rectangle<float> inner);

    PelluxAudioProcessor& processor;
    MillisecondClock clock;
    Readout readout;
    double readoutUntilMs = 0.0;
    juce::Image traceImage;
    juce::Image glassImage;
    juce::Image glassOnDevice; // glassImage scaled to the device pixels of the last paint
    float flash = 0.0f;
    juce::String currentView;
    float lastPhase = 0.0f;
    int cycleParity = 0;
    PhosphorSettling phosphorSettling;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Screen)
};
} // namespace pellux
