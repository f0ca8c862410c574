/*
 * Counts the live holders and, at zero, frees the shared store and clears its pointer, so that
 * getShared can build a new one.
 */
#include "editor/looks/LookStoreHolder.h"

#include "editor/looks/LookStore.h"

namespace pellux
{
LookStoreHolder::LookStoreHolder()
{
    ++lookStoreUseCount;
}

LookStoreHolder::~LookStoreHolder()
{
    if (--lookStoreUseCount == 0)
    {
        delete sharedLookStore;
        sharedLookStore = nullptr;
    }
}
} // namespace pellux
