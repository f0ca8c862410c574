#pragma once

#include <juce_core/juce_core.h>

namespace pellux
{
/** Each editor's share of the shared look store: the last holder to go frees the store. The editor
    declares it before anything that points into the store. */
class LookStoreHolder
{
public:
    LookStoreHolder();
    ~LookStoreHolder();

    JUCE_DECLARE_NON_COPYABLE (LookStoreHolder)
};
} // namespace pellux
