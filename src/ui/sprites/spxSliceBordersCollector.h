#pragma once

#include "core/singletons/ScriptableSingleton.h"
#include "ui/sprites/spxSpriteCollectionData.h"

// In shares of the sprite.
struct spxSliceBorders {
    float borderTop = 0.5f;
    float borderBottom = 0.5f;
    float borderLeft = 0.5f;
    float borderRight = 0.5f;

    static void Describe(engine::Fields<spxSliceBorders>& fields);
};

// Nine-slice borders that take the place of those in the drawings, by "atlas+sprite".
class spxSliceBordersCollector : public ScriptableSingleton<spxSliceBordersCollector> {
public:
    static void Describe(engine::Fields<spxSliceBordersCollector>& fields);

    // These borders, or else the drawing's, or else a half on every side.
    static engine::SliceBorders GetSliceBordersForSrite(const spxSpriteCollectionData& collection,
                                                        const engine::SpriteDefinition& sprite);
    std::optional<spxSliceBorders> GetBordersForID(const std::string& id) const;

private:
    std::map<std::string, spxSliceBorders> borders;
};
