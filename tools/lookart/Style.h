#pragma once

#include <juce_graphics/juce_graphics.h>

namespace lookart
{
using juce::Colour;

// How a surface is filled: the material decides the texture laid over the shading.
enum class Finish { lacquer, brushed, polished, wood, enamel, bakelite, patina, terrazzo, regolith, carbon, leather, matte };

// The silhouette of the device base.
enum class Outline { rounded, tapered, stepped, capsule, arched, shouldered };

// The one decoration a look adds to its base.
enum class Ornament { none, speedLines, rivets, inlay, confetti, starbursts, stitching, vents, pinstripes, fretwork, hazard };

enum class KnobForm { skirted, dome, fluted, cylinder, ringed };
enum class BladeForm { paddle, scimitar, petal, slender, broad };
enum class GuardForm { rings, sunburst, spiral, mesh };
enum class NeckForm { jointed, rod, fluted, tapered, yoke };

struct Surface
{
    Finish finish = Finish::enamel;
    Colour light, dark;   // the lit top and the shaded bottom
    Colour detail;        // grain, speckle, weave or mottle colour
    float gloss = 0.3f;   // strength of the specular sheen, 0..1
};

struct KnobLook
{
    KnobForm form = KnobForm::skirted;
    Colour face, side, trim;
};

// One look, described once: the generator derives its layout and every one of its
// pictures from this record.
struct LookStyle
{
    juce::String id, label;
    juce::uint32 seed = 1;

    // Proportions, in face units (the 860 x 981 editor space).
    float pxPerUnit = 2.0f;   // art pixels per face unit
    float guardD = 500.0f;
    float bodyW = 600.0f, bodyH = 330.0f;
    float taper = 1.0f;       // top width of the base over its bottom width
    float corner = 26.0f;
    float neckW = 56.0f;
    NeckForm neckForm = NeckForm::jointed;
    float smallD = 44.0f, bigD = 60.0f;
    float keyW = 30.0f, keyAspect = 1.75f;
    int keyArtW = 160;        // pixel width of the key art
    float panBtn = 36.0f, panAspect = 1.0f;
    float faderCapH = 36.0f, faderAspect = 0.5f;
    float screenH = 42.0f;
    float leftShare = 0.55f;  // share of the panel width taken by the knob, fader and key column
    bool mirrored = false;    // pan, screen and big knobs on the left
    float guardScale = 1.0f, hubRatio = 0.21f, bladeRatio = 0.9f, keyScale = 1.0f;

    Outline outline = Outline::rounded;
    Surface body, panel, neck;
    float panelInset = 14.0f; // face units between the base edge and its control plate
    float cheek = 0.0f;       // further face units of body material left and right of the plate
    Colour trim, ink, accent, recess;
    float rimLight = 0.0f;    // strength of a light edge on body, plate and neck, so dark looks keep their shape
    Ornament ornament = Ornament::none;
    bool serifLabels = false;
    bool archBackplate = false; // a pointed arch standing behind the rotor

    GuardForm guardForm = GuardForm::rings;
    int rings = 5, spokes = 24;
    Colour wire;
    float wireW = 2.6f;       // face units
    Colour hubFace, hubRim, hubColour;

    BladeForm bladeForm = BladeForm::paddle;
    int bladeCount = 4;
    Colour blade, bladeEdge;
    float bladeAlpha = 1.0f;

    KnobLook knobSm, knobLg, knobAmb;
    Colour keyFace, keyDown, keySide;
    Colour capFace, capLit, capInk;
    Colour faderCap;
    Colour shade;             // tint of the shade laid over the room
    float shadeAlpha = 0.35f;
};

} // namespace lookart
