/*
 * Strokes a bin icon from one shared path, which is built on the first call and then mapped onto
 * whatever box the caller gives.
 */
#include "editor/presets/TrashIcon.h"

namespace pellux
{
namespace
{
    // Drawn on a 24-unit square; built once.
    const juce::Path& trashOutline()
    {
        // Each startNewSubPath lifts the pen, so lid, handle, can and ribs stay separate open
        // strokes.
        static const juce::Path outline = [] {
            juce::Path p;
            p.startNewSubPath (3.5f, 6.0f);
            p.lineTo (20.5f, 6.0f);
            p.startNewSubPath (9.0f, 6.0f);
            p.lineTo (9.0f, 3.2f);
            p.lineTo (15.0f, 3.2f);
            p.lineTo (15.0f, 6.0f);
            p.startNewSubPath (5.8f, 6.0f);
            p.lineTo (6.8f, 20.4f);
            p.lineTo (17.2f, 20.4f);
            p.lineTo (18.2f, 6.0f);
            p.startNewSubPath (10.0f, 10.2f);
            p.lineTo (10.0f, 16.4f);
            p.startNewSubPath (14.0f, 10.2f);
            p.lineTo (14.0f, 16.4f);
            return p;
        }();
        return outline;
    }
} // namespace

void drawTrashIcon (juce::Graphics& g, juce::Rectangle<float> box)
{
    // Scaling comes before the move, so the offset itself is not scaled. A box that is not square
    // stretches the icon. The transform acts on the path's points, so the line stays 1.5 thick at
    // any size.
    const auto transform = juce::AffineTransform::scale (box.getWidth() / 24.0f, box.getHeight() / 24.0f)
                               .translated (box.getX(), box.getY());
    g.strokePath (trashOutline(), juce::PathStrokeType (1.5f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded),
                  transform);
}
} // namespace pellux
