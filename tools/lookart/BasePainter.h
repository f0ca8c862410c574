#pragma once

#include "PanelPlan.h"

namespace lookart
{
// The device base: the body in its material, the control plate, and the wells, slot,
// bays and window that sit under the controls the plan places.
juce::Image paintBase (const LookStyle&, const PanelPlan&);

// The plate's outline on a plan's body; controls must lie inside it.
juce::Path plateOutline (const LookStyle&, const PanelPlan&);

} // namespace lookart
