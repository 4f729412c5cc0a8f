/*
 * Works out the map point of the next level, and checks that an item placed on a point comes in
 * order and can be collected there.
 */
#include "progression/map/MapPoints.h"

#include "engine/assets/ContentCheck.h"
#include "level/generator/ObstacleGenerator.h"
#include "progression/ManagerTemplates.h"
#include "progression/stats/StatsManager.h"

using namespace engine;

int MapPoints::Current() {
    return StatsManager::GameStats().CurrentGenerationLevel() + 1;
}

void MapPoints::RequireCollectable(ContentCheck& check, std::string_view item, int point, int previousPoint) {
    const std::string subject = std::string(item) + " on point " + std::to_string(point);
    check.Require(point >= previousPoint, subject + " is out of order");
    const Ref<ObstacleGenerator> generator = FindManagerTemplate<ObstacleGenerator>();
    if (!generator)
        return;
    const std::vector<Ref<BaseLevelInfo>>& levels = generator->LevelsInfos();
    // Points count from 1, and the level before a point is the one won to get there, so point 5
    // looks at levels[3], the fourth level. Point 1 has none before it.
    if (point < 1 || point > std::ssize(levels))
        check.Fail(subject + " is beyond the map");
    else if (point > 1 && levels[point - 2] && levels[point - 2]->CurrentLevelType() == LevelType::Fruits)
        check.Fail(subject + " follows a fruit level, which collects nothing");
}
