/*
 * Registers the obstacles and the types that go with them. After a first call for the shared types
 * and the obstacles without a listed cache, each obstacle has a call of its own that names it
 * together with its animation cache. The caches have no includes of their own name, so they come
 * in through the other headers.
 */
#include "app/classes/Classes.h"
#include "obstacles/ObstacleFollower.h"
#include "obstacles/anchors/ObstacleAnchorsContainer.h"
#include "obstacles/animals/CrocodileObstacle.h"
#include "obstacles/animals/DeadpoolObstacle.h"
#include "obstacles/animals/ElephantObstacle.h"
#include "obstacles/animals/GiraffeObstacle.h"
#include "obstacles/animals/GryfObstacle.h"
#include "obstacles/animals/HippopotamusObstacle.h"
#include "obstacles/animals/SnakeObstacle.h"
#include "obstacles/animals/ZebraObstacle.h"
#include "obstacles/pickups/ChestObstacle.h"
#include "obstacles/pickups/CoinObstacle.h"
#include "obstacles/scenery/BushObstacle.h"
#include "obstacles/scenery/MeerkatObstacle.h"
#include "obstacles/scenery/PalmObstacle.h"
#include "obstacles/scenery/TreeObstacle.h"
#include "obstacles/terrain/GroundObstacle.h"
#include "obstacles/terrain/HoleObstacle.h"
#include "obstacles/terrain/VenomObstacle.h"

void RegisterObstaclesClasses() {
    using engine::RegisterClasses;
    // GroundObstacle and CoinObstacle stand here because no animation cache is listed for them. An
    // obstacle that gains a cache needs the cache named too, as in the calls below.
    RegisterClasses<ObstacleFollower, ObstacleAnchorInfo, ObstacleAnchorsContainer, GroundObstacle, CoinObstacle>();
    RegisterClasses<BushObstacle, BushObstacleAnimationCache>();
    RegisterClasses<ChestObstacle, ChestObstacleAnimationCache>();
    RegisterClasses<CrocodileObstacle, CrocodileObstacleAnimationCache>();
    RegisterClasses<DeadpoolObstacle, DeadpoolObstacleAnimationCache>();
    RegisterClasses<ElephantObstacle, ElephantObstacleAnimationCache>();
    // GiraffeLegsChecker is a third type to register, besides the obstacle and its cache; the
    // zebra's call has one of its own as well.
    RegisterClasses<GiraffeObstacle, GiraffeObstacleAnimationCache, GiraffeLegsChecker>();
    // GryfAnimationTransformAnchorsContainer is a different type from the ObstacleAnchorsContainer
    // of the first call, so both are listed.
    RegisterClasses<GryfObstacle, GryfObstacleAnimationCache, GryfAnimationTransformAnchorsContainer>();
    RegisterClasses<HippopotamusObstacle, HippopotamusObstacleAnimationCache>();
    RegisterClasses<HoleObstacle, HoleObstacleAnimationCache>();
    RegisterClasses<MeerkatObstacle, MeerkatObstacleAnimationCache>();
    RegisterClasses<PalmObstacle, PalmObstacleAnimationCache>();
    RegisterClasses<SnakeObstacle, SnakeObstacleAnimationCache>();
    RegisterClasses<TreeObstacle, TreeObstacleAnimationCache>();
    RegisterClasses<VenomObstacle, VenomObstacleAnimationCache>();
    RegisterClasses<ZebraObstacle, ZebraObstacleAnimationCache, ZebraLegsChechker>();
}
