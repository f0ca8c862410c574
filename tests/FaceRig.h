#pragma once

#include "PresetFolderFixture.h"

#include "editor/face/Face.h"
#include "editor/looks/LookStoreHolder.h"

#include <memory>

namespace pellux::test
{
/** A processor and the face an editor would build on it, holding the shared look store as the editor
    does. The face is made on request, so a test can set the state it opens with first. */
struct FaceRig : PresetFolderFixture
{
    Face& openFace()
    {
        openedFace = std::make_unique<Face> (processor);
        return *openedFace;
    }

    void TearDown() override { openedFace.reset(); }

    /** Runs frames of dt seconds. */
    void runFrames (int count, double dt = 1.0 / 60.0)
    {
        for (int i = 0; i < count; ++i)
            openedFace->tick (dt);
    }

    int lookIndexOf (const juce::String& id) const
    {
        auto& store = LookStore::getShared();
        for (int i = 0; i <= store.lookCount(); ++i)
            if (store.lookId (i) == id)
                return i;
        return -1;
    }

    LookStoreHolder holder;
    std::unique_ptr<Face> openedFace;
};
} // namespace pellux::test
