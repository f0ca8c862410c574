/*
 * Writes the classic look's art into a folder, along with the two JSON texts that hold its layout.
 * The same texts are parsed here to place the wells and the neck, so the painted plate and the
 * written numbers agree. classicStyle supplies colours and forms, classicPlan turns plate
 * fractions into pixels, and writeClassic runs the painters and saves their images. Three scales
 * meet: plate pixels, face units of a 560-wide device, and column pixels; a length has to be
 * converted when it passes from one to another.
 */
#include "ClassicSet.h"
#include "BasePainter.h"
#include "ControlPainters.h"
#include "NeckPainter.h"
#include "Output.h"
#include "Relief.h"
#include "RotorPainters.h"
#include "ShadePainter.h"

namespace lookart
{
namespace
{
// Fractions of the plate (x of its width, y of its height); the editor places the classic
// controls from these.
const char* const wellsText = R"({
  "plate": [1333, 730],
  "rows": [
    [
      { "x": 0.17929, "y": 0.18425, "d": 0.07052, "ar": 1.0 },
      { "x": 0.2802, "y": 0.18356, "d": 0.07127, "ar": 1.0 },
      { "x": 0.3811, "y": 0.18356, "d": 0.07052, "ar": 1.0 },
      { "x": 0.482, "y": 0.18356, "d": 0.07127, "ar": 1.0 }
    ],
    [
      { "x": 0.56789, "y": 0.67534, "d": 0.11103, "ar": 1.0 },
      { "x": 0.70818, "y": 0.67534, "d": 0.11103, "ar": 1.0 },
      { "x": 0.84884, "y": 0.67534, "d": 0.11028, "ar": 1.0 }
    ]
  ],
  "neck": { "cutPx": 197, "pivotX": 0.4996 },
  "keyBays": { "x": [0.11606, 0.20668, 0.29773, 0.38966], "step": 0.0912 },
  "panPx": 36.0,
  "rects": {
    "buttonWell": { "y1": 0.7469041095890411 },
    "panGrid": { "x0": 0.6624156039009752, "y0": 0.07397260273972603, "x1": 0.8162040510127532, "y1": 0.27123287671232876 },
    "fader": { "x0": 0.10952738184546136, "y0": 0.4575342465753425, "x1": 0.40585146286571644, "y1": 0.4931506849315068, "yLine": 0.4903 },
    "screenDisplay": { "x0": 0.4279, "y0": 0.415, "x1": 0.914, "y1": 0.5701 },
    "screen": { "x0": 0.4418604651162791, "y0": 0.43561643835616437, "x1": 0.8897224306076519, "y1": 0.5301369863013699 }
  }
}
)";

// housing_w must equal columnW, the divisor in columnScale: a reader that scales the column by
// housing_w then gets the size its art was drawn for.
const char* const neckText = R"({
  "part": { "housing_w": 264, "housing_cy": 128, "drop": 10 },
  "stub": { "open_cy": 36 }
}
)";

// plateW and plateH repeat the plate entry in wellsText; the fractions there are multiplied by
// these, so change them together.
constexpr int plateW = 1333, plateH = 730, neckPlateH = 221;
constexpr int columnW = 264, columnH = 560;
constexpr float faceWidth = 560.0f;       // the editor draws the classic device 560 wide
constexpr float hubShare = 123.984f / 560.0f;

LookStyle classicStyle()
{
    LookStyle s;
    s.id = "classic";
    s.seed = 2501;
    // About 2.38 plate pixels per face unit, so corner 16 becomes 38 pixels.
    s.pxPerUnit = (float) plateW / faceWidth;
    s.corner = 16; s.panelInset = 4; s.neckW = 48; s.neckForm = NeckForm::tapered;
    s.body = { Finish::brushed, Colour (0xff55606c), Colour (0xff1f252d), Colour(), 0.25f };
    s.panel = { Finish::matte, Colour (0xff2c333c), Colour (0xff181c22), Colour(), 0.15f };
    s.neck = { Finish::brushed, Colour (0xff8a96a4), Colour (0xff2a3038), Colour(), 0.3f };
    s.trim = Colour (0xffaab4c0); s.ink = Colour (0xffc4ccd6); s.accent = Colour (0xffe67908); s.recess = Colour (0xff0e1114);
    s.ornament = Ornament::vents;
    s.guardForm = GuardForm::rings; s.rings = 6; s.spokes = 24; s.wire = Colour (0xffc0c8d2); s.wireW = 2.2f;
    s.hubFace = Colour (0xff1c2128); s.hubRim = Colour (0xffaab4c0);
    s.bladeForm = BladeForm::paddle; s.bladeCount = 4; s.blade = Colour (0xff8e98a4); s.bladeEdge = Colour (0xff3a424c);
    s.knobSm = { KnobForm::skirted, Colour (0xff23282f), Colour (0xff343b44), Colour (0xffaab4c0) };
    s.knobLg = { KnobForm::skirted, Colour (0xffd8dde3), Colour (0xff343b44), Colour (0xffaab4c0) };
    s.knobAmb = { KnobForm::skirted, Colour (0xffc05a06), Colour (0xff343b44), Colour (0xffaab4c0) };
    s.keyFace = Colour (0xffe4e8ec); s.keyDown = Colour (0xffc4cad2); s.keySide = Colour (0xff8a929c);
    s.capFace = Colour (0xff2a3038); s.capLit = Colour (0xffe67908); s.capInk = Colour (0xffc4ccd6);
    s.faderCap = Colour (0xffd8dde3);
    return s;
}

// A missing key reads as 0, so a misspelt name shows up as a part with no size or at the plate's
// edge, not as an error.
double num (const juce::var& o, const char* key) { return (double) o.getProperty (key, 0.0); }

// Where the editor puts each classic control, turned back into plate pixels.
PanelPlan classicPlan (const juce::var& wells, float u)
{
    PanelPlan p;
    p.width = plateW;
    p.height = plateH;
    p.pxPerUnit = u;
    // The margins, 6 pixels at the sides, 4 above and 2 below, leave a little room for the outline
    // and shadow.
    p.body = { 6.0f, 4.0f, (float) plateW - 12.0f, (float) plateH - 6.0f };
    // The array pointer is used directly, so rows must stay an array: four small knobs first, then
    // three big ones.
    const auto& rows = *wells["rows"].getArray();
    for (size_t i = 0; i < 4; ++i)
    {
        const auto& e = rows[0][(int) i];
        // x and d are fractions of the width, y of the height. The first knob lands at (239,
        // 134.5) with a diameter of 94 * 1.35, about 127 pixels.
        p.small[i] = { (float) (num (e, "x") * plateW), (float) (num (e, "y") * plateH), (float) (num (e, "d") * plateW * 1.35) };
    }
    for (size_t j = 0; j < 3; ++j)
    {
        const auto& e = rows[1][(int) j];
        p.big[j] = { (float) (num (e, "x") * plateW), (float) (num (e, "y") * plateH), (float) (num (e, "d") * plateW * 0.92) };
    }
    const auto bays = wells["keyBays"];
    for (size_t i = 0; i < 4; ++i)
        p.keyX[i] = (float) ((double) bays["x"][(int) i] * plateW);
    p.keyWidth = (float) (num (bays, "step") * plateW * 0.8);
    // 449 by 571 is the size the key art is painted at below, so a key isn't distorted in its
    // place.
    p.keyHeight = p.keyWidth * 571.0f / 449.0f;
    p.keyFloor = (float) (num (wells["rects"]["buttonWell"], "y1") * plateH) - 3.0f * u;

    const auto grid = wells["rects"]["panGrid"];
    p.panCentre = { (float) ((num (grid, "x0") + num (grid, "x1")) * 0.5 * plateW), (float) ((num (grid, "y0") + num (grid, "y1")) * 0.5 * plateH) };
    p.capWidth = (float) num (wells, "panPx") * u;
    p.capHeight = 1.13f * p.capWidth;
    p.capGap = 0.12f * p.capWidth;

    const auto fader = wells["rects"]["fader"];
    p.faderX0 = (float) (num (fader, "x0") * plateW);
    p.faderX1 = (float) (num (fader, "x1") * plateW);
    p.faderY = (float) (num (fader, "yLine") * plateH);
    // The rectangle is about 26 pixels high, so the cap is 45.5 high and, at 100 to 160, 28.4
    // wide.
    p.faderCapHeight = 1.75f * (float) ((num (fader, "y1") - num (fader, "y0")) * plateH);
    p.faderCapWidth = p.faderCapHeight * 100.0f / 160.0f;

    const auto screen = wells["rects"]["screenDisplay"];
    p.screen = juce::Rectangle<float>::leftTopRightBottom ((float) (num (screen, "x0") * plateW), (float) (num (screen, "y0") * plateH),
                                                           (float) (num (screen, "x1") * plateW), (float) (num (screen, "y1") * plateH));
    return p;
}

// The collar the neck column stands in: its back rises above the opening line, its front
// (drawn again over the column's foot) falls from it to the plate.
juce::Image paintNeckPlate (const LookStyle& s, float pivotX, float openY, float columnPx)
{
    juce::Image img (juce::Image::ARGB, plateW, neckPlateH, true);
    juce::Graphics g (img);
    const float cx = pivotX * (float) plateW, u = s.pxPerUnit;
    // A column 180.5 pixels wide gives an opening of about 235 and a foot of 415.
    const float topW = columnPx * 1.3f, footW = columnPx * 2.3f;

    juce::Path yoke;
    yoke.startNewSubPath (cx - 0.5f * topW, openY);
    // Control points straight below the top and straight above the foot make the side leave and
    // arrive vertically. With openY at 36 they sit at 96 and 151.
    yoke.cubicTo (cx - 0.5f * topW, openY + 60.0f, cx - 0.5f * footW, (float) neckPlateH - 70.0f, cx - 0.5f * footW, (float) neckPlateH);
    yoke.lineTo (cx + 0.5f * footW, (float) neckPlateH);
    yoke.cubicTo (cx + 0.5f * footW, (float) neckPlateH - 70.0f, cx + 0.5f * topW, openY + 60.0f, cx + 0.5f * topW, openY);
    yoke.closeSubPath();
    const auto lip = juce::Rectangle<float> (topW, 0.34f * topW * 0.3f).withCentre ({ cx, openY });

    juce::Path back;
    back.addEllipse (lip);
    softShadow (g, yoke, 6.0f * u, { 0.0f, 2.0f * u }, 0.6f);
    // The yoke's top edge is a straight line through the ellipse's middle, so filling the yoke
    // afterwards hides the lower half and leaves the upper half as the dark back of the opening.
    g.setColour (s.recess);
    g.fillPath (back);
    juce::ColourGradient body (s.body.light.brighter (0.2f), cx - 0.5f * footW, 0, s.body.dark, cx + 0.5f * footW, 0, false);
    body.addColour (0.35, s.body.light);
    g.setGradientFill (body);
    g.fillPath (yoke);
    bevel (g, yoke, 2.0f * u, 0.8f);
    // Angles run clockwise from the top, so this arc goes from the right through the bottom to the
    // left: the front half of the lip.
    metalStroke (g, [&] { juce::Path p; p.addCentredArc (cx, openY, 0.5f * lip.getWidth(), 0.5f * lip.getHeight(), 0.0f,
                                                            juce::MathConstants<float>::halfPi, juce::MathConstants<float>::halfPi * 3.0f, true); return p; }(),
                 1.6f * u, s.trim);
    return img;
}

juce::Image paintLogo()
{
    juce::Image img (juce::Image::ARGB, 664, 100, true);
    juce::Graphics g (img);
    auto font = labelFont (84.0f, false);
    font.setExtraKerningFactor (0.22f);
    g.setFont (font);
    g.setColour (juce::Colours::black.withAlpha (0.5f));
    // The shadow is the same text 4 pixels right and down, drawn first so the gradient text covers
    // it.
    g.drawText ("VELQUOR", juce::Rectangle<float> (4.0f, 6.0f, 660.0f, 94.0f), juce::Justification::centredLeft, false);
    juce::ColourGradient ink (juce::Colour (0xfff4f6fa), 0, 8.0f, juce::Colour (0xffa8b2c0), 0, 92.0f, false);
    g.setGradientFill (ink);
    g.drawText ("VELQUOR", juce::Rectangle<float> (0.0f, 2.0f, 660.0f, 94.0f), juce::Justification::centredLeft, false);
    return img;
}
} // namespace

void writeClassic (const juce::File& folder)
{
    const auto style = classicStyle();
    const auto wells = juce::JSON::parse (wellsText);
    const float u = style.pxPerUnit;
    const auto at = [&folder] (const char* name) { return folder.getChildFile (name); };

    writeText (wellsText, at ("wells25-7.json"));
    writeText (neckText, at ("neck26.json"));

    writePng (paintBase (style, classicPlan (wells, u)), at ("plate25-7b-base.png"));

    // The column is drawn 0.95 hub wide over its housing, so its art is scaled by that.
    const auto neck = juce::JSON::parse (neckText);
    // 117.8 face units over 264 pixels gives about 0.446.
    const float columnScale = 0.95f * hubShare * faceWidth / (float) columnW;   // face units per column pixel
    // Broad enough to read between the blades, where the hub leaves it in view.
    const float stemW = 170.0f;
    // stemW is in column pixels; columnScale takes it to face units (about 75.8) and u to plate
    // pixels (180.5), so the collar fits the stem although the two images differ in resolution.
    writePng (paintNeckPlate (style, (float) (double) wells["neck"]["pivotX"], (float) (double) neck["stub"]["open_cy"], stemW * columnScale * u),
              at ("plate25-7-neck.png"));
    {
        juce::Image column (juce::Image::ARGB, columnW, columnH, true);
        juce::Graphics g (column);
        const float housingCy = (float) (double) neck["part"]["housing_cy"];
        // The stem is centred with 47 pixels on either side. 126 is half the canvas width less a
        // 6-pixel margin, and 1 / columnScale, about 2.24, is column pixels per face unit, the
        // counterpart of u on the plate.
        paintColumn (g, style, { 0.5f * ((float) columnW - stemW), 0.0f, stemW, (float) columnH }, housingCy, 0.5f * (float) columnW - 6.0f, 1.0f / columnScale);
        writePng (column, at ("neck26-01c.png"));
    }

    writePng (paintBlades (style, 960), at ("blades-c.png"));
    writePng (paintGuard (style, 1120, hubShare), at ("cage-c.png"));
    writePng (paintShade (juce::Colours::black, 0.4f), at ("shadow.png"));
    writePng (paintKnob (style.knobSm, 180), at ("kcand-03.png"));
    writePng (paintKnob (style.knobLg, 220), at ("knobc-01.png"));
    writePng (paintKnob (style.knobAmb, 220), at ("knobc-02.png"));
    // This knob isn't part of the style, so its form and colours are set here.
    writePng (paintKnob ({ KnobForm::cylinder, Colour (0xff2a3039), Colour (0xff161a20), Colour (0xff6a7480) }, 128), at ("knob2-03.png"));
    writePng (paintKey (style, 449, 571, false), at ("keys2-01.png"));
    writePng (paintKey (style, 449, 571, true), at ("keys2-02.png"));
    writePng (paintFaderCap (style, 100, 160), at ("fader-02.png"));
    writePng (paintLogo(), at ("velquor_logo.png"));

    // Unlit and lit names are paired by position and their numbers differ at the fourth, so they
    // are listed, not built from i.
    const char* unlit[] = { "panu-01.png", "panu-02.png", "panu-03.png", "panu-05.png" };
    const char* lit[] = { "panl-01.png", "panl-02.png", "panl-03.png", "panl-04.png" };
    for (int i = 0; i < 4; ++i)
    {
        writePng (paintPanCap (style, 120, 136, i, false), at (unlit[i]));
        writePng (paintPanCap (style, 120, 136, i, true), at (lit[i]));
    }
}

} // namespace lookart
