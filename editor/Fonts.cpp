/*
 * Builds the fonts from JUCE's placeholder family names, which it resolves to a real typeface of
 * the platform when needed.
 */
#include "editor/Fonts.h"

namespace pellux
{
juce::Font sansFont (float height, int styleFlags, float extraKerning)
{
    juce::Font font (juce::Font::getDefaultSansSerifFontName(), height, styleFlags);
    font.setExtraKerningFactor (extraKerning);
    return font;
}

juce::Font monoFont (float height, int styleFlags)
{
    return { juce::Font::getDefaultMonospacedFontName(), height, styleFlags };
}
} // namespace pellux
