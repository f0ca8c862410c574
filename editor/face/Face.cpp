/*
 * Assembles the editor's face, keeps its controls in step with the processor and paints the device
 * around them. tick polls the state once a frame; a changed look goes through selectLook to
 * applyLayout, which hands art and geometry to the controls and marks both cached layers stale.
 * Painting runs from back to front: the backdrop with room, shadow and neck, then the blades, then
 * the front layer with base, guard and emblem, and the controls above. lookRecord and geometry are
 * shared by layout and painting and must change together.
 */
#include "editor/face/Face.h"

#include "editor/controls/ReadoutNames.h"
#include "editor/face/KnobEnablement.h"
#include "editor/looks/VarAccess.h"
#include "processor/ParameterLayout.h"
#include "processor/PelluxAudioProcessor.h"
#include "processor/StateKeys.h"

#include <cmath>

namespace pellux
{
namespace
{
constexpr int headerHeight = 78;
const juce::Colour backgroundColour { 0xff0b0d10 };
const juce::Colour headerKnobPointer { 0xffe8edf5 };

// The id must name an existing parameter, since the returned pointer is dereferenced unchecked.
// The values are in the parameter's own range, not normalised.
std::atomic<float>& rawValue (PelluxAudioProcessor& processor, const char* parameterId)
{
    return *processor.parameterState.getRawParameterValue (parameterId);
}
} // namespace

Face::Front::Front (Face& owner) : face (owner)
{
    // The front covers the whole face, so without this it would take the clicks that land beside
    // the controls.
    setInterceptsMouseClicks (false, false);
}

void Face::Front::paint (juce::Graphics& g)
{
    face.frontLayer.draw (g, [this] (juce::Graphics& layer) { face.paintFront (layer); });
}

// lookStore has to be initialised before roomChoice, which reads the room list through it; the
// order of the member declarations decides that.
Face::Face (PelluxAudioProcessor& processorToUse)
    : screen (processorToUse),
      processor (processorToUse),
      lookStore (&LookStore::getShared()),
      front (*this),
      widthKnob (processorToUse, "width", "WIDTH"),
      mixKnob (processorToUse, "mix", "DRY/WET"),
      outputKnob (processorToUse, "output", "OUTPUT"),
      roomChoice (processorToUse, lookStore->roomList, roomBox, roomMenu, *this),
      presetBrowsing (processorToUse, presetBox, presetPanel, saveSheet, *this),
      modeKeys (processorToUse),
      panCaps (processorToUse),
      fader (processorToUse),
      bypassValue (rawValue (processorToUse, "bypass")),
      syncStepValue (rawValue (processorToUse, "syncstep")),
      rateValue (rawValue (processorToUse, "rate")),
      modeValue (rawValue (processorToUse, "mode")),
      panModeValue (rawValue (processorToUse, "panmode"))
{
    setSize (860, 981);
    // Opaque promises that paint covers the whole component; paintBackdrop keeps it by filling the
    // background first.
    setOpaque (true);

    // The order of adding is the stacking order: the blades turn behind the front, and the
    // controls added later lie above both.
    addAndMakeVisible (blades);
    addAndMakeVisible (front);
    front.setBounds (getLocalBounds());

    addAndMakeVisible (bypassButton);
    bypassButton.setBounds (14, 19, 40, 40);
    addAndMakeVisible (savePresetButton);
    savePresetButton.setBounds (498, 19, 40, 40);
    addAndMakeVisible (undoButton);
    undoButton.setBounds (548, 19, 40, 40);
    addAndMakeVisible (redoButton);
    redoButton.setBounds (598, 19, 40, 40);

    bypassButton.onClick = [this] { toggleBypass(); };
    undoButton.onClick = [this] {
        processor.undo();
        presetBrowsing.refreshPresetBox();
    };
    redoButton.onClick = [this] {
        processor.redo();
        presetBrowsing.refreshPresetBox();
    };
    savePresetButton.onClick = [this] { presetBrowsing.openSaveSheet(); };

    addAndMakeVisible (presetBox);
    presetBox.setBounds (226, 19, 262, 40);
    presetBox.setName (processor.getPresetName());
    presetBrowsing.installCallbacks();

    addAndMakeVisible (roomBox);
    roomBox.setBounds (14, 88, 196, 26);
    addChildComponent (roomMenu);
    roomMenu.setBounds (getLocalBounds());
    roomChoice.installCallbacks();
    roomChoice.syncRoomFromState();

    addAndMakeVisible (lookBox);
    lookBox.setBounds (696, 88, 150, 26);
    // Stepping past either end is fine here, because selectLook wraps the index.
    lookBox.onPrevious = [this] { selectLook (currentLook - 1, true); };
    lookBox.onNext = [this] { selectLook (currentLook + 1, true); };
    lookBox.onOpen = [this] { openLookList(); };
    addChildComponent (lookMenu);
    lookMenu.setBounds (getLocalBounds());
    lookMenu.onPick = [this] (int row) {
        selectLook (row, true);
        lookMenu.setVisible (false);
    };

    int i = 0;
    for (auto* knob : { &widthKnob, &mixKnob, &outputKnob })
    {
        addAndMakeVisible (*knob);
        // The knobs start at x 648, 716 and 784.
        knob->setBounds (648 + 68 * i++, 2, 58, 74);
        attachReadout (*knob);
    }

    satKnob = makePanelKnob ("sat", "SAT", 0, lookStore->classicKnobSm, Palette::pointerLight);
    smoothKnob = makePanelKnob ("smooth", "SMOOTH", 0, lookStore->classicKnobSm, Palette::pointerLight);
    swingKnob = makePanelKnob ("swing", "SWING", 0, lookStore->classicKnobSm, Palette::pointerLight);
    panDepthKnob = makePanelKnob ("pandepth", "PAN DEPTH", 0, lookStore->classicKnobSm, Palette::pointerLight);
    rateKnob = makePanelKnob ("rate", "RATE", 0, lookStore->classicKnobLg, Palette::pointerDark);
    waveKnob = makePanelKnob ("wave", "WAVE", 0, lookStore->classicKnobLg, Palette::pointerDark);
    syncKnob = makePanelKnob ("syncstep", "SYNC", 13, lookStore->classicKnobAmb, Palette::pointerLight);

    addAndMakeVisible (modeKeys);
    // The four choices spread evenly over 0..1, so mode 2 reads as 0.667.
    modeKeys.readout = [this] (int mode) {
        screen.showReadout ("MODE", modeNames[mode].toUpperCase(), (float) mode / 3.0f, 4);
    };
    addAndMakeVisible (panCaps);
    panCaps.readout = [this] (int panMode) {
        screen.showReadout ("PAN", panReadoutNames[panMode], (float) panMode / 3.0f, 4);
    };
    addAndMakeVisible (fader);
    fader.readout = [this] (const juce::String& text, float value) { screen.showReadout ("DEPTH", text, value, 0); };

    addChildComponent (presetPanel);
    presetPanel.setBounds (getLocalBounds());
    addChildComponent (saveSheet);
    saveSheet.setBounds (getLocalBounds());

    addAndMakeVisible (screen);

    // Both calls use the panel knobs, so they come after those are made. A layout is applied here
    // only if the index found differs from currentLook, which must therefore start outside the
    // range of looks.
    syncLookFromState();
    updateEnablement();
}

Face::~Face() = default;

// The knob keeps the address of art, so the image must outlive it; a temporary would leave a
// dangling pointer.
std::unique_ptr<PanelKnob> Face::makePanelKnob (const char* parameterId, const char* caption, int steps,
                                                const juce::Image& art, juce::Colour pointer)
{
    auto knob = std::make_unique<PanelKnob> (processor, parameterId, caption, steps, &art, pointer);
    addAndMakeVisible (*knob);
    attachReadout (*knob);
    return knob;
}

void Face::attachReadout (KnobBase& knob)
{
    knob.readout = [this] (const juce::String& caption, const juce::String& text, float value, int steps) {
        screen.showReadout (caption, text, value, steps);
    };
}

void Face::toggleBypass()
{
    auto* bypass = processor.parameterState.getParameter ("bypass");
    // Pushed before the parameter changes, so that undo can return to the earlier state.
    processor.pushUndoState();
    bypass->setValueNotifyingHost (bypass->getValue() > 0.5f ? 0.0f : 1.0f);
}

double Face::numberOr (const juce::var& object, const juce::String& key, double fallback)
{
    // The qualifier is needed: this member hides the free function of the same name.
    return pellux::numberOr (object, juce::Identifier (key), fallback);
}

void Face::setBoundsCentred (juce::Component& child, float cx, float cy, float width, float height)
{
    child.setBounds (centredBounds (cx, cy, width, height));
}

//==============================================================================
void Face::selectLook (int index, bool persist)
{
    // Index 0 is the classic device, which lookCount leaves out. The second modulo is there
    // because % keeps the sign in C++: with m = 5, index -1 becomes (-1 + 5) % 5 = 4, and 5
    // becomes 0.
    const auto m = lookStore->lookCount() + 1;
    const auto i = ((index % m) + m) % m;

    // Stored before the early return, so picking the look already shown still records its id, for
    // example when the stored id was unknown.
    if (persist)
        processor.setStateProperty (StateKeys::brelo, lookStore->lookId (i));

    if (i == currentLook)
        return;

    currentLook = i;
    lookBox.setName (lookStore->lookLabel (i));
    applyLayout();
}

// A missing or unknown id shows look 0. Passing persist as false leaves the stored id untouched,
// so merely showing a fallback does not overwrite it.
void Face::syncLookFromState()
{
    const auto id = processor.getStateProperty (StateKeys::brelo).toString();
    auto index = 0;

    for (int i = 0; i <= lookStore->lookCount(); ++i)
    {
        if (lookStore->lookId (i) == id)
        {
            index = i;
            break;
        }
    }

    if (index != currentLook)
        selectLook (index, false);
}

void Face::openLookList()
{
    // Rows are added in look index order, because the row picked goes straight to selectLook as an
    // index.
    juce::StringArray rows;
    for (int i = 0; i <= lookStore->lookCount(); ++i)
        rows.add (lookStore->lookLabel (i));

    lookMenu.open (rows, currentLook, lookBox.getBounds());
}

void Face::applyLayout()
{
    // Only the address is kept, so the record must stay in place for as long as it is shown.
    lookRecord = &lookStore->loadLook (currentLook);
    geometry = currentLook == 0 ? placeFromPlate (lookStore->plateLayout) : placeLook (lookRecord->layout, lookStore->plateLayout);

    // A look whose layout cannot place the device is shown as the classic device.
    if (geometry.classic)
        lookRecord = &lookStore->classicRecord;

    // Bound after the fallback, so the art below matches the geometry. currentLook and the name in
    // the look box stay those of the chosen look.
    const auto& look = *lookRecord;

    blades.bladeImage = &look.blades;
    blades.repaint();
    blades.setBounds (geometry.bladeBounds());

    const std::pair<PanelKnob*, const KnobPlace*> smallKnobs[] = { { satKnob.get(), &geometry.smallKnobs[0] },
                                                                   { smoothKnob.get(), &geometry.smallKnobs[1] },
                                                                   { swingKnob.get(), &geometry.smallKnobs[2] },
                                                                   { panDepthKnob.get(), &geometry.smallKnobs[3] } };
    for (const auto& [knob, place] : smallKnobs)
    {
        knob->setArt (&look.knobSm, geometry.smallPointer);
        knob->setBounds (FaceGeometry::knobBounds (*place));
    }

    rateKnob->setArt (&look.knobLg, geometry.largePointer);
    rateKnob->setBounds (FaceGeometry::knobBounds (geometry.bigKnobs[0]));
    waveKnob->setArt (&look.knobLg, geometry.largePointer);
    waveKnob->setBounds (FaceGeometry::knobBounds (geometry.bigKnobs[1]));
    syncKnob->setArt (&look.knobAmb, geometry.syncPointer);
    syncKnob->setBounds (FaceGeometry::knobBounds (geometry.bigKnobs[2]));

    for (auto* knob : { &widthKnob, &mixKnob, &outputKnob })
    {
        if (geometry.classic)
            knob->setArt (nullptr, headerKnobPointer);
        else
            knob->setArt (&look.knobSm, geometry.smallPointer);
    }

    // Art goes first, because place takes the key height from it.
    modeKeys.setArt (&look.keyUp, &look.keyDn);
    modeKeys.place (geometry.keyCentres, geometry.keyWidth, geometry.keyFloor);

    panCaps.setArt ({ &look.panU[0], &look.panU[1], &look.panU[2], &look.panU[3] },
                    { &look.panL[0], &look.panL[1], &look.panL[2], &look.panL[3] });
    panCaps.setCapGeometry (geometry.capWidth, geometry.capGap(), geometry.capHeight);
    panCaps.setBounds (geometry.panCapsBounds());

    fader.setArt (&look.fader);
    fader.place (geometry.faderTrack, geometry.faderCapCentreY, geometry.faderCapHeight);

    // setBounds calls resized only when the size changes, so a bezel change at an unchanged size
    // needs the explicit call.
    if (screen.noBezel != geometry.noBezel)
    {
        screen.noBezel = geometry.noBezel;
        screen.resized();
        screen.repaint();
    }
    screen.setBounds (geometry.screenBounds());

    // Both layers hold pixels of the previous look. Marking them stale schedules no drawing, hence
    // the repaints.
    backdrop.invalidate();
    frontLayer.invalidate();
    front.repaint();
    repaint();
}

//==============================================================================
BladeDrive Face::readBladeDrive() const
{
    // These are separate atomic loads, not one snapshot: a change between them can mix old and new
    // values for a frame, and the next tick reads afresh.
    return { bypassValue.load() > 0.5f, syncStepValue.load(), rateValue.load(), processor.hostTempoKnown.load(),
             processor.hostBpm.load() };
}

void Face::updateEnablement()
{
    const auto e = KnobEnablement::from (modeValue.load(), panModeValue.load(), syncStepValue.load(),
                                         processor.hostTempoKnown.load());
    panDepthKnob->setDisabled (e.panDepthDisabled);
    rateKnob->setDisabled (e.rateDisabled);
    waveKnob->setDisabled (e.waveDisabled);
    smoothKnob->setDisabled (e.smoothDisabled);
    swingKnob->setDisabled (e.swingDisabled);
}

// Parameters and state are polled here, so changes made by the host, a preset or undo show up
// without listeners in this class. dt is in seconds. The look is synced before anything is drawn
// from its geometry.
void Face::tick (double dt)
{
    roomChoice.syncRoomFromState();
    syncLookFromState();
    updateEnablement();

    const auto drive = readBladeDrive();
    bladeMotion.advance (dt, BladeMotion::targetSpeed (drive));

    // The comparison is with the angle last handed to the blades, not the last frame's, so slow
    // turning adds up until it passes the threshold. A wrap past 360 counts as a large move and
    // repaints too.
    if (bladeMotion.movedFrom (blades.angle))
    {
        blades.angle = (float) bladeMotion.angle;
        blades.repaint();
    }

    bypassButton.setLit (! drive.bypassed);
    processor.updatePresetDirty();
    presetBox.setName (processor.getPresetName());
    undoButton.setActive (processor.canUndo());
    redoButton.setActive (processor.canRedo());
    screen.tick();
}

//==============================================================================
void Face::paint (juce::Graphics& g)
{
    // The room image is compared at paint time and kept in roomShown, so the layer is rebuilt only
    // when another image is chosen. The check must precede the draw, or the old room would be
    // shown once more.
    if (roomChoice.roomImage() != roomShown)
    {
        roomShown = roomChoice.roomImage();
        backdrop.invalidate();
    }

    backdrop.draw (g, [this] (juce::Graphics& layer) { paintBackdrop (layer); });
}

void Face::paintBackdrop (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff262c36), 0, 0, juce::Colour (0xff1e232b), 0, headerHeight, false));
    g.fillRect (0, 0, 860, headerHeight);
    g.setColour (juce::Colour (0xff11151a));
    g.drawLine (0, headerHeight, 860, headerHeight, 1.0f);

    logoArt.draw (g, lookStore->makerLogo, { 64.0f, 27.7f, 150.0f, 22.6f }, 0.92f);

    const juce::Rectangle<int> belowHeader (0, headerHeight, 860, 981 - headerHeight);
    if (roomShown.isValid())
    {
        juce::Graphics::ScopedSaveState saved (g);
        g.reduceClipRegion (belowHeader);
        // The square overruns the face: x from -50 to 939 and y from 78 to 1067.
        roomArt.draw (g, roomShown, { -50.0f, (float) headerHeight, 989.0f, 989.0f });
    }

    if (lookRecord != nullptr && lookRecord->shadow.isValid())
    {
        juce::Graphics::ScopedSaveState saved (g);
        // The shadow art spans the full face from y 0, so the clip is what keeps it off the
        // header.
        g.reduceClipRegion (belowHeader);
        shadeArt.draw (g, lookRecord->shadow, { 0.0f, 0.0f, 860.0f, 981.0f });
    }

    // The neck comes last so that it stands over the shadow.
    drawDropShadow (g);
    drawNeck (g);
}

// Draws a soft ellipse under the base as a radial gradient squashed vertically. For a base 500
// wide, w is 530 and h is 200; the centre lies 231.5 right of the base's left edge and 30 above
// its bottom. Without a base rectangle the plate stands in, and 593.6 is the same 1.06 times its
// 560.
void Face::drawDropShadow (juce::Graphics& g) const
{
    const auto& d = geometry;
    const auto S = d.hasBaseRect ? d.baseRectWidth : 560.0f;
    const auto L0 = d.hasBaseRect ? d.baseRectLeft : d.originX;
    const auto B0 = d.hasBaseRect ? d.baseRectBottom : d.originY + d.plateHeight;
    const auto w = d.hasBaseRect ? 1.06f * S : 593.6f;
    const auto h = d.hasBaseRect ? 0.4f * S : 0.34f * d.plateHeight;

    // A base of no width casts no shadow (and the ellipse's squash would divide by zero).
    if (! (w > 0 && h > 0))
        return;

    const auto left = L0 - (w - S) / 2 + 8;
    const auto top = B0 - 0.55f * h;
    const auto ex = left + 0.45f * w, ey = top + 0.4f * h;

    juce::ColourGradient shadow (juce::Colours::black.withAlpha (0.62f), ex, ey, juce::Colours::black.withAlpha (0.0f),
                                 ex + w / 2, ey, true);
    shadow.addColour (0.35, juce::Colours::black.withAlpha (0.38f));

    juce::Graphics::ScopedSaveState saved (g);
    // Scaling about the centre leaves ex and ey in place and squashes the gradient along with the
    // fill. With w 530 and h 200 the circle of radius 265 becomes 100 high on either side.
    g.addTransform (juce::AffineTransform::scale (1.0f, h / w, ex, ey));
    g.setGradientFill (shadow);
    // The gradient is transparent beyond its radius, so the rectangle only has to be large enough
    // to contain the circle.
    g.fillRect (left - w, top - w, 3 * w, 3 * w);
}

void Face::drawNeck (juce::Graphics& g)
{
    if (lookRecord == nullptr)
        return;

    if (geometry.classic)
        drawClassicNeck (g);
    else
        neckArt.draw (g, lookRecord->neck, { geometry.originX, geometry.originY, geometry.deviceWidth, geometry.deviceHeight });
}

// Three passes make the column look slotted into the plate: the whole plate, the column over it,
// then the plate's lower part once more.
void Face::drawClassicNeck (juce::Graphics& g)
{
    const auto& d = geometry;
    const auto& plate = lookStore->plateNeck;
    const auto t = (float) plate.getHeight() * d.deviceScale;
    const juce::Rectangle<float> plateArea (d.originX, d.neckTop, 560.0f, t);
    neckArt.draw (g, plate, plateArea);

    const auto& part = lookStore->neckLayout["part"];
    const auto housingWidth = numberOr (part, "housing_w", 0);
    const auto& column = lookStore->neckPart;

    // A missing or zero width skips the column, which also keeps the division below from failing.
    if (housingWidth > 0)
    {
        // Scales the column so that its housing is 0.95 of the hub: with a hub of 100 and a
        // housing_w of 190, k is 0.5.
        const auto k = (float) (0.95 * d.hubSize / housingWidth);
        const auto W = (float) column.getWidth() * k, H = (float) column.getHeight() * k;
        // Puts the art row housing_cy at the guard's centre, then moves it down by drop, which is
        // in face units and not scaled by k. With housing_cy 200, k 0.5 and drop 4, the top is 96
        // above the centre.
        neckPartArt.draw (g, column,
                          { d.guardCx - W / 2, d.guardCy - (float) numberOr (part, "housing_cy", 0) * k + (float) numberOr (part, "drop", 0), W, H });
    }

    // The plate's lower part again, from its opening line down, over the foot of the column.
    const auto o = (float) numberOr (lookStore->neckLayout["stub"], "open_cy", 0) * d.deviceScale;
    juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (roundedBounds ({ d.originX, d.neckTop + o, 560.0f, t - o }));
    neckArt.draw (g, plate, plateArea);
}

void Face::paintFront (juce::Graphics& g)
{
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);

    if (lookRecord == nullptr)
        return;

    const auto& d = geometry;
    baseArt.draw (g, lookRecord->base, { d.originX, d.originY, d.deviceWidth, d.deviceHeight });

    const auto& guard = lookRecord->guard;
    const auto G = d.guardSize;
    // The classic guard is forced square; others keep their proportions, so a size of 400 with 800
    // x 600 art is 300 high. The jmax avoids dividing by zero when the art is empty.
    const auto height = d.classic ? G : G * (float) guard.getHeight() / (float) juce::jmax (guard.getWidth(), 1);
    guardArt.draw (g, guard, { d.guardCx - G / 2, d.guardCy - height / 2, G, height });

    drawHubEmblem (g);
}

void Face::drawHubEmblem (juce::Graphics& g)
{
    const auto W = 0.66 * geometry.hubSize;
    const auto H = W / 1.75;
    const auto left = geometry.guardCx - W / 2;
    const auto top = geometry.guardCy - H / 2;
    const auto baseline = top + 0.96 * H;
    const auto amplitude = 0.96 * H - 0.04 * H;
    // Runs from 0 to 1 with no slope at either end, so the taper joins the ridge without a corner.
    // It expects u within 0..1, hence the jlimit at its calls.
    const auto smooth = [] (double u) { return u * u * (3 - 2 * u); };
    const juce::PathStrokeType stroke ((float) (0.024 * W), juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    g.setColour (geometry.hubColour);

    for (int i = 0; i < 6; ++i)
    {
        // The heights fall evenly from 1.0 for the first ridge to 0.175 for the sixth.
        const auto gain = 1.0 - 0.165 * i;
        juce::Path ridge;

        for (int j = 0; j <= 120; ++j)
        {
            const auto t = j / 120.0;
            // Fades the first and last 8 percent of the width to zero, so the ridges begin and end
            // exactly on the baseline.
            const auto taper = smooth (juce::jlimit (0.0, 1.0, t / 0.08)) * smooth (juce::jlimit (0.0, 1.0, (1 - t) / 0.08));
            // Two bell curves: the main peak of 1 at t = 0.34 and a lower one of 0.62 at t = 0.75.
            // At the main peak the other adds almost nothing, so the first ridge tops out about
            // 0.04 * H below the box's top.
            const auto bump = 0.62 * std::exp (-std::pow ((t - 0.75) / 0.135, 2)) + std::exp (-std::pow ((t - 0.34) / 0.17, 2));
            const auto x = (float) (left + t * W);
            const auto y = (float) (baseline - bump * taper * gain * amplitude);

            if (j == 0)
                ridge.startNewSubPath (x, y);
            else
                ridge.lineTo (x, y);
        }

        g.strokePath (ridge, stroke);
    }
}
} // namespace pellux
