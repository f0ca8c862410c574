/*
 * Draws one look's device as a composite of its images, placed by a FaceGeometry computed for that
 * look. drawDevicePreview picks the geometry and the matching record, measures the area the parts
 * cover, and sets one transform that fits it into the target, so later drawing stays in the
 * geometry's own coordinates. Parts go on from back to front, ending with drawControls. An image
 * that isn't valid is skipped and leaves a gap in the picture.
 */
#include "DevicePreview.h"

#include "editor/face/FaceGeometry.h"
#include "editor/looks/VarAccess.h"

namespace pellux::contactsheet
{
namespace
{
void drawStretched (juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> target)
{
    if (image.isValid())
        g.drawImage (image, target, juce::RectanglePlacement::stretchToFit);
}

// Art drawn at a given width, as tall as its own aspect makes it, standing on bottom.
juce::Rectangle<float> standing (const juce::Image& art, float centreX, float bottom, float width)
{
    // Art of 449 by 571 pixels at width 100 stands about 127 tall. An invalid image gets a square,
    // which drawStretched then leaves blank.
    const auto height = art.isValid() ? width * (float) art.getHeight() / (float) juce::jmax (1, art.getWidth()) : width;
    return { centreX - width / 2, bottom - height, width, height };
}

void drawControls (juce::Graphics& g, const LookRecord& look, const FaceGeometry& d)
{
    for (size_t i = 0; i < d.smallKnobs.size(); ++i)
        drawStretched (g, look.knobSm, FaceGeometry::knobBounds (d.smallKnobs[i]).toFloat());
    for (size_t j = 0; j < d.bigKnobs.size(); ++j)
        drawStretched (g, j < 2 ? look.knobLg : look.knobAmb, FaceGeometry::knobBounds (d.bigKnobs[j]).toFloat());

    for (size_t i = 0; i < d.keyCentres.size(); ++i)
    {
        // The first key is shown pressed, and below the first pan cap is lit, so one picture shows
        // both states.
        const auto& art = i == 0 ? look.keyDn : look.keyUp;
        drawStretched (g, art, standing (art, d.keyCentres[i], d.keyFloor, d.keyWidth));
    }

    for (int i = 0; i < 4; ++i)
    {
        const auto& art = i == 0 ? look.panL[0] : look.panU[(size_t) i];
        // Column i % 2 and row i / 2 become steps of -0.5 or +0.5 from the pan centre; cap 3
        // starts half a gap to the right of it and half a gap below.
        const auto left = d.panCentre.x + ((float) (i % 2) - 0.5f) * (d.capGap() + d.capWidth) - d.capWidth / 2;
        const auto top = d.panCentre.y + ((float) (i / 2) - 0.5f) * (d.capHeight + d.capGap()) - d.capHeight / 2;
        drawStretched (g, art, standing (art, left + d.capWidth / 2, top + d.capHeight, d.capWidth));
    }

    const auto& cap = look.fader;
    const auto capWidth = cap.isValid() ? d.faderCapHeight * (float) cap.getWidth() / (float) juce::jmax (1, cap.getHeight()) : 0;
    drawStretched (g, cap, juce::Rectangle<float> (capWidth, d.faderCapHeight).withCentre ({ d.faderTrack.getCentreX(), d.faderCapCentreY }));

    g.setColour (juce::Colour (0xff9fd36b).withAlpha (0.35f));
    g.fillRect (d.screen);
    g.setColour (juce::Colour (0xff9fd36b));
    g.drawRect (d.screen, 2.0f);
}
} // namespace

void drawDevicePreview (juce::Graphics& g, LookStore& store, int lookIndex, juce::Rectangle<float> area)
{
    const auto& chosen = store.loadLook (lookIndex);
    const auto d = lookIndex == 0 ? placeFromPlate (store.plateLayout) : placeLook (chosen.layout, store.plateLayout);
    // The record follows the geometry, not the index: a classic placement is drawn with the
    // classic art whichever look was asked for.
    const auto& look = d.classic ? store.classicRecord : chosen;

    const juce::Rectangle<float> device (d.originX, d.originY, d.deviceWidth, d.deviceHeight);
    const auto neck = d.classic ? juce::Rectangle<float> (d.originX, d.neckTop, d.deviceWidth, (float) store.plateNeck.getHeight() * d.deviceScale)
                                : device;
    const auto guardHeight = d.classic || ! look.guard.isValid()
                                 ? d.guardSize
                                 : d.guardSize * (float) look.guard.getHeight() / (float) juce::jmax (1, look.guard.getWidth());
    const auto guard = juce::Rectangle<float> (d.guardSize, guardHeight).withCentre ({ d.guardCx, d.guardCy });
    // The guard and neck can reach beyond the device, so their union is what has to fit into area.
    const auto extent = device.getUnion (neck).getUnion (guard);

    if (extent.isEmpty())
        return;

    const juce::Graphics::ScopedSaveState saved (g);
    g.addTransform (juce::RectanglePlacement (juce::RectanglePlacement::centred).getTransformToFit (extent, area));
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);

    drawStretched (g, look.neck, neck);
    if (d.classic)
    {
        const auto& column = store.neckPart;
        const auto& part = store.neckLayout["part"];
        const auto housing = numberOr (part, "housing_w", 0);
        // Scales the column so its housing spans 0.95 of the hub: 264 pixels against a hub of 124
        // gives about 0.446. Without a housing width the column shrinks to nothing.
        const auto k = housing > 0 ? (float) (0.95 * d.hubSize / housing) : 0.0f;
        // Puts image row housing_cy at the guard's centre, then lowers it by drop, which is in
        // face units and so isn't multiplied by k.
        const auto top = d.guardCy - (float) numberOr (part, "housing_cy", 0) * k + (float) numberOr (part, "drop", 0);
        drawStretched (g, column, { d.guardCx - (float) column.getWidth() * k / 2, top, (float) column.getWidth() * k, (float) column.getHeight() * k });
    }

    drawStretched (g, look.blades, d.bladeBounds().toFloat());
    drawStretched (g, look.base, device);
    drawStretched (g, look.guard, guard);
    drawControls (g, look, d);
}
} // namespace pellux::contactsheet
