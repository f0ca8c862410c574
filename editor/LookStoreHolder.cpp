/*
 * Counts the living holders of the one shared look store; the last to go deletes it and clears the
 * pointer.
 */
#include "editor/LookStoreHolder.h"

#include "editor/LookStore.h"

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
