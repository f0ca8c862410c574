#pragma once

#include "Layout.h"
#include <vector>

namespace lookart
{
// A look as the generator makes it: its style and the layout placed from it.
struct Look
{
    LookStyle style;
    Layout layout;
};

// The twenty looks, in the order the look chooser lists them.
std::vector<Look> makeLooks();

} // namespace lookart
