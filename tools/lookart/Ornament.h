#pragma once

#include "PanelPlan.h"

namespace lookart
{
// A look's decoration: on the plinth band, along the plate's border or over the body.
void paintOrnament (juce::Graphics&, const LookStyle&, const PanelPlan&, const juce::Path& body,
                    const juce::Path& plate, juce::Rectangle<float> plinth);

} // namespace lookart
