/*
 * Checks the life of particle emitters: how long they count as playing or alive, how many
 * particles they make, and where those end up. Some tests let the world run frame by frame, others
 * advance an emitter alone with Simulate. The expected numbers follow from the fields in the
 * content.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(ParticleEmitter, IsAliveFromPlayUntilItsChildsLastParticleDies) {
    TestWorld world;
    const auto emitter = world.Spawn<ParticleEmitter>(R"(
ParticleEmitter: {duration: 0.1, burst: 5, life: 0.5}
/Late: {ParticleEmitter: {duration: 0.1, delay: 1, burst: 1, life: 0.5}})");
    EXPECT_FALSE(emitter->IsAlive());
    emitter->Play();
    EXPECT_TRUE(emitter->IsAlive());
    // The parent emits for 0.1 s only, but still counts as playing while Late waits out its delay.
    world.RunFor(0.3f);
    EXPECT_EQ(emitter->ParticleCount(), 5);
    EXPECT_TRUE(emitter->IsPlaying());
    // At 1.4 s Late has finished emitting, at 1 + 0.1, but its particle lives until 1.5: stopped,
    // yet alive. The last check, at 1.6, is past that.
    world.RunFor(1.1f);
    EXPECT_TRUE(emitter->IsStopped());
    EXPECT_TRUE(emitter->IsAlive());
    world.RunFor(0.2f);
    EXPECT_FALSE(emitter->IsAlive());
}

TEST(ParticleEmitter, MakesAsManyAsItIsTold) {
    const struct {
        std::string fields;
        int afterTwoSeconds;
    } cases[] = {{"rate: 10", 10},
                 {"rate: 10, loop: true", 20},
                 {"rate: 10, loop: true, delay: 1", 10},
                 {"rate: 10, loop: true, prewarm: true", 90},
                 {"rate: 1000, maxParticles: 7", 7},
                 {"burst: 2, bursts: {0.5: 3}, duration: 0.7, loop: true", 15}};
    TestWorld world;
    for (const auto& c : cases) {
        const auto emitter = world.Spawn<ParticleEmitter>("ParticleEmitter: {life: 9, " + c.fields + "}");
        // Emission starts at time 0, so a looping rate of 10 makes particles at 0, 0.1 and so on
        // to 1.9, which is 20. Prewarming starts with a full life's worth, 10 * 9. The last case
        // loops at 0, 0.7 and 1.4 with 2 each, and adds 3 at 0.5, 1.2 and 1.9: 6 + 9 = 15.
        emitter->Simulate(1.95f);
        EXPECT_EQ(emitter->ParticleCount(), c.afterTwoSeconds) << c.fields;
    }
}

TEST(ParticleEmitter, PausesResumesStopsAndClears) {
    TestWorld world;
    const auto emitter = world.Spawn<ParticleEmitter>("ParticleEmitter: {burst: 3, life: 1, autoPlay: true}");
    world.RunFor(0.5f);
    emitter->Pause();
    // The pause is longer than a particle's life of 1, so the count below holds only if ageing
    // stops too.
    world.RunFor(2);
    emitter->Play();
    // Two calls before one tick merely resume and the count stays 3; the call after that tick adds
    // another burst.
    emitter->Play();
    world.Tick();
    EXPECT_EQ(emitter->ParticleCount(), 3);

    emitter->Play();
    world.Tick();
    emitter->Stop();
    // Stop ends the emission and leaves the particles; Clear is what removes them.
    EXPECT_EQ(emitter->ParticleCount(), 6);
    EXPECT_TRUE(emitter->IsStopped());
    emitter->Clear();
    EXPECT_FALSE(emitter->IsAlive());
}

TEST(ParticleEmitter, FollowsItsScaleAndMirroringInEitherSpace) {
    TestWorld world;
    for (const std::string space : {"Local", "World"}) {
        const auto emitter = world.Spawn<ParticleEmitter>(
            "{scale: [-2, 2], ParticleEmitter: {burst: 1, life: 9, speed: 100, direction: 0, spread: 0, gravity: 50, "
            "space: " +
            space + "}}");
        emitter->Simulate(1);
        emitter->GetTransform()->SetPosition({1000, 0, 0});
        // After one second the particle is at 100 * -2 = -200, and gravity has pulled it to -0.5 *
        // 50 * 2 = -50. Moving the emitter takes it along in local space, to 800, but not in world
        // space.
        EXPECT_NEAR(emitter->WorldBounds().center.x, space == "Local" ? 800 : -200, 1) << space;
        EXPECT_NEAR(emitter->WorldBounds().center.y, -50, 2) << space;
    }
}

TEST(ParticleEmitter, LeavesATrailOnUnscaledTimeWithoutTouchingTheGamesRandomNumbers) {
    TestWorld world;
    // This is a copy of the generator's state. If the emitter drew from the shared one, the two
    // would differ in the last line.
    RandomSource untouched = GameRandom();
    const auto emitter = world.Spawn<ParticleEmitter>(
        "ParticleEmitter: {spacing: 50, space: World, usesUnscaledTime: true, autoPlay: true, size: [1, 9]}");
    Time::SetTimeScale(0);
    world.Tick(2);
    emitter->GetTransform()->SetPosition({-500, 0, 0});
    world.Tick();
    // The path of 500 gets a particle at each 50, from -50 to -500, so their middle is -275.
    EXPECT_EQ(emitter->ParticleCount(), 10);
    EXPECT_NEAR(emitter->WorldBounds().center.x, -275, 1);
    EXPECT_EQ(GameRandom().NextBits(), untouched.NextBits());
}
