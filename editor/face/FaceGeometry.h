#pragma once

#include "editor/Palette.h"

#include <juce_graphics/juce_graphics.h>

#include <array>

namespace pellux
{
/** Where a panel knob sits, in face units. */
struct KnobPlace
{
    juce::Point<float> centre;
    float diameter = 0.0f;
};

/** The device laid out for one look, in the face's 860 x 981 units: what the face paint reads and
    what every control is placed from. Computed once per change of look, never per frame. */
struct FaceGeometry
{
    /** True when the device is drawn and placed as the classic look (the classic look itself, or a
        look whose layout cannot place anything). */
    bool classic = true;

    float deviceScale = 1.0f;
    float plateHeight = 0.0f;
    float originX = 0.0f, originY = 0.0f;
    float neckTop = 0.0f;
    float guardCx = 0.0f, guardCy = 0.0f;
    float bladeSize = 0.0f;
    float hubSize = 0.0f;
    float deviceWidth = 560.0f, deviceHeight = 0.0f;
    float guardSize = 560.0f;
    float baseRectLeft = 0.0f, baseRectWidth = 0.0f, baseRectBottom = 0.0f;
    bool hasBaseRect = false;
    juce::Colour hubColour = Palette::accentOrange;

    /** SAT, SMOOTH, SWING, PAN DEPTH. */
    std::array<KnobPlace, 4> smallKnobs {};
    /** RATE, WAVE, SYNC. */
    std::array<KnobPlace, 3> bigKnobs {};

    std::array<float, 4> keyCentres {};
    float keyWidth = 0.0f, keyFloor = 0.0f;

    juce::Point<float> panCentre;
    float capWidth = 0.0f, capHeight = 0.0f;

    juce::Rectangle<float> faderTrack;
    float faderCapCentreY = 0.0f, faderCapHeight = 0.0f;

    juce::Rectangle<float> screen;

    juce::Colour smallPointer = Palette::pointerLight;
    juce::Colour largePointer = Palette::pointerDark;
    juce::Colour syncPointer = Palette::pointerLight;
    bool noBezel = false;

    float capGap() const noexcept { return 0.12f * capWidth; }

    /** The children's bounds that follow from the layout: a square of bladeSize on the guard
        centre, each knob a square of its diameter on its centre, the 2 x 2 caps with 4 to spare on
        every side, the screen rectangle rounded. */
    juce::Rectangle<int> bladeBounds() const;
    static juce::Rectangle<int> knobBounds (const KnobPlace& knob);
    juce::Rectangle<int> panCapsBounds() const;
    juce::Rectangle<int> screenBounds() const;
};

/** The classic placement from the plate text: x fractions of 560 units, y fractions of the plate's
    drawn height, the device 150 from the left and 18 above the bottom edge. */
FaceGeometry placeFromPlate (const juce::var& plateLayout);

/** A look-list look placed from its layout, whose lengths are pixels of its art: the guard's top at
    y 130, the bottom line at 971.5, the centre line at x 430. */
FaceGeometry placeFromLayout (const juce::var& layout);

/** True when the layout is an object whose guard and bottom line give a finite, positive scale. */
bool canPlaceFromLayout (const juce::var& layout);

/** The look's placement: from its layout when it can place the device, else the classic one. */
FaceGeometry placeLook (const juce::var& layout, const juce::var& plateLayout);

/** Bounds of width x height around (cx, cy), every value rounded with halves to the even neighbour. */
juce::Rectangle<int> centredBounds (float cx, float cy, float width, float height);

/** A float rectangle rounded the same way, field by field. */
juce::Rectangle<int> roundedBounds (juce::Rectangle<float> area);
} // namespace pellux
