/*
 * Decodes the device's artwork and parses its JSON lists, then serves both as one LookRecord per
 * look. The constructor loads the classic look at once and makes an empty slot for each entry of
 * the look list; loadLook fills a slot when its index is first asked for. Index 0 stands for the
 * classic look, so look i sits at i - 1 in both the list and the slots. The record vector and the
 * list therefore have to keep the same length.
 */
#include "editor/looks/LookStore.h"

#include "editor/looks/ClassicResources.h"
#include "editor/looks/VarAccess.h"

#include <utility>

namespace pellux
{
LookStore* sharedLookStore = nullptr;
int lookStoreUseCount = 0;

namespace
{
template <size_t n>
std::array<juce::Image, n> decodeImages (const std::array<ResourceBytes, n>& files)
{
    std::array<juce::Image, n> images;

    for (size_t i = 0; i < n; ++i)
        images[i] = decodeImage (files[i]);

    return images;
}

// The look list's "res" keys of the single images, and the record field each one fills.
const std::pair<const char*, juce::Image LookRecord::*> singleImageKeys[] = {
    { "base", &LookRecord::base },     { "neck", &LookRecord::neck },       { "guard", &LookRecord::guard },
    { "blades", &LookRecord::blades }, { "shadow", &LookRecord::shadow },   { "knobSm", &LookRecord::knobSm },
    { "knobLg", &LookRecord::knobLg }, { "knobAmb", &LookRecord::knobAmb }, { "fader", &LookRecord::fader },
    { "keyUp", &LookRecord::keyUp },   { "keyDn", &LookRecord::keyDn },
};
} // namespace

LookStore::LookStore (ResourceLookup lookupToUse)
    : lookup (std::move (lookupToUse))
{
    // The classic record shows the store's own images: a juce::Image copy shares the decoded pixels.
    auto& classic = classicRecord;
    // The lookup passed in serves only the look list and the other looks; the classic files come
    // straight from classicResources().
    const auto files = classicResources();
    classic.base = plateBase = decodeImage (files.plateBase);
    classic.neck = plateNeck = decodeImage (files.plateNeck);
    neckPart = decodeImage (files.neckPart);
    classic.blades = classicBlades = decodeImage (files.blades);
    classic.guard = classicGuard = decodeImage (files.guard);
    classic.shadow = classicShadow = decodeImage (files.shadow);
    classic.knobSm = classicKnobSm = decodeImage (files.knobSm);
    classic.knobLg = classicKnobLg = decodeImage (files.knobLg);
    classic.knobAmb = classicKnobAmb = decodeImage (files.knobAmb);
    headerKnobArt = decodeImage (files.headerKnob);
    classic.keyUp = classicKeyUp = decodeImage (files.keyUp);
    classic.keyDn = classicKeyDn = decodeImage (files.keyDn);
    classic.fader = classicFader = decodeImage (files.fader);
    makerLogo = decodeImage (files.makerLogo);
    classic.panU = classicPanU = decodeImages (files.panU);
    classic.panL = classicPanL = decodeImages (files.panL);

    plateLayout = parseJson (files.plateLayout);
    neckLayout = parseJson (files.neckLayout);
    roomList = parseJson (files.roomList);
    lookList = parseJson (lookup ("brelolooks_json"));

    // Must follow the parsing of lookList, which gives the count. The new slots are null, and null
    // means "not built yet".
    lookRecords.resize ((size_t) lookCount());
}

LookStore& LookStore::getShared()
{
    // Making the store leaves lookStoreUseCount alone; its lifetime is ruled by the
    // LookStoreHolder objects.
    if (sharedLookStore == nullptr)
        sharedLookStore = new LookStore();

    return *sharedLookStore;
}

int LookStore::lookCount() const
{
    return lookList.isArray() ? lookList.size() : 0;
}

const LookRecord& LookStore::loadLook (int index)
{
    // With three looks, index 3 reads slot 2, while 0 and 4 both give the classic record.
    if (index < 1 || index > (int) lookRecords.size())
        return classicRecord;

    // A reference to the slot itself, so that the assignment below keeps the new record for later
    // calls.
    auto& record = lookRecords[(size_t) index - 1];

    // buildRecord never returns null, so a look is built once whatever its files hold.
    if (record == nullptr)
        record = buildRecord (lookEntry (index)["res"]);

    // The record lives on the heap behind its slot, so the reference holds until the store is
    // deleted.
    return *record;
}

juce::String LookStore::lookId (int index) const
{
    // Unlike loadLook, an index past the end does not fall back to classic: lookEntry gives a void
    // var, which textOf turns into an empty string.
    return index < 1 ? juce::String ("classic") : textOf (lookEntry (index), "id");
}

juce::String LookStore::lookLabel (int index) const
{
    return index < 1 ? juce::String ("CLASSIC") : textOf (lookEntry (index), "label");
}

const juce::var& LookStore::lookEntry (int index) const
{
    return elementAt (lookList, index - 1);
}

std::unique_ptr<LookRecord> LookStore::buildRecord (const juce::var& res) const
{
    const auto find = [this, &res] (const juce::String& key) { return lookup (textOf (res, key)); };
    auto record = std::make_unique<LookRecord>();

    for (const auto& [key, field] : singleImageKeys)
        (*record).*field = decodeImage (find (key));

    // Both arrays hold four images, so one loop fills the pair from the keys "panU0" and "panL0"
    // up to "panU3" and "panL3".
    for (int i = 0; i < (int) record->panU.size(); ++i)
    {
        record->panU[(size_t) i] = decodeImage (find ("panU" + juce::String (i)));
        record->panL[(size_t) i] = decodeImage (find ("panL" + juce::String (i)));
    }

    record->layout = parseJson (find ("layout"));
    return record;
}
} // namespace pellux
