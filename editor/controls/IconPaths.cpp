#include "editor/controls/IconPaths.h"

namespace pellux
{
namespace
{
    float degrees (float d)
    {
        return juce::degreesToRadians (d);
    }

    juce::Path power()
    {
        juce::Path p;
        p.startNewSubPath (12.0f, 4.0f);
        p.lineTo (12.0f, 12.0f);
        // 270 degrees through 12 o'clock, the opening facing down.
        p.addCentredArc (12.0f, 13.0f, 6.5f, 6.5f, 0.0f, degrees (225.0f), degrees (495.0f), true);
        return p;
    }

    juce::Path save()
    {
        juce::Path p;
        p.addRectangle (5.0f, 4.0f, 14.0f, 16.0f);
        p.addRectangle (8.0f, 4.0f, 7.0f, 5.0f);
        p.addRectangle (8.0f, 14.0f, 8.0f, 6.0f);
        return p;
    }

    // An arrow head at tipX pointing along direction (-1 left, +1 right), then a stem back across to
    // the hook, which turns down on the far side and ends pointing back.
    juce::Path turnArrow (float direction)
    {
        const auto x = [direction] (float fromLeft) { return direction < 0.0f ? fromLeft : 24.0f - fromLeft; };

        juce::Path p;
        p.startNewSubPath (x (9.0f), 7.0f);
        p.lineTo (x (5.0f), 11.0f);
        p.lineTo (x (9.0f), 15.0f);

        p.startNewSubPath (x (5.0f), 11.0f);
        p.lineTo (x (14.0f), 11.0f);
        p.addCentredArc (x (14.0f), 16.0f, 5.0f, 5.0f, 0.0f, 0.0f, -direction * degrees (180.0f), false);
        p.lineTo (x (11.0f), 21.0f);
        return p;
    }
} // namespace

juce::Path iconPath (int icon)
{
    switch (icon)
    {
        case 0: return power();
        case 1: return save();
        case 2: return turnArrow (-1.0f);
        case 3: return turnArrow (1.0f);
        default: return {};
    }
}
} // namespace pellux
