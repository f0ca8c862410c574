/*
 * Produces the files of a look and the list that names them. writeLook derives the art sizes and
 * the panel plan, warns about controls that leave the plate, then paints and saves each picture
 * and finally the layout text. lookListJson touches no files: it builds the resource names from
 * the look's id and the table of endings. The two halves meet only in those endings, so they must
 * be kept the same in both places.
 */
#include <iostream>
#include "LookSet.h"
#include "JsonText.h"
#include "BasePainter.h"
#include "ControlPainters.h"
#include "NeckPainter.h"
#include "Output.h"
#include "RotorPainters.h"
#include "ShadePainter.h"

namespace lookart
{
namespace
{
// Ties a key in the list to a file of the look.
struct Part
{
    const char* key;     // the look list's key
    const char* ending;  // the file name's ending after the id
};

// A new file needs an entry here as well as a write in writeLook. The order of the entries is the
// order of the keys in the list.
constexpr Part parts[] = {
    { "base", "-base.png" }, { "neck", "-neck.png" }, { "guard", "-guard.png" }, { "blades", "-blades.png" },
    { "shadow", "-shadow.png" }, { "knobSm", "-knob-sm.png" }, { "knobLg", "-knob-lg.png" }, { "knobAmb", "-knob-orange.png" },
    { "fader", "-fader.png" }, { "keyUp", "-key-up.png" }, { "keyDn", "-key-dn.png" },
    { "panU0", "-pan-u-0.png" }, { "panU1", "-pan-u-1.png" }, { "panU2", "-pan-u-2.png" }, { "panU3", "-pan-u-3.png" },
    { "panL0", "-pan-l-0.png" }, { "panL1", "-pan-l-1.png" }, { "panL2", "-pan-l-2.png" }, { "panL3", "-pan-l-3.png" },
    { "layout", "-layout.json" }
};

// The resource table names a file by it with the last dot made "_" and all else but
// letters, digits and "_" dropped.
juce::String identifierOf (const juce::String& fileName)
{
    // Only the last dot turns into "_"; earlier ones are dropped with the hyphens. So
    // "my.look-knob-sm.png" becomes "mylookknobsm_png".
    const int dot = fileName.lastIndexOfChar ('.');
    const auto name = dot < 0 ? fileName : fileName.substring (0, dot) + "_" + fileName.substring (dot + 1);
    return name.retainCharacters ("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_");
}

// Warns when the plan puts a control where the base has no plate to hold it.
void checkInside (const Look& look, const PanelPlan& plan)
{
    // Both the outline and the controls come from the same plan, so they share the base picture's
    // pixels.
    const auto plate = plateOutline (look.style, plan);
    const auto inside = [&plate] (juce::Rectangle<float> r)
    {
        // A rectangle counts as inside when its four corners do.
        return plate.contains (r.getTopLeft()) && plate.contains (r.getTopRight()) && plate.contains (r.getBottomLeft()) && plate.contains (r.getBottomRight());
    };
    // Round controls are tested by the square around them, which is stricter than the circle
    // itself near a rounded corner.
    const auto square = [] (const Spot& d) { return juce::Rectangle<float> (d.d, d.d).withCentre ({ d.x, d.y }); };
    juce::StringArray outside;
    for (const auto& d : plan.small) if (! inside (square (d))) outside.add ("small knob");
    for (const auto& d : plan.big) if (! inside (square (d))) outside.add ("big knob");
    // One box from the left edge of the first key to the right edge of the last; this relies on
    // keyX rising from left to right.
    const auto keys = juce::Rectangle<float>::leftTopRightBottom (plan.keyX[0] - 0.5f * plan.keyWidth, plan.keyFloor - plan.keyHeight, plan.keyX[3] + 0.5f * plan.keyWidth, plan.keyFloor);
    if (! inside (keys)) outside.add ("keys");
    // The four caps are tested as one block of two by two, with the gap between them.
    const auto caps = juce::Rectangle<float> (2 * plan.capWidth + plan.capGap, 2 * plan.capHeight + plan.capGap).withCentre (plan.panCentre);
    if (! inside (caps)) outside.add ("pan caps");
    if (! inside (plan.screen)) outside.add ("screen");
    // The track is widened by half a cap at each end to cover the cap's whole travel.
    const auto fader = juce::Rectangle<float>::leftTopRightBottom (plan.faderX0 - 0.5f * plan.faderCapWidth, plan.faderY - 0.5f * plan.faderCapHeight, plan.faderX1 + 0.5f * plan.faderCapWidth, plan.faderY + 0.5f * plan.faderCapHeight);
    if (! inside (fader)) outside.add ("fader");
    // This only reports, and the look is still written. A name appears once for each knob that
    // fails.
    if (! outside.isEmpty())
        std::cerr << look.style.id << ": outside the plate: " << outside.joinIntoString (", ") << std::endl;
}
} // namespace

// The layout is taken from the look as it stands and is not planned again here.
void writeLook (const Look& look, const juce::File& folder)
{
    const auto& s = look.style;
    const auto& l = look.layout;
    const auto art = artSizesFor (s);
    const auto plan = panelPlanFor (l, art, s.pxPerUnit);
    checkInside (look, plan);

    const auto file = [&] (const char* ending) { return folder.getChildFile (s.id + ending); };
    writePng (paintBase (s, plan), file ("-base.png"));
    writePng (paintNeck (s, l), file ("-neck.png"));
    // The guard is painted at 70% of its drawn diameter and never above 760 pixels: 800 gives 560,
    // and the limit takes over from about 1086. The hub ratio comes from the layout, so the
    // painted hub matches the written one.
    writePng (paintGuard (s, juce::jmin (760, juce::roundToInt (0.7 * l.guard.d * l.guardScale)), (float) l.hubRatio), file ("-guard.png"));
    // The same idea with its own numbers: the limit of 720 is reached at a diameter of 1000.
    writePng (paintBlades (s, juce::jmin (720, juce::roundToInt (0.72 * l.bladesD))), file ("-blades.png"));
    writePng (paintShade (s.shade, s.shadeAlpha), file ("-shadow.png"));
    writePng (paintKnob (s.knobSm, art.knobSm), file ("-knob-sm.png"));
    writePng (paintKnob (s.knobLg, art.knobLg), file ("-knob-lg.png"));
    // This knob shares the pixel size of the large one.
    writePng (paintKnob (s.knobAmb, art.knobLg), file ("-knob-orange.png"));
    writePng (paintFaderCap (s, art.faderW, art.faderH), file ("-fader.png"));
    writePng (paintKey (s, art.keyW, art.keyUpH, false), file ("-key-up.png"));
    writePng (paintKey (s, art.keyW, art.keyDnH, true), file ("-key-dn.png"));
    // The index in the file name is the one that picks the cap's symbol; "u" files are unlit and
    // "l" files are lit.
    for (int i = 0; i < 4; ++i)
    {
        writePng (paintPanCap (s, art.capW, art.capH, i, false), folder.getChildFile (s.id + "-pan-u-" + juce::String (i) + ".png"));
        writePng (paintPanCap (s, art.capW, art.capH, i, true), folder.getChildFile (s.id + "-pan-l-" + juce::String (i) + ".png"));
    }
    writeText (layoutToJson (l), file ("-layout.json"));
}

juce::String lookListJson (const std::vector<Look>& looks)
{
    juce::Array<juce::var> list;
    for (const auto& look : looks)
    {
        // Each new object is handed to a var below, which takes a counted reference and frees it
        // with the list.
        auto* res = new juce::DynamicObject();
        for (const auto& part : parts)
            res->setProperty (part.key, identifierOf (look.style.id + part.ending));
        auto* entry = new juce::DynamicObject();
        entry->setProperty ("id", look.style.id);
        entry->setProperty ("label", look.style.label);
        entry->setProperty ("res", juce::var (res));
        list.add (juce::var (entry));
    }
    return toJsonText (juce::var (list));
}

} // namespace lookart
