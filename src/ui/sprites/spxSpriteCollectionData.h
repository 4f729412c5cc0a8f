#pragma once

#include "engine/sprites/SpriteAtlas.h"

// Content names one as "art/NAME".
using spxSpriteCollectionData = engine::SpriteAtlas;

// Counts who is using an atlas. A sender counts once, and a missing atlas is ignored.
class spxSpriteCollectionDataRetainCount {
public:
    static void AddRetain(engine::Ref<spxSpriteCollectionData> collection, engine::Handle sender);
    static void RemoveRetain(engine::Ref<spxSpriteCollectionData> collection, engine::Handle sender);
    static int RetainCount(engine::Ref<spxSpriteCollectionData> collection);
};
