#include "ui/sprites/spxSpriteCollectionData.h"

#include "engine/base/WorldLocal.h"

#include <unordered_map>
#include <unordered_set>

using namespace engine;

namespace {

// Holds, for each atlas id, the set of sender ids that retain it. As it is a set, a sender that
// retains twice is let go by one RemoveRetain().
WorldLocal<std::unordered_map<std::uint64_t, std::unordered_set<std::uint64_t>>> renderRefs;

} // namespace

void spxSpriteCollectionDataRetainCount::AddRetain(Ref<spxSpriteCollectionData> collection, Handle sender) {
    if (collection)
        (*renderRefs)[collection.Id()].insert(sender.Id());
}

void spxSpriteCollectionDataRetainCount::RemoveRetain(Ref<spxSpriteCollectionData> collection, Handle sender) {
    if (collection)
        (*renderRefs)[collection.Id()].erase(sender.Id());
}

int spxSpriteCollectionDataRetainCount::RetainCount(Ref<spxSpriteCollectionData> collection) {
    // An atlas that was not seen before gets an empty set here and counts 0.
    return static_cast<int>((*renderRefs)[collection.Id()].size());
}
