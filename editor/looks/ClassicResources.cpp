/*
 * Pairs each generated data pointer with its size and gathers the pairs into one ClassicResources,
 * without decoding or parsing anything. Naming the generated symbols directly, instead of looking
 * them up by string, makes a missing one fail the build.
 */
#include "editor/looks/ClassicResources.h"

#include "PelluxResources.h"

namespace
{
using namespace PelluxResources;

// Wraps the pointer without copying, so the result doesn't own the data.
pellux::ResourceBytes bytes (const char* data, int size)
{
    return { data, size };
}

pellux::ClassicResources gather()
{
    pellux::ClassicResources files;
    files.plateBase = bytes (plate257bbase_png, plate257bbase_pngSize);
    files.plateNeck = bytes (plate257neck_png, plate257neck_pngSize);
    files.neckPart = bytes (neck2601c_png, neck2601c_pngSize);
    files.blades = bytes (bladesc_png, bladesc_pngSize);
    files.guard = bytes (cagec_png, cagec_pngSize);
    files.shadow = bytes (shadow_png, shadow_pngSize);
    files.knobSm = bytes (kcand03_png, kcand03_pngSize);
    files.knobLg = bytes (knobc01_png, knobc01_pngSize);
    files.knobAmb = bytes (knobc02_png, knobc02_pngSize);
    files.headerKnob = bytes (knob203_png, knob203_pngSize);
    files.keyUp = bytes (keys201_png, keys201_pngSize);
    files.keyDn = bytes (keys202_png, keys202_pngSize);
    files.fader = bytes (fader02_png, fader02_pngSize);
    files.makerLogo = bytes (velquor_logo_png, velquor_logo_pngSize);
    // The array position is the index that counts, not the number in the symbol: panU[3] holds
    // panu05.
    files.panU = { bytes (panu01_png, panu01_pngSize), bytes (panu02_png, panu02_pngSize),
                   bytes (panu03_png, panu03_pngSize), bytes (panu05_png, panu05_pngSize) };
    files.panL = { bytes (panl01_png, panl01_pngSize), bytes (panl02_png, panl02_pngSize),
                   bytes (panl03_png, panl03_pngSize), bytes (panl04_png, panl04_pngSize) };
    files.plateLayout = bytes (wells257_json, wells257_jsonSize);
    files.neckLayout = bytes (neck26_json, neck26_jsonSize);
    files.roomList = bytes (rooms_json, rooms_jsonSize);
    return files;
}
} // namespace

namespace pellux
{
ClassicResources classicResources()
{
    // Builds a fresh struct on each call; copying it copies pointers and sizes, not file contents.
    return gather();
}
} // namespace pellux
