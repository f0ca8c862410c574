/*
 * Builds the fixed catalogue of twenty looks, each a LookStyle of colours, forms and sizes paired
 * with a Layout. One function per look starts from a common id, label and seed, then overwrites
 * the fields that make the look its own, leaving the others as LookStyle starts them. makeLooks
 * gathers the results in a set order. Nineteen styles go through planned, which derives the layout
 * from the finished style, so a size changed there reaches the layout by itself. The urushi look
 * instead carries a layout written out by hand, and the numbers it shares with its style must be
 * changed in both places.
 */
#include "Looks.h"

namespace lookart
{
namespace
{
// The literal reads as 0xAARRGGBB, so 0xffc9a24a is opaque with red 201, green 162 and blue 74.
// Leaving off the leading ff gives a fully transparent colour, not an opaque one.
Colour c (juce::uint32 argb) { return Colour (argb); }

// A detail of 0 becomes transparent black, alpha included, and stands for no detail colour; opaque
// black would have to be 0xff000000. The brushed, polished, enamel and matte surfaces below all
// pass 0. Gloss runs from 0.05 to 0.8 across the looks.
Surface surface (Finish f, juce::uint32 light, juce::uint32 dark, juce::uint32 detail, float gloss)
{
    // The values are matched to Surface by position. Light, dark and detail share one type, so
    // swapping two of them here, or reordering them in Surface, still compiles and silently
    // changes the colours of every look.
    return { f, c (light), c (dark), c (detail), gloss };
}

// Works like surface but has no gloss, and trim takes the third colour place. Each style calls it
// three times, for knobSm, knobLg and knobAmb, and the three may differ in form as well as colour.
KnobLook knob (KnobForm f, juce::uint32 face, juce::uint32 side, juce::uint32 trim)
{
    // Position decides the meaning here too: face, side and trim are all colours, so the compiler
    // can't catch a mix-up.
    return { f, c (face), c (side), c (trim) };
}

// Gives every look its identity before any styling. The seeds are 101 times the look's place in
// the list, from 101 for deco to 2020 for cathedral, which keeps them distinct; a new look should
// take an unused one.
LookStyle start (const char* id, const char* label, juce::uint32 seed)
{
    // Whatever a look function doesn't assign later keeps the value it has here. Changing a
    // default in LookStyle therefore alters each look that leaves that field alone, such as the
    // looks below that set no neckForm or no ornament.
    LookStyle s;
    // The callers pass string literals, which last for the whole run, so id and label stay valid
    // whether the style copies the text or keeps the pointer.
    s.id = id;
    s.label = label;
    s.seed = seed;
    return s;
}

// Gold on near-black. One gold, 0xffc9a24a, is repeated in the trim, hub rim, fader cap, the trim
// of two knobs and the face of the third; the literals aren't linked, so recolouring it means
// editing each of them.
LookStyle deco()
{
    auto s = start ("deco", "DECO", 101);
    s.neckForm = NeckForm::fluted;
    s.pxPerUnit = 1.9f; s.guardD = 520; s.bodyW = 620; s.bodyH = 330; s.corner = 10; s.outline = Outline::stepped;
    s.body = surface (Finish::lacquer, 0xff2e2c2c, 0xff0b0b0c, 0xff3a2a10, 0.6f);
    s.panel = surface (Finish::brushed, 0xff2e2a24, 0xff141210, 0, 0.15f);
    s.neck = surface (Finish::polished, 0xff2a2826, 0xff0c0c0c, 0, 0.5f);
    s.trim = c (0xffc9a24a); s.ink = c (0xffdcbc6a); s.accent = c (0xffe0c070); s.recess = c (0xff0b0a09);
    s.ornament = Ornament::speedLines; s.serifLabels = true;
    // The fewest rings and the most spokes of the set, 3 against 40, so the radial lines carry
    // this guard. Modernist is the opposite case, with 7 rings and 8 spokes.
    s.guardForm = GuardForm::sunburst; s.rings = 3; s.spokes = 40; s.wire = c (0xffc8a048); s.wireW = 2.2f;
    s.hubFace = c (0xff18181a); s.hubRim = c (0xffc9a24a); s.hubColour = c (0xffd9b45a);
    s.bladeForm = BladeForm::broad; s.bladeCount = 3; s.blade = c (0xffb8913c); s.bladeEdge = c (0xff5a4416);
    s.knobSm = knob (KnobForm::skirted, 0xff1a1a1c, 0xff2e2a22, 0xffc9a24a);
    s.knobLg = knob (KnobForm::skirted, 0xff1a1a1c, 0xff2e2a22, 0xffc9a24a);
    s.knobAmb = knob (KnobForm::skirted, 0xffc9a24a, 0xff2e2a22, 0xffe8d08a);
    s.keyFace = c (0xffeee6d0); s.keyDown = c (0xffd8cdb0); s.keySide = c (0xffa89c7c);
    s.capFace = c (0xff242426); s.capLit = c (0xffd9b45a); s.capInk = c (0xffd8b765);
    s.faderCap = c (0xffc9a24a); s.shade = c (0xff000000); s.shadeAlpha = 0.4f;
    return s;
}

// Warm metal with a blue-green contrast that appears in the accent, the lit cap and the ambient
// knob, in three slightly different shades rather than one shared value. neckForm and ornament are
// left at their defaults.
LookStyle copper()
{
    auto s = start ("copper", "COPPER", 202);
    // Taper is set here although the outline is shouldered, not tapered; the other looks that set
    // it, carbon, patina and riva, all use Outline::tapered.
    s.pxPerUnit = 1.9f; s.guardD = 500; s.bodyW = 660; s.bodyH = 340; s.corner = 30; s.outline = Outline::shouldered; s.taper = 0.96f; s.cheek = 26;
    s.body = surface (Finish::polished, 0xffe39a62, 0xff7a3a18, 0, 0.45f);
    s.panel = surface (Finish::brushed, 0xffb47040, 0xff5c2e14, 0, 0.2f);
    s.neck = surface (Finish::polished, 0xffe0965e, 0xff6a3014, 0, 0.4f);
    s.trim = c (0xffd89868); s.ink = c (0xff2a140a); s.accent = c (0xff3fb0a0); s.recess = c (0xff2a140a);
    s.guardForm = GuardForm::rings; s.rings = 5; s.spokes = 20; s.wire = c (0xffc47a48); s.wireW = 2.6f;
    s.hubFace = c (0xffd08850); s.hubRim = c (0xff8a4a24); s.hubColour = c (0xff2a140a);
    s.bladeForm = BladeForm::paddle; s.bladeCount = 4; s.blade = c (0xffcf8552); s.bladeEdge = c (0xff5a2a10);
    s.knobSm = knob (KnobForm::dome, 0xffd9955f, 0xff7a3c1a, 0xff4a2410);
    s.knobLg = knob (KnobForm::dome, 0xffd9955f, 0xff7a3c1a, 0xff4a2410);
    s.knobAmb = knob (KnobForm::dome, 0xff3a9a8c, 0xff1c5048, 0xff4a2410);
    s.keyFace = c (0xfff1e4cc); s.keyDown = c (0xffdcc7a6); s.keySide = c (0xffa88d6a);
    s.capFace = c (0xff7a3c1a); s.capLit = c (0xff3fb8a6); s.capInk = c (0xfff0d8c0);
    s.faderCap = c (0xffd08a5a); s.shade = c (0xff2a1206); s.shadeAlpha = 0.35f;
    return s;
}

// Pale green and cream with one red, 0xffd8443a, used for the accent, the hub face and the ambient
// knob. The lit cap is a brighter red of its own, so it doesn't follow when that value changes.
LookStyle showa()
{
    auto s = start ("showa", "SHOWA", 303);
    s.neckForm = NeckForm::rod;
    s.pxPerUnit = 1.9f; s.guardD = 520; s.bodyW = 600; s.bodyH = 330; s.corner = 60; s.outline = Outline::capsule; s.neckW = 66;
    s.body = surface (Finish::enamel, 0xffb2e0d0, 0xff62988a, 0, 0.5f);
    s.panel = surface (Finish::enamel, 0xfff5eedc, 0xffd6cbb0, 0, 0.3f);
    s.neck = surface (Finish::polished, 0xffe8ecef, 0xff8a9096, 0, 0.5f);
    s.trim = c (0xffc8ccd0); s.ink = c (0xff34463f); s.accent = c (0xffd8443a); s.recess = c (0xff3a4442);
    s.ornament = Ornament::vents;
    s.guardForm = GuardForm::rings; s.rings = 6; s.spokes = 16; s.wire = c (0xffd0d4d8); s.wireW = 2.2f;
    s.hubFace = c (0xffd8443a); s.hubRim = c (0xffd0d4d8); s.hubColour = c (0xfff3ecd8);
    // The blade colour itself stays opaque and the see-through amount goes separately into
    // bladeAlpha. Only this look and orbit set it; the others keep the default.
    s.bladeForm = BladeForm::petal; s.bladeCount = 4; s.blade = c (0xff8ec4e8); s.bladeEdge = c (0xff4a7a9a); s.bladeAlpha = 0.85f;
    s.knobSm = knob (KnobForm::cylinder, 0xfff0e8d4, 0xffc8bfa8, 0xffc8ccd0);
    s.knobLg = knob (KnobForm::cylinder, 0xfff0e8d4, 0xffc8bfa8, 0xffc8ccd0);
    s.knobAmb = knob (KnobForm::cylinder, 0xffd8443a, 0xff8a2a22, 0xffc8ccd0);
    s.keyFace = c (0xfffaf6ee); s.keyDown = c (0xff9fd0c0); s.keySide = c (0xffc8c0b0);
    s.capFace = c (0xffece4cc); s.capLit = c (0xffe0503e); s.capInk = c (0xff3a4a48);
    s.faderCap = c (0xffc8ccd0); s.shade = c (0xff102020); s.shadeAlpha = 0.3f;
    return s;
}

// Wood body with a pale brushed panel and dark ink. The orange 0xffe07020 is both accent and
// ambient knob face, while the lit cap uses the lighter 0xffe07a28.
LookStyle teak()
{
    auto s = start ("teak", "TEAK", 404);
    s.neckForm = NeckForm::tapered;
    // No outline is chosen, so the body keeps the default shape and is set apart by its corner,
    // panelInset and cheek. Only teak, orbit and memphis override panelInset.
    s.pxPerUnit = 1.9f; s.guardD = 500; s.bodyW = 700; s.bodyH = 330; s.corner = 18; s.panelInset = 26; s.cheek = 30;
    s.body = surface (Finish::wood, 0xffc47e40, 0xff7a4220, 0xff4a2410, 0.25f);
    s.panel = surface (Finish::brushed, 0xffdcdcd6, 0xffa2a29c, 0, 0.2f);
    s.neck = surface (Finish::matte, 0xff3a3430, 0xff16130f, 0, 0.2f);
    s.trim = c (0xffc8a060); s.ink = c (0xff1c1a18); s.accent = c (0xffe07020); s.recess = c (0xff1a1410);
    s.guardForm = GuardForm::rings; s.rings = 5; s.spokes = 24; s.wire = c (0xff34302c); s.wireW = 2.4f;
    s.hubFace = c (0xffd0d0cc); s.hubRim = c (0xffc8a060); s.hubColour = c (0xff7a4220);
    s.bladeForm = BladeForm::paddle; s.bladeCount = 3; s.blade = c (0xffb87a44); s.bladeEdge = c (0xff4a2410);
    s.knobSm = knob (KnobForm::skirted, 0xff6a3a1c, 0xff3a2010, 0xffc8a060);
    s.knobLg = knob (KnobForm::skirted, 0xff6a3a1c, 0xff3a2010, 0xffc8a060);
    s.knobAmb = knob (KnobForm::skirted, 0xffe07020, 0xff3a2010, 0xffc8a060);
    s.keyFace = c (0xffefe6d2); s.keyDown = c (0xffd6c8ac); s.keySide = c (0xffa89878);
    s.capFace = c (0xff3a2a1e); s.capLit = c (0xffe07a28); s.capInk = c (0xffe8dcc8);
    s.faderCap = c (0xff2a2622); s.shade = c (0xff201008); s.shadeAlpha = 0.35f;
    return s;
}

// A single yellow, 0xfff2c230, serves as ink, accent, hub face, ambient knob, lit cap and fader
// cap. Changing only some of these splits the scheme, since nothing ties them together in code.
LookStyle workshop()
{
    auto s = start ("workshop", "WORKSHOP", 505);
    s.pxPerUnit = 1.9f; s.guardD = 500; s.bodyW = 690; s.bodyH = 330; s.corner = 8; s.cheek = 28;
    s.body = surface (Finish::brushed, 0xff8c948a, 0xff545c54, 0, 0.1f);
    s.panel = surface (Finish::matte, 0xff3c413c, 0xff262a26, 0, 0.05f);
    s.neck = surface (Finish::brushed, 0xff7a8078, 0xff3a3e3a, 0, 0.1f);
    s.trim = c (0xffa8acae); s.ink = c (0xfff2c230); s.accent = c (0xfff2c230); s.recess = c (0xff141614);
    s.ornament = Ornament::hazard;
    // The thickest wire of the set at 3.4, paired with only 12 spokes. Raising the spoke count
    // without thinning the wire closes up the gaps towards the hub, where the spokes crowd
    // together.
    s.guardForm = GuardForm::rings; s.rings = 4; s.spokes = 12; s.wire = c (0xff3a3c3c); s.wireW = 3.4f;
    s.hubFace = c (0xfff2c230); s.hubRim = c (0xffa8acae); s.hubColour = c (0xff1a1a1a);
    s.bladeForm = BladeForm::broad; s.bladeCount = 3; s.blade = c (0xff9aa0a4); s.bladeEdge = c (0xff3a3e40);
    s.knobSm = knob (KnobForm::fluted, 0xff222222, 0xff1a1a1a, 0xff555555);
    s.knobLg = knob (KnobForm::fluted, 0xff222222, 0xff1a1a1a, 0xff555555);
    s.knobAmb = knob (KnobForm::fluted, 0xfff2c230, 0xffb08a18, 0xff555555);
    s.keyFace = c (0xffc0c4c0); s.keyDown = c (0xffa0a4a0); s.keySide = c (0xff707470);
    s.capFace = c (0xff2a2c2a); s.capLit = c (0xfff2c230); s.capInk = c (0xffd8dcd8);
    s.faderCap = c (0xfff2c230); s.shade = c (0xff101210); s.shadeAlpha = 0.4f;
    return s;
}

// Turquoise and cream with the orange 0xffe8643c shared by the accent, hub face, ambient knob and
// lit cap. It has the smallest guardD of the planned looks, 460, along with a larger pxPerUnit of
// 2.0 that only orbit shares.
LookStyle atomic()
{
    auto s = start ("atomic", "ATOMIC", 606);
    s.neckForm = NeckForm::rod;
    s.pxPerUnit = 2.0f; s.guardD = 460; s.bodyW = 600; s.bodyH = 320; s.corner = 40; s.outline = Outline::arched; s.neckW = 54;
    s.body = surface (Finish::enamel, 0xff62c8c4, 0xff2a807e, 0, 0.45f);
    s.panel = surface (Finish::enamel, 0xfff4ead2, 0xffd4c6a4, 0, 0.3f);
    s.neck = surface (Finish::polished, 0xffe8ecef, 0xff7a8086, 0, 0.5f);
    s.trim = c (0xffd0d4d8); s.ink = c (0xff24363a); s.accent = c (0xffe8643c); s.recess = c (0xff2a3434);
    s.ornament = Ornament::starbursts;
    s.guardForm = GuardForm::spiral; s.rings = 4; s.spokes = 18; s.wire = c (0xffd8dce0); s.wireW = 2.4f;
    s.hubFace = c (0xffe8643c); s.hubRim = c (0xffd0d4d8); s.hubColour = c (0xfff6ecd6);
    s.bladeForm = BladeForm::scimitar; s.bladeCount = 3; s.blade = c (0xfff2e8d0); s.bladeEdge = c (0xff8a7a5a);
    s.knobSm = knob (KnobForm::ringed, 0xff222426, 0xff141516, 0xffd0d4d8);
    s.knobLg = knob (KnobForm::ringed, 0xff222426, 0xff141516, 0xffd0d4d8);
    // The ambient knob differs from the other two in form as well as colour: a dome beside two
    // ringed knobs, so it can be told apart by shape alone.
    s.knobAmb = knob (KnobForm::dome, 0xffe8643c, 0xff8a2a14, 0xffd0d4d8);
    s.keyFace = c (0xfff6eedc); s.keyDown = c (0xff5cc2c0); s.keySide = c (0xffc8bc9c);
    s.capFace = c (0xff2a3a3a); s.capLit = c (0xffe8643c); s.capInk = c (0xfff2e8d0);
    s.faderCap = c (0xffd0d4d8); s.shade = c (0xff082020); s.shadeAlpha = 0.3f;
    return s;
}

// White shell around a dark panel. Its orange, 0xfff07820, marks the accent, hub face, ambient
// knob, lit cap and also the pressed key, so here a key changes hue when down instead of just
// darkening.
LookStyle orbit()
{
    auto s = start ("orbit", "ORBIT", 707);
    s.neckForm = NeckForm::tapered;
    // The largest corner of the set on the narrowest planned body. Twice the corner is 160, still
    // well inside the 325 body height; a corner above half the height would leave no straight
    // side.
    s.pxPerUnit = 2.0f; s.guardD = 470; s.bodyW = 580; s.bodyH = 325; s.corner = 80; s.outline = Outline::capsule; s.neckW = 40;
    s.body = surface (Finish::enamel, 0xfffcfcfc, 0xffc4c8cc, 0, 0.7f);
    s.panel = surface (Finish::lacquer, 0xff363a40, 0xff15171a, 0xff202830, 0.5f);
    s.neck = surface (Finish::enamel, 0xfff8f8f8, 0xffa8acb0, 0, 0.6f);
    s.trim = c (0xffd8dcdf); s.ink = c (0xfff0f0f0); s.accent = c (0xfff07820); s.recess = c (0xff0c0e10);
    // Set after the surfaces, unlike in teak and memphis, with no effect on the result: the
    // assignments are independent, and the layout is planned only once the whole style has been
    // returned.
    s.panelInset = 16;
    s.guardForm = GuardForm::mesh; s.rings = 5; s.spokes = 32; s.wire = c (0xfff0f0f0); s.wireW = 1.8f;
    s.hubFace = c (0xfff07820); s.hubRim = c (0xfff0f0f0); s.hubColour = c (0xffffffff);
    s.bladeForm = BladeForm::petal; s.bladeCount = 3; s.blade = c (0xff505864); s.bladeEdge = c (0xff2a3038); s.bladeAlpha = 0.78f;
    s.knobSm = knob (KnobForm::dome, 0xfff4f4f4, 0xffb8bcc0, 0xffd0d4d8);
    s.knobLg = knob (KnobForm::dome, 0xfff4f4f4, 0xffb8bcc0, 0xffd0d4d8);
    s.knobAmb = knob (KnobForm::dome, 0xfff07820, 0xffa04a10, 0xffd0d4d8);
    s.keyFace = c (0xfff6f6f6); s.keyDown = c (0xfff07820); s.keySide = c (0xffc0c4c8);
    s.capFace = c (0xffe8eaec); s.capLit = c (0xfff07820); s.capInk = c (0xff3a3e44);
    s.faderCap = c (0xfff0f0f0); s.shade = c (0xff050818); s.shadeAlpha = 0.35f;
    return s;
}

// Dusty greys with gold for trim, accent, hub face and ambient knob. Body and panel share the
// regolith finish and the lowest gloss in use, 0.05, so only the lighter colours set the panel
// apart from the body.
LookStyle lunar()
{
    auto s = start ("lunar", "LUNAR", 808);
    s.neckForm = NeckForm::yoke;
    s.pxPerUnit = 1.9f; s.guardD = 500; s.bodyW = 620; s.bodyH = 330; s.corner = 30; s.outline = Outline::shouldered;
    s.body = surface (Finish::regolith, 0xffa4a4a0, 0xff62625e, 0xff70706c, 0.05f);
    s.panel = surface (Finish::regolith, 0xffcfcfca, 0xff9a9a96, 0xffa0a09c, 0.05f);
    s.neck = surface (Finish::polished, 0xffdcdfe2, 0xff6a6e72, 0, 0.4f);
    s.trim = c (0xffd8b050); s.ink = c (0xff1c1e22); s.accent = c (0xffd8b050); s.recess = c (0xff121316);
    s.guardForm = GuardForm::rings; s.rings = 6; s.spokes = 24; s.wire = c (0xffc8ccd0); s.wireW = 2.2f;
    s.hubFace = c (0xffd8b050); s.hubRim = c (0xffc8ccd0); s.hubColour = c (0xff202226);
    s.bladeForm = BladeForm::slender; s.bladeCount = 5; s.blade = c (0xffc0c4c8); s.bladeEdge = c (0xff5a5e62);
    s.knobSm = knob (KnobForm::cylinder, 0xff3a3c40, 0xff26282a, 0xff8a8c90);
    s.knobLg = knob (KnobForm::ringed, 0xffc8c8c4, 0xff8a8a86, 0xffc8ccd0);
    s.knobAmb = knob (KnobForm::ringed, 0xffd8b050, 0xff8a6a20, 0xffc8ccd0);
    s.keyFace = c (0xffd0d0cc); s.keyDown = c (0xffb8b8b4); s.keySide = c (0xff8a8a86);
    // The lit cap is pale blue and matches no other colour in this look, so it doesn't move with
    // the gold accent the way the lit cap follows the accent in atomic or orbit.
    s.capFace = c (0xff3a3c40); s.capLit = c (0xff9ad0ff); s.capInk = c (0xffd8dade);
    s.faderCap = c (0xffc8ccd0); s.shade = c (0xff000008); s.shadeAlpha = 0.45f;
    return s;
}

// Dark weave with red highlights in two strengths: 0xffe02020 for the accent and lit cap,
// 0xffd02020 for the hub face and ambient knob. The small and large knobs are identical.
LookStyle carbon()
{
    auto s = start ("carbon", "CARBON", 909);
    s.pxPerUnit = 1.9f; s.guardD = 510; s.bodyW = 620; s.bodyH = 330; s.corner = 16; s.outline = Outline::tapered; s.taper = 0.93f;
    s.body = surface (Finish::carbon, 0xff222426, 0xff0a0b0c, 0xff44484c, 0.5f);
    s.panel = surface (Finish::carbon, 0xff3e4146, 0xff1c1e21, 0xff60646a, 0.35f);
    s.neck = surface (Finish::polished, 0xff7c8088, 0xff1c1e20, 0, 0.4f);
    // rimLight is raised only here and in noir, two looks with near-black bodies. The other looks
    // keep the default.
    s.trim = c (0xff9a9ea4); s.ink = c (0xffe8e8e8); s.accent = c (0xffe02020); s.recess = c (0xff080808); s.rimLight = 0.7f;
    s.guardForm = GuardForm::rings; s.rings = 5; s.spokes = 28; s.wire = c (0xff54585c); s.wireW = 2.2f;
    s.hubFace = c (0xffd02020); s.hubRim = c (0xff8a8e92); s.hubColour = c (0xff101010);
    s.bladeForm = BladeForm::scimitar; s.bladeCount = 5; s.blade = c (0xff2e3034); s.bladeEdge = c (0xff6a6e72);
    s.knobSm = knob (KnobForm::ringed, 0xff1e2022, 0xff101214, 0xff8a8e92);
    s.knobLg = knob (KnobForm::ringed, 0xff1e2022, 0xff101214, 0xff8a8e92);
    s.knobAmb = knob (KnobForm::cylinder, 0xffd02020, 0xff6a1010, 0xff8a8e92);
    // The keys are dark, from 0xff3a3c40 down to 0xff1a1c1e, where most looks have pale ones. The
    // pressed face differs from the resting one by just 0x10 per channel, so there is little room
    // to darken either without losing the difference.
    s.keyFace = c (0xff3a3c40); s.keyDown = c (0xff2a2c30); s.keySide = c (0xff1a1c1e);
    s.capFace = c (0xff2a2c2e); s.capLit = c (0xffe02020); s.capInk = c (0xffd8d8d8);
    s.faderCap = c (0xff8a8e92); s.shade = c (0xff000000); s.shadeAlpha = 0.45f;
    return s;
}

// Wood body, pale matte panel and one green, 0xff3aa655, for the accent, hub colour, ambient knob
// and lit cap. It is one of three looks that set mirrored, with marine and terrazzo.
LookStyle modernist()
{
    auto s = start ("modernist", "MODERNIST", 1010);
    s.neckForm = NeckForm::rod;
    s.pxPerUnit = 1.9f; s.guardD = 510; s.bodyW = 680; s.bodyH = 320; s.corner = 12; s.mirrored = true; s.cheek = 30;
    s.body = surface (Finish::wood, 0xff8e5c34, 0xff4a2a14, 0xff2c180a, 0.3f);
    s.panel = surface (Finish::matte, 0xfff2f0ea, 0xffc8c4bc, 0, 0.1f);
    s.neck = surface (Finish::matte, 0xffe8e6e0, 0xff9a9892, 0, 0.2f);
    s.trim = c (0xff9a9a98); s.ink = c (0xff202020); s.accent = c (0xff3aa655); s.recess = c (0xff2a2a2a);
    s.ornament = Ornament::vents;
    s.guardForm = GuardForm::rings; s.rings = 7; s.spokes = 8; s.wire = c (0xffe4e4e2); s.wireW = 1.8f;
    s.hubFace = c (0xff2a2a2a); s.hubRim = c (0xffcfcfcd); s.hubColour = c (0xff3aa655);
    s.bladeForm = BladeForm::paddle; s.bladeCount = 3; s.blade = c (0xfff0efea); s.bladeEdge = c (0xffa0a09a);
    s.knobSm = knob (KnobForm::cylinder, 0xffe8e8e4, 0xffb8b8b4, 0xff9a9a98);
    s.knobLg = knob (KnobForm::cylinder, 0xff2a2a2a, 0xff161616, 0xff9a9a98);
    s.knobAmb = knob (KnobForm::cylinder, 0xff3aa655, 0xff1e6a34, 0xff9a9a98);
    s.keyFace = c (0xffe4e4e0); s.keyDown = c (0xffc8c8c4); s.keySide = c (0xff9a9a96);
    s.capFace = c (0xffe0e0dc); s.capLit = c (0xff3aa655); s.capInk = c (0xff202020);
    s.faderCap = c (0xff2a2a2a); s.shade = c (0xff101010); s.shadeAlpha = 0.25f;
    return s;
}

// Each knob has its own bright face on a shared cylinder form with black trim. The ambient orange
// returns in the lit cap and the small knob's yellow in the pressed key, while the accent blue
// goes to the neck, blades and large knob.
LookStyle memphis()
{
    auto s = start ("memphis", "MEMPHIS", 1111);
    s.neckForm = NeckForm::yoke;
    s.pxPerUnit = 1.9f; s.guardD = 500; s.bodyW = 700; s.bodyH = 340; s.corner = 6; s.panelInset = 28; s.cheek = 30;
    s.body = surface (Finish::enamel, 0xfff6bccc, 0xffe08ca4, 0, 0.2f);
    s.panel = surface (Finish::enamel, 0xfffdf6e4, 0xffeedfc4, 0, 0.15f);
    s.neck = surface (Finish::enamel, 0xff2ab0c8, 0xff16708a, 0, 0.3f);
    s.trim = c (0xff1a1a1a); s.ink = c (0xff1a1a1a); s.accent = c (0xff2ab0c8); s.recess = c (0xff2a2a36);
    s.ornament = Ornament::confetti;
    s.guardForm = GuardForm::rings; s.rings = 4; s.spokes = 12; s.wire = c (0xff1e1e1e); s.wireW = 3.0f;
    s.hubFace = c (0xfff8d040); s.hubRim = c (0xff1a1a1a); s.hubColour = c (0xff1a1a1a);
    s.bladeForm = BladeForm::paddle; s.bladeCount = 3; s.blade = c (0xff2ab0c8); s.bladeEdge = c (0xff1a1a1a);
    s.knobSm = knob (KnobForm::cylinder, 0xfff8d040, 0xffd0a820, 0xff1a1a1a);
    s.knobLg = knob (KnobForm::cylinder, 0xff2ab0c8, 0xff16708a, 0xff1a1a1a);
    s.knobAmb = knob (KnobForm::cylinder, 0xfff0603a, 0xffa03018, 0xff1a1a1a);
    s.keyFace = c (0xfffafafa); s.keyDown = c (0xfff8d040); s.keySide = c (0xff2a2a2a);
    s.capFace = c (0xff1e1e1e); s.capLit = c (0xfff0603a); s.capInk = c (0xfffafafa);
    s.faderCap = c (0xff1a1a1a); s.shade = c (0xff200818); s.shadeAlpha = 0.25f;
    return s;
}

// Body, panel and neck all use the bakelite finish, each with its own light, dark and detail
// browns. Ink and cap ink are the same cream, 0xfff0dcb4, and the amber accent is repeated in the
// ambient knob and lit cap.
LookStyle bakelite()
{
    auto s = start ("bakelite", "BAKELITE", 1212);
    s.neckForm = NeckForm::tapered;
    s.pxPerUnit = 1.9f; s.guardD = 500; s.bodyW = 600; s.bodyH = 330; s.corner = 30; s.outline = Outline::shouldered;
    s.body = surface (Finish::bakelite, 0xff6e3c22, 0xff2a140a, 0xff8e4e2a, 0.55f);
    s.panel = surface (Finish::bakelite, 0xff4e2a1a, 0xff20100a, 0xff6a3a20, 0.4f);
    s.neck = surface (Finish::bakelite, 0xff6a3a22, 0xff22110a, 0xff8a4a2a, 0.5f);
    s.trim = c (0xffc8a058); s.ink = c (0xfff0dcb4); s.accent = c (0xffe8a030); s.recess = c (0xff140a06);
    s.guardForm = GuardForm::rings; s.rings = 5; s.spokes = 20; s.wire = c (0xffc8a058); s.wireW = 2.4f;
    s.hubFace = c (0xffefe0c0); s.hubRim = c (0xffc8a058); s.hubColour = c (0xff4a2818);
    s.bladeForm = BladeForm::broad; s.bladeCount = 4; s.blade = c (0xff7a4226); s.bladeEdge = c (0xff2a140a);
    s.knobSm = knob (KnobForm::fluted, 0xff5a3020, 0xff3a1e12, 0xffc8a058);
    s.knobLg = knob (KnobForm::fluted, 0xffefe0c0, 0xffc8b48c, 0xffc8a058);
    s.knobAmb = knob (KnobForm::fluted, 0xffe8a030, 0xffa06a18, 0xffc8a058);
    s.keyFace = c (0xfff0e4c8); s.keyDown = c (0xffd8c8a0); s.keySide = c (0xffa08a60);
    s.capFace = c (0xff5a3020); s.capLit = c (0xffe8a030); s.capInk = c (0xfff0dcb4);
    s.faderCap = c (0xffefe0c0); s.shade = c (0xff1a0a04); s.shadeAlpha = 0.4f;
    return s;
}

// Aged bronze with green. The green 0xff5aa890 is the detail colour of body and neck and also the
// hub face and large knob, while the accent and lit cap share the brighter 0xff5ac0a0.
LookStyle patina()
{
    auto s = start ("patina", "PATINA", 1313);
    s.neckForm = NeckForm::fluted;
    s.pxPerUnit = 1.9f; s.guardD = 500; s.bodyW = 620; s.bodyH = 330; s.corner = 20; s.outline = Outline::tapered; s.taper = 0.9f;
    s.body = surface (Finish::patina, 0xff8e6e40, 0xff4a3418, 0xff5aa890, 0.15f);
    // The panel takes the bakelite finish with green colours: a finish and its colours are chosen
    // separately, so a finish name says nothing about the hue.
    s.panel = surface (Finish::bakelite, 0xff5a8a78, 0xff2e5446, 0xff9ad0b8, 0.1f);
    s.neck = surface (Finish::patina, 0xff8a6a3e, 0xff3a2a14, 0xff5aa890, 0.2f);
    s.trim = c (0xffb08848); s.ink = c (0xfff0e6c8); s.accent = c (0xff5ac0a0); s.recess = c (0xff1a2420);
    s.ornament = Ornament::rivets;
    s.guardForm = GuardForm::rings; s.rings = 5; s.spokes = 24; s.wire = c (0xffa07840); s.wireW = 2.4f;
    s.hubFace = c (0xff5aa890); s.hubRim = c (0xffb08848); s.hubColour = c (0xff2a1e10);
    s.bladeForm = BladeForm::scimitar; s.bladeCount = 4; s.blade = c (0xffa07a48); s.bladeEdge = c (0xff3a2a14);
    s.knobSm = knob (KnobForm::skirted, 0xff7a5a32, 0xff4a3418, 0xffb08848);
    s.knobLg = knob (KnobForm::dome, 0xff5aa890, 0xff2e5446, 0xffb08848);
    s.knobAmb = knob (KnobForm::dome, 0xffc89a50, 0xff6a4a20, 0xffb08848);
    s.keyFace = c (0xffe4dcc0); s.keyDown = c (0xffc8bc98); s.keySide = c (0xff8a8060);
    s.capFace = c (0xff4a3418); s.capLit = c (0xff5ac0a0); s.capInk = c (0xffe0d4b0);
    s.faderCap = c (0xffb08848); s.shade = c (0xff061a14); s.shadeAlpha = 0.35f;
    return s;
}

// Navy, cream and brass, with red kept for the accent and the ambient knob. The lit cap uses the
// brass 0xffd0a848 instead of the accent.
LookStyle marine()
{
    auto s = start ("marine", "MARINE", 1414);
    s.pxPerUnit = 1.9f; s.guardD = 500; s.bodyW = 680; s.bodyH = 330; s.corner = 30; s.mirrored = true; s.cheek = 30;
    s.body = surface (Finish::enamel, 0xff284670, 0xff0e1c34, 0, 0.45f);
    s.panel = surface (Finish::enamel, 0xfff4f2ec, 0xffd0ccc0, 0, 0.25f);
    // Same two blues as the body, with gloss 0.4 instead of 0.45. To keep neck and body matching,
    // edit both lines together.
    s.neck = surface (Finish::enamel, 0xff284670, 0xff0e1c34, 0, 0.4f);
    s.trim = c (0xffd0a848); s.ink = c (0xff14243c); s.accent = c (0xffd03a30); s.recess = c (0xff101c2c);
    s.ornament = Ornament::rivets;
    s.guardForm = GuardForm::rings; s.rings = 4; s.spokes = 16; s.wire = c (0xffd0a848); s.wireW = 2.8f;
    s.hubFace = c (0xff24406a); s.hubRim = c (0xffd0a848); s.hubColour = c (0xfff2f0ea);
    s.bladeForm = BladeForm::broad; s.bladeCount = 3; s.blade = c (0xffc89a40); s.bladeEdge = c (0xff5a4010);
    s.knobSm = knob (KnobForm::ringed, 0xff1c3050, 0xff0e1c34, 0xffd0a848);
    s.knobLg = knob (KnobForm::ringed, 0xff1c3050, 0xff0e1c34, 0xffd0a848);
    s.knobAmb = knob (KnobForm::dome, 0xffd03a30, 0xff6a1810, 0xffd0a848);
    s.keyFace = c (0xfffafaf6); s.keyDown = c (0xffd0dce8); s.keySide = c (0xffa8b0bc);
    s.capFace = c (0xff1c3050); s.capLit = c (0xffd0a848); s.capInk = c (0xfff2f0ea);
    s.faderCap = c (0xffd0a848); s.shade = c (0xff021026); s.shadeAlpha = 0.4f;
    return s;
}

// Leather on body and panel in two tones, with a matte neck. The orange 0xffd87830 is accent,
// ambient knob and lit cap; the large knob alone is pale and ringed, between two skirted ones.
LookStyle safari()
{
    auto s = start ("safari", "SAFARI", 1515);
    s.neckForm = NeckForm::yoke;
    s.pxPerUnit = 1.9f; s.guardD = 500; s.bodyW = 680; s.bodyH = 330; s.corner = 22; s.cheek = 30;
    s.body = surface (Finish::leather, 0xffcab282, 0xff8a7448, 0xff5a4a28, 0.05f);
    s.panel = surface (Finish::leather, 0xff7e4e2a, 0xff3e2210, 0xff2a1408, 0.2f);
    s.neck = surface (Finish::matte, 0xff4a4a32, 0xff22220f, 0, 0.2f);
    s.trim = c (0xffb89048); s.ink = c (0xfff0e0c0); s.accent = c (0xffd87830); s.recess = c (0xff1e140a);
    s.ornament = Ornament::stitching;
    s.guardForm = GuardForm::rings; s.rings = 5; s.spokes = 20; s.wire = c (0xff3a3a2a); s.wireW = 2.6f;
    s.hubFace = c (0xffc8a050); s.hubRim = c (0xff3a3a2a); s.hubColour = c (0xff3e2210);
    s.bladeForm = BladeForm::paddle; s.bladeCount = 4; s.blade = c (0xff6a6a3a); s.bladeEdge = c (0xff2a2a18);
    s.knobSm = knob (KnobForm::skirted, 0xff4a3020, 0xff2a1a10, 0xffb89048);
    s.knobLg = knob (KnobForm::ringed, 0xffd8c8a0, 0xff8a7448, 0xffb89048);
    s.knobAmb = knob (KnobForm::skirted, 0xffd87830, 0xff2a1a10, 0xffb89048);
    s.keyFace = c (0xffeae0c8); s.keyDown = c (0xffd0c4a4); s.keySide = c (0xff9a8a6a);
    s.capFace = c (0xff5a3a22); s.capLit = c (0xffd87830); s.capInk = c (0xfff0e0c0);
    s.faderCap = c (0xffb89048); s.shade = c (0xff1a1206); s.shadeAlpha = 0.35f;
    return s;
}

// Glossy red-brown wood with bright metal and navy. Body and panel are close in colour and both
// have gloss 0.7, so a change to one is easily noticed beside the other.
LookStyle riva()
{
    auto s = start ("riva", "RIVA", 1616);
    s.neckForm = NeckForm::tapered;
    s.pxPerUnit = 1.9f; s.guardD = 510; s.bodyW = 630; s.bodyH = 320; s.corner = 26; s.outline = Outline::tapered; s.taper = 0.9f;
    s.body = surface (Finish::wood, 0xff8e3c1e, 0xff4a1a0a, 0xff2a0a04, 0.7f);
    s.panel = surface (Finish::wood, 0xff7e3418, 0xff401608, 0xff240804, 0.7f);
    s.neck = surface (Finish::polished, 0xffe4e8ea, 0xff7a7e82, 0, 0.5f);
    s.trim = c (0xffdcdfe2); s.ink = c (0xfff4ecdc); s.accent = c (0xffe8d8b0); s.recess = c (0xff1a0a04);
    s.ornament = Ornament::pinstripes;
    s.guardForm = GuardForm::rings; s.rings = 6; s.spokes = 24; s.wire = c (0xffdcdfe2); s.wireW = 2.2f;
    s.hubFace = c (0xff1c2a48); s.hubRim = c (0xffdcdfe2); s.hubColour = c (0xfff4ecdc);
    s.bladeForm = BladeForm::scimitar; s.bladeCount = 3; s.blade = c (0xffd0d4d8); s.bladeEdge = c (0xff5a5e62);
    s.knobSm = knob (KnobForm::dome, 0xffe0e4e8, 0xff8a8e92, 0xffffffff);
    s.knobLg = knob (KnobForm::dome, 0xffe0e4e8, 0xff8a8e92, 0xffffffff);
    s.knobAmb = knob (KnobForm::dome, 0xff1c2a48, 0xff0c1424, 0xffdcdfe2);
    s.keyFace = c (0xfff8f6f0); s.keyDown = c (0xffd8d4c8); s.keySide = c (0xffa8a49a);
    s.capFace = c (0xff1c2a48); s.capLit = c (0xffe8d8b0); s.capInk = c (0xfff4ecdc);
    s.faderCap = c (0xffdcdfe2); s.shade = c (0xff10060a); s.shadeAlpha = 0.3f;
    return s;
}

// The darkest treatment: it has the highest body gloss, 0.8, and the highest shadeAlpha, 0.55. Red
// is limited to the accent, hub colour, lit cap and ambient knob, the last one shade darker at
// 0xffc01c28.
LookStyle noir()
{
    auto s = start ("noir", "NOIR", 1717);
    s.neckForm = NeckForm::rod;
    s.pxPerUnit = 1.9f; s.guardD = 510; s.bodyW = 620; s.bodyH = 330; s.corner = 34;
    s.body = surface (Finish::lacquer, 0xff222428, 0xff060608, 0xff101418, 0.8f);
    s.panel = surface (Finish::brushed, 0xff3c3f44, 0xff1e2024, 0, 0.2f);
    s.neck = surface (Finish::polished, 0xff74787e, 0xff18191c, 0, 0.6f);
    s.trim = c (0xffe0e4e8); s.ink = c (0xffd8dade); s.accent = c (0xffd01c28); s.recess = c (0xff050505); s.rimLight = 0.6f;
    s.ornament = Ornament::speedLines;
    s.guardForm = GuardForm::rings; s.rings = 6; s.spokes = 30; s.wire = c (0xffe0e4e8); s.wireW = 2.0f;
    s.hubFace = c (0xff151515); s.hubRim = c (0xffe0e4e8); s.hubColour = c (0xffd01c28);
    s.bladeForm = BladeForm::slender; s.bladeCount = 3; s.blade = c (0xff2e3034); s.bladeEdge = c (0xff8a8e92);
    s.knobSm = knob (KnobForm::ringed, 0xff18181a, 0xff0c0c0e, 0xffe0e4e8);
    s.knobLg = knob (KnobForm::ringed, 0xff18181a, 0xff0c0c0e, 0xffe0e4e8);
    s.knobAmb = knob (KnobForm::cylinder, 0xffc01c28, 0xff600c14, 0xffe0e4e8);
    s.keyFace = c (0xff2e3034); s.keyDown = c (0xff1c1d20); s.keySide = c (0xff0a0a0c);
    s.capFace = c (0xff1c1d20); s.capLit = c (0xffd01c28); s.capInk = c (0xffd8dade);
    s.faderCap = c (0xffe0e4e8); s.shade = c (0xff000000); s.shadeAlpha = 0.55f;
    return s;
}

// Body and panel share the terrazzo finish but take different detail colours, rust on the body and
// green on the panel. The panel's green is also the accent and the ambient knob; the lit cap is a
// brighter green.
LookStyle terrazzo()
{
    auto s = start ("terrazzo", "TERRAZZO", 1818);
    s.neckForm = NeckForm::fluted;
    s.pxPerUnit = 1.9f; s.guardD = 500; s.bodyW = 620; s.bodyH = 330; s.corner = 20; s.mirrored = true;
    s.body = surface (Finish::terrazzo, 0xfff0e8d8, 0xffd0c4ac, 0xffc0583a, 0.15f);
    s.panel = surface (Finish::terrazzo, 0xfff6efe2, 0xffdcd0ba, 0xff2a6a5a, 0.1f);
    s.neck = surface (Finish::polished, 0xffe8d090, 0xff8a6a28, 0, 0.4f);
    s.trim = c (0xffc8a860); s.ink = c (0xff3a2418); s.accent = c (0xff2a6a5a); s.recess = c (0xff3a1e14);
    s.guardForm = GuardForm::rings; s.rings = 5; s.spokes = 20; s.wire = c (0xffc8a860); s.wireW = 2.4f;
    s.hubFace = c (0xffc8684a); s.hubRim = c (0xffc8a860); s.hubColour = c (0xfff8efe0);
    s.bladeForm = BladeForm::petal; s.bladeCount = 4; s.blade = c (0xffd07a58); s.bladeEdge = c (0xff7a3a20);
    s.knobSm = knob (KnobForm::cylinder, 0xfff2ebdc, 0xffc8bca4, 0xffc8a860);
    s.knobLg = knob (KnobForm::cylinder, 0xfff2ebdc, 0xffc8bca4, 0xffc8a860);
    s.knobAmb = knob (KnobForm::cylinder, 0xff2a6a5a, 0xff153a30, 0xffc8a860);
    s.keyFace = c (0xfff4ede0); s.keyDown = c (0xffe0d4bc); s.keySide = c (0xffb0a48c);
    s.capFace = c (0xfff2ebdc); s.capLit = c (0xff2a8a72); s.capInk = c (0xff6a3a28);
    s.faderCap = c (0xffc8a860); s.shade = c (0xff1a0e08); s.shadeAlpha = 0.3f;
    return s;
}

// The one style that isn't passed to planLayout. guardD, bodyW and bodyH are therefore left unset,
// since urushiLayout supplies the positions and sizes directly.
LookStyle urushi()
{
    auto s = start ("urushi", "URUSHI", 1919);
    s.neckForm = NeckForm::yoke;
    // Worked out in double precision and narrowed to float at the end: 1 / 0.5156013 is about
    // 1.9395, close to the 1.9 to 2.0 that the planned looks use.
    s.pxPerUnit = (float) (1.0 / 0.5156013); s.corner = 24; s.neckW = 50;
    // The aspect is height over width: 245 wide times 437 / 245, about 1.784, gives 437 back.
    // Change keyArtW and the 245 in the ratio together.
    s.keyArtW = 245; s.keyAspect = 437.0f / 245.0f; s.panAspect = 1.0f; s.faderAspect = 0.55f;
    // guardScale, hubRatio, keyScale, keyAspect and panAspect are repeated in urushiLayout, and
    // nothing checks that they agree. Here they are floats and there doubles, so 1.06f and 1.06
    // differ slightly and must not be compared for exact equality.
    s.guardScale = 1.06f; s.hubRatio = 0.219f; s.keyScale = 1.28f;
    s.body = surface (Finish::lacquer, 0xff1e1513, 0xff050302, 0xff3a0a06, 0.75f);
    s.panel = surface (Finish::lacquer, 0xffac2a1c, 0xff5a0e08, 0xff2a0604, 0.6f);
    s.neck = surface (Finish::lacquer, 0xff2a1e1a, 0xff050302, 0, 0.6f);
    s.trim = c (0xffc8a050); s.ink = c (0xffeacb7c); s.accent = c (0xffd8b060); s.recess = c (0xff0a0504);
    s.ornament = Ornament::inlay;
    s.guardForm = GuardForm::rings; s.rings = 5; s.spokes = 24; s.wire = c (0xffc8a050); s.wireW = 2.2f;
    s.hubFace = c (0xffd8b060); s.hubRim = c (0xff1c1412); s.hubColour = c (0xff15120e);
    s.bladeForm = BladeForm::petal; s.bladeCount = 5; s.blade = c (0xff2a1a16); s.bladeEdge = c (0xffc8a050);
    s.knobSm = knob (KnobForm::cylinder, 0xff1e1614, 0xff0a0605, 0xffc8a050);
    s.knobLg = knob (KnobForm::ringed, 0xff2a1a16, 0xff120a08, 0xffc8a050);
    s.knobAmb = knob (KnobForm::ringed, 0xff8a1c12, 0xff3a0a06, 0xffc8a050);
    s.keyFace = c (0xff2a1e1a); s.keyDown = c (0xff8a1c12); s.keySide = c (0xff0a0605);
    s.capFace = c (0xff1e1614); s.capLit = c (0xffc8a050); s.capInk = c (0xffe6c878);
    s.faderCap = c (0xffc8a050); s.shade = c (0xff0a0202); s.shadeAlpha = 0.45f;
    return s;
}

// The lacquer look's layout is fixed value for value; its art is drawn to it.
Layout urushiLayout()
{
    // Nothing is computed from the style, so each field the layout needs has to be assigned here;
    // any that is skipped keeps the value a fresh Layout has.
    Layout l;
    // neckCx is half of frameW, 1225 / 2 = 612.5, and the guard below uses the same centre.
    // Widening the frame means moving both. Top to bottom spans 662, which leaves 62 below it in
    // the frame.
    l.frameW = 1225; l.frameH = 1284; l.top = 560; l.bottom = 1222; l.neckCx = 612.5; l.baseWidth = 1120;
    l.guard = { 612.5, 95.4349355216882, 1011.0199296600234 };
    // bladesD is 0.91 times the guard's 1011.02, which gives 920.03, so the blades stay inside the
    // guard. Resize the two together.
    l.guardScale = 1.06; l.bladesD = 920.0281359906213; l.hubRatio = 0.219;
    // The third number of each Disc acts as a full width, not a radius: these centres are as
    // little as 108 apart, so radii of 75 would overlap. The spacing is uneven, 112.5, 108 and
    // 117, so positions can't be worked out from the first one and a fixed step.
    l.small = { Disc { 275.5, 669.93925, 75.498 }, Disc { 388.0, 667.31425, 78.498 }, Disc { 496.0, 665.93925, 75.498 }, Disc { 613.0, 667.31425, 78.498 } };
    l.smScale = 1.06;
    l.big = { Disc { 672.5, 960.7275, 115.74 }, Disc { 827.0, 962.7275, 115.74 }, Disc { 984.0, 962.7275, 115.74 } };
    l.lgScale = 1.02;
    // The keys are evenly spaced at 94.5. Even keyW times keyScale, 43.8 x 1.28 = 56.06, stays
    // below that, so neighbouring keys keep a gap.
    l.keyX = { 215.5, 310.0, 404.5, 499.0 };
    l.keyFloor = 992.6; l.keyW = 43.8; l.keyScale = 1.28; l.keyAspect = 437.0 / 245.0;
    l.panCx = 840.6; l.panCy = 673; l.panBtn = 70; l.panAspect = 1.0;
    // The fader runs 322 across, and its end at 522 lies 41 short of the screen's left edge at
    // 563. Its line at 838 falls within the screen's height, 804 to 879, so lengthening the fader
    // would run it towards the screen.
    l.faderX0 = 200; l.faderX1 = 522; l.faderY = 838; l.faderCapH = 62.4;
    l.screenX0 = 563; l.screenY0 = 804; l.screenX1 = 1026; l.screenY1 = 879;
    // Same value as hubColour in the urushi style; recolouring the hub means changing both.
    l.hubColour = Colour (0xff15120e);
    l.smLight = l.lgLight = l.syncLight = true;
    return l;
}

// Wood on body, panel and neck, with brass details. It shares serifLabels and the sunburst guard
// with deco, but is the only look to set archBackplate and the only planned one to override
// guardScale.
LookStyle cathedral()
{
    auto s = start ("cathedral", "CATHEDRAL", 2020);
    s.neckForm = NeckForm::fluted;
    s.pxPerUnit = 1.95f; s.guardD = 480; s.bodyW = 600; s.bodyH = 340; s.corner = 40; s.outline = Outline::arched; s.guardScale = 1.06f;
    s.body = surface (Finish::wood, 0xff7e4e28, 0xff3a200e, 0xff2a1406, 0.35f);
    s.panel = surface (Finish::wood, 0xffa86e3c, 0xff5e3618, 0xff3a1e0a, 0.3f);
    s.neck = surface (Finish::wood, 0xff6a3e1e, 0xff2a1608, 0xff1a0c04, 0.3f);
    s.trim = c (0xffc8a058); s.ink = c (0xfff0dcb0); s.accent = c (0xffd8b068); s.recess = c (0xff1a0e06);
    s.ornament = Ornament::fretwork; s.serifLabels = true; s.archBackplate = true;
    s.guardForm = GuardForm::sunburst; s.rings = 4; s.spokes = 16; s.wire = c (0xffc09850); s.wireW = 2.4f;
    s.hubFace = c (0xff6a3e1e); s.hubRim = c (0xffc8a058); s.hubColour = c (0xffd8b068);
    s.bladeForm = BladeForm::petal; s.bladeCount = 5; s.blade = c (0xff8a5a30); s.bladeEdge = c (0xff3a200e);
    s.knobSm = knob (KnobForm::fluted, 0xff5a3418, 0xff3a2010, 0xffc8a058);
    s.knobLg = knob (KnobForm::fluted, 0xffeadcc0, 0xffb8a47c, 0xffc8a058);
    s.knobAmb = knob (KnobForm::dome, 0xffd0a850, 0xff7a5a20, 0xffc8a058);
    s.keyFace = c (0xffeee2c8); s.keyDown = c (0xffd8c8a4); s.keySide = c (0xffa08a64);
    s.capFace = c (0xff4a2a14); s.capLit = c (0xffd8b068); s.capInk = c (0xfff0dcb0);
    s.faderCap = c (0xffc8a058); s.shade = c (0xff140a02); s.shadeAlpha = 0.45f;
    return s;
}

// Call this only with a finished style. The layout is worked out once from the values at that
// moment, so changing the style in the returned Look afterwards leaves the layout out of step with
// it.
Look planned (const LookStyle& style) { return { style, planLayout (style) }; }
} // namespace

// Every call builds all the looks again and returns them by value, so a caller should keep the
// vector while it uses references to its elements. A new look needs its own function and an entry
// here, or it never appears.
std::vector<Look> makeLooks()
{
    // The order follows the seeds, with urushi nineteenth and cathedral last. Urushi is paired
    // with its own layout directly; wrapping it in planned would replace the fixed positions with
    // derived ones.
    return { planned (deco()), planned (copper()), planned (showa()), planned (teak()), planned (workshop()),
             planned (atomic()), planned (orbit()), planned (lunar()), planned (carbon()), planned (modernist()),
             planned (memphis()), planned (bakelite()), planned (patina()), planned (marine()), planned (safari()),
             planned (riva()), planned (noir()), planned (terrazzo()), { urushi(), urushiLayout() }, planned (cathedral()) };
}

} // namespace lookart
