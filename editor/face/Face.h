#pragma once

#include "editor/controls/Fader.h"
#include "editor/controls/HeaderKnob.h"
#include "editor/controls/IconButton.h"
#include "editor/controls/ModeKeys.h"
#include "editor/controls/PanCaps.h"
#include "editor/controls/PanelKnob.h"
#include "editor/face/BladeMotion.h"
#include "editor/face/Blades.h"
#include "editor/face/CachedLayer.h"
#include "editor/face/FaceGeometry.h"
#include "editor/looks/LookStore.h"
#include "editor/looks/RoomBox.h"
#include "editor/looks/RoomChoice.h"
#include "editor/looks/RoomList.h"
#include "editor/presets/PresetBox.h"
#include "editor/presets/PresetBrowsing.h"
#include "editor/presets/PresetPanel.h"
#include "editor/presets/SaveSheet.h"
#include "editor/screen/Screen.h"

#include <memory>

class PelluxAudioProcessor;

namespace pellux
{
/** The whole drawn device, 860 x 981 units, that the editor window scales: the header with its
    buttons, preset box and header knobs, the room and look choosers, the device in its room with
    spinning blades, every panel control, the LCD screen and the overlays. Message thread only. */
class Face : public juce::Component
{
public:
    explicit Face (PelluxAudioProcessor& processor);
    ~Face() override;

    /** One frame, dt seconds (0 to 0.1) after the last. */
    void tick (double dt);

    /** Disables the panel knobs that have nothing to do in the current mode, pan mode and sync. */
    void updateEnablement();

    /** Shows the look at index, wrapped both ways over the classic look and the look list; persist
        also stores its id under "brelo". */
    void selectLook (int index, bool persist);

    /** Shows the look whose id the state's "brelo" names, the classic look when none has it. */
    void syncLookFromState();

    /** Places the device and every control for the shown look and hands them its art. */
    void applyLayout();

    void openLookList();

    static double numberOr (const juce::var& object, const juce::String& key, double fallback);
    static void setBoundsCentred (juce::Component& child, float cx, float cy, float width, float height);

    void attachReadout (KnobBase& knob);

    void paint (juce::Graphics& g) override;

    /** What the face paint caches: background, header, logo, room, shade, drop shadow and neck. */
    void paintBackdrop (juce::Graphics& g);

    /** The device front over the blades: base, guard and hub emblem. */
    void paintFront (juce::Graphics& g);
    void drawHubEmblem (juce::Graphics& g);

    /** The device front, drawn over the blades; it lets every press through to what lies under it. */
    class Front : public juce::Component
    {
    public:
        explicit Front (Face& owner);
        void paint (juce::Graphics& g) override;

    private:
        Face& face;
    };

    int getCurrentLook() const noexcept { return currentLook; }
    const LookRecord* getLookRecord() const noexcept { return lookRecord; }
    const FaceGeometry& getGeometry() const noexcept { return geometry; }
    double getBladeAngle() const noexcept { return bladeMotion.angle; }
    double getBladeSpeed() const noexcept { return bladeMotion.speed; }

    Screen screen;

private:
    PelluxAudioProcessor& processor;
    LookStore* lookStore;
    FaceGeometry geometry;

public:
    Blades blades;
    Front front;
    IconButton bypassButton { 0 }, savePresetButton { 1 }, undoButton { 2 }, redoButton { 3 };
    HeaderKnob widthKnob, mixKnob, outputKnob;
    PresetBox presetBox;
    RoomBox roomBox;
    RoomList roomMenu;
    RoomChoice roomChoice;
    RoomBox lookBox;
    RoomList lookMenu;

private:
    int currentLook = -1;
    const LookRecord* lookRecord = nullptr;

public:
    PresetPanel presetPanel;
    SaveSheet saveSheet;
    PresetBrowsing presetBrowsing;
    std::unique_ptr<PanelKnob> satKnob, smoothKnob, swingKnob, panDepthKnob, rateKnob, waveKnob, syncKnob;
    ModeKeys modeKeys;
    PanCaps panCaps;
    Fader fader;

private:
    BladeDrive readBladeDrive() const;
    std::unique_ptr<PanelKnob> makePanelKnob (const char* parameterId, const char* caption, int steps,
                                              const juce::Image& art, juce::Colour pointer);
    void toggleBypass();
    void drawNeck (juce::Graphics& g);
    void drawClassicNeck (juce::Graphics& g);
    void drawDropShadow (juce::Graphics& g) const;

    BladeMotion bladeMotion;

    // The audio thread's raw values that the tick and the enablement read every frame.
    std::atomic<float>& bypassValue;
    std::atomic<float>& syncStepValue;
    std::atomic<float>& rateValue;
    std::atomic<float>& modeValue;
    std::atomic<float>& panModeValue;

    CachedLayer backdrop { 860, 981, true }, frontLayer { 860, 981, false };
    juce::Image roomShown; // the room picture the cached backdrop was painted with
    ReducedArt logoArt, roomArt, shadeArt, neckArt, neckPartArt, baseArt, guardArt;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Face)
};
} // namespace pellux
