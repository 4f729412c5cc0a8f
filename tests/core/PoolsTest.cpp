/*
 * Checks how objects go out of a pool and come back, first with plain models and then with
 * particle effects. The effect tests take effects by name from a ParticleSystemManager, let time
 * run, and ask PoolableObjectInfo whether the object is back. Many take the same effect twice,
 * because the faults to catch are leftovers from the previous use: a timer, a scale or a pending
 * return.
 */
#include "core/effects/ParticleSystemManager.h"
#include "core/effects/ParticleSystemPoolHelper.h"
#include "core/pools/ObjectCreator.h"
#include "core/pools/ObjectPoolHelper.h"
#include "core/pools/PoolManager.h"
#include "core/shell/GameManager.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Writes the callbacks into one string, so a test sees their order as well as their number.
struct PoolWitness : Component, IPoolCallback {
    void OnCreateFromPool() override { trace += "create "; }
    void OnReturnToPool() override { trace += "return "; }
    void OnPop() override { trace += "pop "; }
    void OnPush() override { trace += "push "; }

    std::string trace;
};

struct EffectsTest : testing::Test {
    EffectsTest() {
        // The sorting orders 5, 3 and 7 are deliberately out of sequence for the sorting test, and
        // a particle is gone after at most 0.4 seconds.
        world.Define("sparks/FX_Spark", R"(
ParticleSystemHandler: {particleSystems: all}
/A: {ParticleEmitter: {sortingOrder: 5, duration: 0.2, life: 0.2, burst: 1, speed: [1, 3]}}
/B: {ParticleEmitter: {sortingOrder: 3, duration: 0.2}}
/C: {ParticleEmitter: {sortingOrder: 7, duration: 0.2}})");
        world.Define("sparks/FX_Fountain", R"(
extends: sparks/FX_Spark
AutoReturnToPoolEffect: {lifeTime: 1, beforeMoveToPoolDelay: 0.5})");
        // Raised last, when the manager, a member built before this body, and both effect
        // definitions exist.
        GameManager::OnGamePreLoad.Raise();
    }

    static bool IsPooled(Ref<Component> effect) { return effect->GetComponent<PoolableObjectInfo>()->InPool(); }

    TestWorld world;
    Ref<ParticleSystemManager> effects =
        world.Spawn<ParticleSystemManager>("ParticleSystemManager: {systemHandlersFolder: sparks}");
};

} // namespace

TEST(ObjectPool, TellsTheObjectTwiceAndItsActiveChildrenOnce) {
    // The class must be registered before the model's text can name it.
    RegisterClasses<PoolWitness>();
    TestWorld world;
    const auto model = world.Define<SceneObject>(
        "Model", "{PoolWitness: {}, /Shown: {PoolWitness: {}}, /Hidden: {active: false, PoolWitness: {}}}");
    const Ref<SceneObject> object = ObjectPoolHelper::Clone(model);
    ObjectPoolHelper::ReturnToPool(object);

    // Passing true includes inactive objects, which is needed because the returned object is
    // switched off.
    const auto witnesses = object->GetComponentsInChildren<PoolWitness>(true);
    EXPECT_EQ(witnesses[0]->trace, "create pop return push ");
    // The child hears of creation and return but not of pop and push, which go to the root; the
    // hidden child hears nothing.
    EXPECT_EQ(witnesses[1]->trace, "create return ");
    EXPECT_EQ(witnesses[2]->trace, "");
    EXPECT_FALSE(object->IsActiveSelf());
}

TEST(ObjectPool, HandsOutAnObjectPushedTwiceOnlyOnceAndResetsItsPlace) {
    TestWorld world;
    const auto model = world.Define<SceneObject>("Model", "scale: 3");
    const Ref<Transform> anchor = world.Spawn("position: [10, 20]")->GetTransform();
    const Ref<SceneObject> object = ObjectCreator::CreateObject(model, nullptr);
    const Ref<ObjectPool> pool = PoolManager::Instance()->FindPool(model);
    pool->Push(object);
    // The second push must not add a second entry, or two later owners would share one object.
    pool->Push(object);

    EXPECT_EQ(ObjectCreator::CreateObject(model, anchor), object);
    EXPECT_EQ(object->GetTransform()->Position(), Vector3(10, 20, 0));
    // Without growth an empty pool gives none, so this pop would reveal a duplicate entry.
    pool->autoExtend = false;
    EXPECT_FALSE(pool->Pop());
}

TEST_F(EffectsTest, AOneShotReturnsByItselfButItsNextOwnerKeepsIt) {
    effects->PlaySystemOnce("FX_Spark");
    const Ref<ParticleSystemHandler> spark = Scene::Current().FindAll<ParticleSystemHandler>().at(0);
    world.Tick(2);
    // Checked after two ticks so that an effect which has barely begun is not taken for a finished
    // one.
    EXPECT_FALSE(IsPooled(spark));
    world.RunFor(1);
    EXPECT_TRUE(IsPooled(spark));

    // The same object now has an owner who did not ask for a one-shot, so the automatic return of
    // its first use must no longer apply.
    EXPECT_EQ(effects->CreateSystem("FX_Spark", false), spark);
    world.RunFor(1);
    EXPECT_FALSE(IsPooled(spark));
    EXPECT_FALSE(effects->CreateSystem("FX_Unknown", false));
}

TEST_F(EffectsTest, AnEffectDoesNotKeepTheScaleOfAPopupThatShrankAroundIt) {
    const Ref<Transform> popup = world.Spawn("position: [100, 0]")->GetTransform();
    const auto spark = effects->CreateSystem("FX_Spark", true, {5, 0, 0}, {}, popup, TransformMode::Local);
    EXPECT_EQ(spark->GetTransform()->Position().x, 105);
    // A scale of zero cannot be undone by dividing by the parent's scale, so the effect has to be
    // given a fresh one.
    popup->SetLocalScale({});
    ParticleSystemPoolHelper::ReturnToPool(spark);

    // Asserts that it is the same object, since a new one would have the right scale anyway.
    ASSERT_EQ(effects->CreateSystem("FX_Spark", true), spark);
    EXPECT_EQ(spark->GetTransform()->WorldScale(), Vector3::One());
}

TEST_F(EffectsTest, SortingKeepsTheEmittersOrderAmongThemselves) {
    const auto spark = effects->CreateSystem("FX_Spark", false);
    ParticleSystemManager::SortSystem(spark, 10);
    std::vector<int> orders;
    spark->VisitAllParticleSystems([&](Ref<ParticleEmitter> emitter) { orders.push_back(emitter->sortingOrder); });
    // The orders 5, 3 and 7 have the ranks 1, 0 and 2, which are added to the base of 10.
    EXPECT_EQ(orders, (std::vector{11, 10, 12}));
}

TEST_F(EffectsTest, ATimedEffectStopsAndReturnsOnEveryUse) {
    // The second round takes the effect from the pool, so its timers must start again from zero.
    for (int use = 0; use < 2; ++use) {
        const auto fountain = effects->CreateSystem("FX_Fountain", true);
        fountain->Play();
        world.RunFor(0.9f);
        EXPECT_TRUE(fountain->IsPlaying());
        // At 1.4 seconds the life of 1 is over but the delay of 0.5 is not; at 1.6 both have
        // passed.
        world.RunFor(0.5f);
        EXPECT_FALSE(fountain->IsAlive());
        EXPECT_FALSE(IsPooled(fountain));
        world.RunFor(0.2f);
        EXPECT_TRUE(IsPooled(fountain));
    }
}

TEST_F(EffectsTest, AHitEffectLeansWithTheGroundItStandsOn) {
    // The slope passes below the origin, where the effect is spawned: the top of the box lies some
    // 23 units beneath it.
    world.Spawn("{position: [50, 0], rotation: 30, BoxCollider2D: {size: [400, 10]}}");
    const auto effect = world.Spawn("AutoReturnToPoolEffect: {isMustConsiderTerrainNormalForHitEffect: true}");
    EXPECT_NEAR(effect->GetTransform()->EulerAngles().z, 30, 0.1f);
}

TEST_F(EffectsTest, TheMoonShinesWhileItsSkyIsOnAndMayBeMissing) {
    const auto sky = world.Spawn("MoonHandler: {moonFxName: FX_Spark, moonTransform: .}");
    const auto moon = sky->GetComponentInChildren<ParticleSystemHandler>();
    world.RunFor(1);
    EXPECT_TRUE(moon->IsPlaying());
    sky->SetActive(false);
    EXPECT_TRUE(IsPooled(moon));
    sky->SetActive(true);
    // The old reference is still good because switching the sky on takes the same moon back out of
    // the pool.
    EXPECT_TRUE(moon->IsPlaying() && moon->IsActiveAndEnabled());

    // With no effect found there is nothing to return, and switching off must cope with that.
    world.Spawn("MoonHandler: {moonFxName: FX_Unknown, moonTransform: .}")->SetActive(false);
}

TEST(EffectsScale, DoublesAnInterfaceEffectAndLeavesAWorldEffectAlone) {
    TestWorld world;
    for (const auto& [isGui, factor] : {std::pair{"true", 2.0f}, {"false", 1.0f}}) {
        const auto emitter = world.Spawn<ParticleEmitter>(
            std::string("ParticleEmitter: {speed: [1, 3], shape: {circle: 5}}\nEffectsScale: {isGUIEffect: ") + isGui +
            "}");
        // No tick is needed, as the scale is already applied when the object has been spawned.
        EXPECT_EQ(emitter->speed, (MinMax{factor, 3 * factor}));
        EXPECT_EQ(emitter->shape.radius, 5 * factor);
    }
}
