/*
 * Declares the pooled visual of a fruit, whose idle effect starts in Init and ends with the cut or
 * with the return to the pool, whichever comes first.
 */
#pragma once

#include "core/world/BaseObject.h"
#include "level/fruits/FruitType.h"

class BaseObjectColliderReporter;
class ParticleSystemHandler;

// The picture, colliders and effects of one type of fruit.
class FruitCore : public BaseObject {
public:
    static void Describe(engine::Fields<FruitCore>& fields);

    void Init();
    void PlayCutFx();
    void OnPush() override { DropIdleFx(); }

    FruitType CurrentFruitType() const { return currentFruitType; }
    const std::vector<engine::Ref<BaseObjectColliderReporter>>& ColliderReporters() const { return colliderReporters; }

private:
    void DropIdleFx();

    FruitType currentFruitType = FruitType::None;
    std::vector<engine::Ref<BaseObjectColliderReporter>> colliderReporters;
    std::string fxIdleName;
    std::string fxCutName;
    engine::Ref<engine::Transform> fxTransform;

    // Set while the idle effect is held; Init tests it and DropIdleFx empties it.
    engine::Ref<ParticleSystemHandler> idleFxHandler;
};
