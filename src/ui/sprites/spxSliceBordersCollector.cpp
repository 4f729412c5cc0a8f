/*
 * Looks up nine-slice borders by atlas and sprite name, with two fallbacks. A listed entry wins
 * even if the drawing has borders of its own.
 */
#include "ui/sprites/spxSliceBordersCollector.h"

using namespace engine;

void spxSliceBorders::Describe(Fields<spxSliceBorders>& fields) {
    fields.Add("borderTop", &spxSliceBorders::borderTop);
    fields.Add("borderBottom", &spxSliceBorders::borderBottom);
    fields.Add("borderLeft", &spxSliceBorders::borderLeft);
    fields.Add("borderRight", &spxSliceBorders::borderRight);
}

void spxSliceBordersCollector::Describe(Fields<spxSliceBordersCollector>& fields) {
    fields.Add("borders", &spxSliceBordersCollector::borders);
}

std::optional<spxSliceBorders> spxSliceBordersCollector::GetBordersForID(const std::string& id) const {
    const auto found = borders.find(id);
    return found == borders.end() ? std::nullopt : std::optional(found->second);
}

SliceBorders spxSliceBordersCollector::GetSliceBordersForSrite(const spxSpriteCollectionData& collection,
                                                               const SpriteDefinition& sprite) {
    // The key must match the content's exactly: sprite "frame" of atlas "menu" is found under
    // "menu+frame".
    const auto listed = Instance()->GetBordersForID(std::string(collection.Name()) + "+" + sprite.name);
    if (!listed && sprite.borders)
        return *sprite.borders;
    // Reached with an entry, or with neither an entry nor borders in the drawing, when the
    // defaults of 0.5 apply.
    const spxSliceBorders chosen = listed.value_or(spxSliceBorders());
    // SliceBorders is filled by position, left, top, right, bottom, which is not the order of the
    // fields in spxSliceBorders.
    return {chosen.borderLeft, chosen.borderTop, chosen.borderRight, chosen.borderBottom};
}
