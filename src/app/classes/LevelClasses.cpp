/*
 * Registers the level's managers and generator, the types that define levels and their zones, and
 * the parts of the fruit level.
 */
#include "app/classes/Classes.h"
#include "level/ContentManager.h"
#include "level/CurrentLevelBoard.h"
#include "level/LevelManager.h"
#include "level/definitions/TutorialGenerationLevel.h"
#include "level/fruits/FruitCore.h"
#include "level/fruits/FruitLevel.h"
#include "level/fruits/FruitObstacle.h"
#include "level/generator/ObstacleGenerator.h"

void RegisterLevelClasses() {
    engine::RegisterClasses<LevelManager, ObstacleGenerator, ContentManager, CurrentLevelBoard>();
    // Of these types only TutorialGenerationLevel has an include of its own name; the rest come
    // through the other level headers.
    engine::RegisterClasses<SequenceLevelInfo, TutorialGenerationLevel, FruitLevelInfo, GenerationZone,
                            GenerationZoneContainer>();
    // FruitObstacle is registered here with its level, not in RegisterObstaclesClasses.
    engine::RegisterClasses<FruitLevel, FruitObstacle, FruitCore>();
}
