/*
 * Registers the types used in flight, in calls grouped by who or what they serve: the flying
 * character, its result version, the beating character, the helpers, and last the aiming and the
 * camera. RegisterGameClasses calls this function first, before the core types are registered.
 */
#include "app/classes/Classes.h"
#include "flight/aiming/ArrowController.h"
#include "flight/aiming/TrajectoryDrawer.h"
#include "flight/animation/BeatingCharacterAnimationCache.h"
#include "flight/animation/FlyingCharacterAnimationCache.h"
#include "flight/animation/ResultCharacterAnimationCache.h"
#include "flight/bear/BeatingCharacter.h"
#include "flight/camera/CameraController.h"
#include "flight/helpers/FlamingoCharacter.h"
#include "flight/helpers/GolfcartCharacter.h"
#include "flight/looks/BatInUse.h"
#include "flight/looks/FlyingCharacterBounceComponent.h"
#include "flight/looks/TrailHandler.h"
#include "flight/penguin/FlyingCharacter.h"
#include "flight/penguin/ResultFlyingCharacter.h"

void RegisterFlightClasses() {
    // An animation cache is a type of its own and is listed beside its character; naming the
    // character alone would leave the cache out of the list.
    engine::RegisterClasses<FlyingCharacter, FlyingCharacterAnimationCache, FlyingCharacterBounceComponent,
                            TrailHandler>();
    engine::RegisterClasses<ResultFlyingCharacter, ResultCharacterAnimationCache>();
    engine::RegisterClasses<BeatingCharacter, BeatingCharacterAnimationCache, BatInUse>();
    // FlamingoCharacterAnimationCache and GolfcartCharacterAnimationCache have no include of their
    // own name, unlike the three caches in the calls above.
    engine::RegisterClasses<FlamingoCharacter, FlamingoCharacterAnimationCache, GolfcartCharacter,
                            GolfcartCharacterAnimationCache>();
    engine::RegisterClasses<ArrowController, TrajectoryDrawer, TutorialTrajectoryDrawer, CameraController>();
}
