/*
 * Breaks templates one setting at a time and checks that validation objects. A table pairs a
 * template with a YAML change and a piece of the expected message; one loop lays the change over
 * the template, gathers the errors and looks for that piece. No throw is simulated, so a rule is
 * judged by its message alone.
 */
#include "support/TestWorld.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

// Each change would leave the penguin unkicked, off his predicted path or never at rest.
TEST(FlightRules, ValidationRejectsWhatWouldStrandAThrow) {
    // A change names the component it alters, or a child by its path, as /Drawer does. Some values
    // sit right on a rule's edge, such as two equal distances of 760 or a clamp of exactly 0.
    const struct {
        const char* base;
        const char* change;
        const char* error;
    } cases[] = {
        {"flight/Penguin", "FlyingCharacter: {gravity: {gravityAccelerationUpMoving: 0}}", "must be negative"},
        {"flight/Penguin", "FlyingCharacter: {gravity: {gravityAccelerationDownMoving: -2600}}", "within a tenth"},
        {"flight/Penguin",
         "FlyingCharacter: {startSlidingSettings: {min: {slidingDistance: 760}, max: {slidingDistance: 760}}}",
         "sliding distances must differ"},
        {"flight/Penguin", "FlyingCharacter: {animationRotateSettings: {min: {clampTimeScaleValue: 0}}}",
         "must stay above 0"},
        {"flight/Penguin", "FlyingCharacterAnimationCache: {mainIdle: StayIdle}", "mainIdle must be Idle"},
        {"flight/Penguin",
         "FlyingCharacterAnimationCache: {animationsSettings: [{animationType: StayIdle, animationName: Idle}]}",
         "needs a clip of its own"},
        {"flight/Bear", "BeatingCharacterAnimationCache: {hitAnimationTypes: [[WeakHit, [FromWeakToIdle]]]}",
         "must carry one Beat"},
        {"flight/Bear", "/Drawer: {position: [40, 0]}", "mainDrawerTransform must be at his origin"},
        {"flight/ArrowControl", "ArrowController: {upDuration: 0}", "must take time"},
        {"flight/ArrowControl", "ArrowController: {endRotation: [0, 0, 4]}", "must differ"},
        {"managers/CameraController",
         "CameraController: {additionalOffsetsInfo: [{associatedLevelState: TutorialInit, relativeOffset: [0.65, 0], "
         "restoresGroundHeight: true}]}",
         "GameInit of a Sequence level needs an offset that restoresGroundHeight"},
    };
    for (const auto& c : cases) {
        // A world for each row, so that one row's change cannot show up in the next.
        TestWorld world;
        // One matching error is enough; the change may raise others beside it.
        EXPECT_THAT(world.ValidateChanged(std::string("templates/") + c.base, c.change), Contains(HasSubstr(c.error)))
            << c.change;
    }
}
