#pragma once

#include "editor/looks/EmbeddedResource.h"
#include "editor/looks/LookRecord.h"

#include <memory>
#include <vector>

namespace pellux
{
/** Everything the editor draws the device with, from the embedded resources. One store serves every
    editor in the process: the classic look is decoded when it is made, every other look the first time
    it is loaded, and kept until the last editor is gone. Message thread only. */
class LookStore
{
public:
    /** Builds the store; the look list and each look's files are found through lookupToUse. */
    explicit LookStore (ResourceLookup lookupToUse = embeddedResource);

    /** The process-wide store, made on first use. */
    static LookStore& getShared();

    /** The number of looks in the look list, besides the classic look. */
    int lookCount() const;

    /** 0 (or any index outside 1..lookCount) is the classic look; look i is built on its first request. */
    const LookRecord& loadLook (int index);

    /** "classic" for 0 and below, else the look's "id" ("" when it has none). */
    juce::String lookId (int index) const;

    /** "CLASSIC" for 0 and below, else the look's "label" ("" when it has none). */
    juce::String lookLabel (int index) const;

    juce::Image plateBase, plateNeck, neckPart, classicBlades, classicGuard, classicShadow;
    juce::Image classicKnobSm, classicKnobLg, classicKnobAmb, headerKnobArt;
    juce::Image classicKeyUp, classicKeyDn, classicFader, makerLogo;
    std::array<juce::Image, 4> classicPanU, classicPanL;
    juce::var plateLayout, neckLayout, roomList, lookList;
    LookRecord classicRecord;
    std::vector<std::unique_ptr<LookRecord>> lookRecords;

private:
    const juce::var& lookEntry (int index) const;
    std::unique_ptr<LookRecord> buildRecord (const juce::var& res) const;

    ResourceLookup lookup;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LookStore)
};

/** The one store of the process; null before first use and after the last editor has gone. */
extern LookStore* sharedLookStore;

/** The number of live editors (LookStoreHolder objects). */
extern int lookStoreUseCount;
} // namespace pellux
