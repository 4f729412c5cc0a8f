/*
 * Shows the name of the landscape whose level point lies nearest to the title. LateUpdate looks
 * for that landscape each time, but touches the controls only when it differs from the one kept in
 * `shown`. Validate checks the content for landscapes without an entry, because scrolling to one
 * would hide the old name and show nothing in its place.
 */
#include "progression/map/MapRegionTitle.h"

#include "engine/assets/ContentCheck.h"
#include "engine/scene/SceneObject.h"
#include "ui/controls/GUIControl.h"
#include "ui/sprites/spxBaseSprite.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float SWAP_DELAY = 0.15f; // seconds, for the last name to shrink part of the way first

} // namespace

void MapRegionName::Describe(Fields<MapRegionName>& fields) {
    fields.Add("backgroundType", &MapRegionName::backgroundType);
    fields.Add("control", &MapRegionName::control).Required();
}

void MapRegionTitle::Describe(Fields<MapRegionTitle>& fields) {
    fields.Add("map", &MapRegionTitle::map).Required();
    fields.Add("names", &MapRegionTitle::names);
}

void MapRegionTitle::Validate(ContentCheck& check) const {
    if (!map)
        return;
    for (int index = 0; index < map->LevelsCount(); ++index) {
        const LevelBackgroundType type = map->MapLevelByIndex(index).backgroundType;
        check.Require(std::ranges::find(names, type, &MapRegionName::backgroundType) != names.end(),
                      "a landscape of the map has no name");
    }
}

void MapRegionTitle::LateUpdate() {
    const LevelBackgroundType inView = LandscapeInView();
    if (inView == shown)
        return;
    for (const MapRegionName& name : names) {
        // The old name hides at once while the new one waits, so the order of the list does not
        // matter. The very first name has none to wait for.
        if (name.backgroundType == shown)
            name.control->Hide();
        if (name.backgroundType == inView)
            name.control->Show({}, false, shown == LevelBackgroundType::None ? 0 : SWAP_DELAY);
    }
    shown = inView;
}

LevelBackgroundType MapRegionTitle::LandscapeInView() const {
    const float middle = GetTransform()->Position().x;
    LevelBackgroundType nearest = LevelBackgroundType::None;
    float nearestDistance = INFINITY;
    for (int index = 0; index < map->LevelsCount(); ++index) {
        const MapLevel& level = map->MapLevelByIndex(index);
        const float distance = std::abs(level.point->GetTransform()->Position().x - middle);
        // The strict comparison gives a tie to the earlier level. With the title at 0 and points
        // at -3 and 2, the second point wins; a map without levels leaves None.
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = level.backgroundType;
        }
    }
    return nearest;
}
