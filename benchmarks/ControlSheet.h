/*
 * Builds one component that holds the editor's knobs, buttons, mode keys, pan caps and fader, so
 * that a single paint call draws them together. The constructor does all the work: it loads the
 * record of one look, then creates, shows, places and dresses the controls with images from that
 * record. The sheet owns the controls, while the images belong to the shared look store, so a
 * LookStoreHolder has to stay alive around the sheet.
 */
#pragma once

#include "editor/Palette.h"
#include "editor/controls/Fader.h"
#include "editor/controls/HeaderKnob.h"
#include "editor/controls/IconButton.h"
#include "editor/controls/ModeKeys.h"
#include "editor/controls/PanCaps.h"
#include "editor/controls/PanelKnob.h"
#include "editor/looks/LookStore.h"

#include <memory>
#include <vector>

namespace pellux::bench
{
/** Every kind of control on an 860 x 981 face, placed where the classic layout puts them, with the
    art of one look: what one frame of the editor asks of the controls. */
class ControlSheet : public juce::Component
{
public:
    ControlSheet (PelluxAudioProcessor& processor, int look)
        : modeKeys (processor), panCaps (processor), fader (processor)
    {
        // Held by reference because the controls are handed addresses of images inside this
        // record; addresses into a local copy would end with the constructor.
        auto& record = LookStore::getShared().loadLook (look);
        // The positions below are in this unscaled space; a caller that wants another editor scale
        // puts the transform on its Graphics.
        setSize (860, 981);

        struct PanelPlace
        {
            const char* id;
            const char* caption;
            int steps;
            const juce::Image* art;
            juce::Colour pointer;
            juce::Rectangle<int> bounds;
        };
        const PanelPlace panelPlaces[] = {
            { "sat", "SAT", 0, &record.knobSm, Palette::pointerLight, { 224, 686, 53, 53 } },
            { "smooth", "SMOOTH", 0, &record.knobSm, Palette::pointerLight, { 280, 686, 54, 54 } },
            { "swing", "SWING", 0, &record.knobSm, Palette::pointerLight, { 337, 686, 53, 53 } },
            { "pandepth", "PAN DEPTH", 0, &record.knobSm, Palette::pointerLight, { 393, 686, 54, 54 } },
            { "rate", "RATE", 0, &record.knobLg, Palette::pointerDark, { 439, 835, 57, 57 } },
            { "wave", "WAVE", 0, &record.knobLg, Palette::pointerDark, { 518, 835, 57, 57 } },
            { "syncstep", "SYNC", 13, &record.knobAmb, Palette::pointerLight, { 597, 835, 57, 57 } },
        };
        for (const auto& p : panelPlaces)
        {
            // emplace_back returns the new unique_ptr. The knob itself lives on the heap, so its
            // address, which the sheet keeps as a child, survives the vector growing.
            auto& knob = *panelKnobs.emplace_back (
                std::make_unique<PanelKnob> (processor, p.id, p.caption, p.steps, p.art, p.pointer));
            addAndMakeVisible (knob);
            knob.setBounds (p.bounds);
        }
        // One knob shows the greyed art, as the enablement update leaves some in most modes.
        panelKnobs[1]->setDisabled (true);

        const char* headerIds[] = { "width", "mix", "output" };
        const char* headerCaptions[] = { "WIDTH", "DRY/WET", "OUTPUT" };
        for (int i = 0; i < 3; ++i)
        {
            auto& knob = *headerKnobs.emplace_back (std::make_unique<HeaderKnob> (processor, headerIds[i], headerCaptions[i]));
            addAndMakeVisible (knob);
            // The knobs start at x = 648, 716 and 784, which leaves gaps of 10, and the last ends
            // at 842, inside the 860 width.
            knob.setBounds (648 + 68 * i, 2, 58, 74);
            // With look 0 the header knobs stay as constructed and get no art from the record.
            if (look != 0)
                knob.setArt (&record.knobSm, Palette::pointerLight);
        }

        for (int i = 0; i < 4; ++i)
        {
            auto& button = *iconButtons.emplace_back (std::make_unique<IconButton> (i));
            addAndMakeVisible (button);
            // Button 0 stands alone at the left; the others start at 484, 528 and 572.
            button.setBounds (i == 0 ? 14 : 440 + 44 * i, 21, 36, 36);
        }
        // Indices follow the creation order above. One lit and one inactive button bring those
        // states into the frame.
        iconButtons[0]->setLit (true);
        iconButtons[3]->setActive (false);

        addAndMakeVisible (modeKeys);
        modeKeys.setArt (&record.keyUp, &record.keyDn);
        modeKeys.place ({ 214.994f, 265.741f, 316.729f, 368.210f }, 40.8576f, 882.3815f);

        addAndMakeVisible (panCaps);
        panCaps.setArt ({ &record.panU[0], &record.panU[1], &record.panU[2], &record.panU[3] },
                        { &record.panL[0], &record.panL[1], &record.panL[2], &record.panL[3] });
        panCaps.setCapGeometry (36.0f, 4.32f, 40.68f);
        panCaps.setBounds (522, 662, 84, 94);

        addAndMakeVisible (fader);
        fader.setArt (&record.fader);
        fader.place ({ 211.335f, 796.638f, 165.941f, 10.9227f }, 806.687f, 19.115f);
    }

private:
    // As members, the controls are destroyed before the Component base, and each takes itself off
    // the sheet as it goes.
    std::vector<std::unique_ptr<PanelKnob>> panelKnobs;
    std::vector<std::unique_ptr<HeaderKnob>> headerKnobs;
    std::vector<std::unique_ptr<IconButton>> iconButtons;
    ModeKeys modeKeys;
    PanCaps panCaps;
    Fader fader;
};
} // namespace pellux::bench
