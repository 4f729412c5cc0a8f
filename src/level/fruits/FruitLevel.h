#pragma once

#include "engine/base/Guid.h"
#include "engine/scene/Component.h"
#include "level/definitions/FruitLevelInfo.h"

namespace engine {
class Skeleton;
}
class FruitObstacle;

// The turning ring of a fruit level, and the basket that its fruits fly into when they are cut.
class FruitLevel : public engine::Component {
public:
    // What shows a fruit of that type lying in the basket.
    struct FruitsByTypeSettings {
        static void Describe(engine::Fields<FruitsByTypeSettings>& fields);

        FruitType fruitType = FruitType::None;
        engine::Ref<engine::SceneObject> sceneObject;
    };

    static void Describe(engine::Fields<FruitLevel>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // The fruits cut so far, and the fruits of the whole ring.
    static inline engine::Event<int, int> OnFruitPicked;

    void Init(const FruitLevelInfo::RoundLevelElements& ring);
    void StartMove();
    void Clear();

    bool IsAllFruitsPicked() const { return pickedFruitsPerSession == fruitsCount; }
    int PickedFruitsPerSession() const { return pickedFruitsPerSession; }
    // Since the bear last kicked.
    int PickedFruitsPerHit() const { return pickedFruitsPerHit; }
    // Carries the fruits that have not been cut.
    engine::Ref<engine::Transform> RotateTransform() const { return rotateTransform; }
    // Those not yet in the basket.
    const std::vector<engine::Ref<FruitObstacle>>& Obstacles() const { return obstacles; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void GoEnd();
    void SetPickedFruitsPerSession(int count);
    void FruitObstacle_OnFruitPucked(engine::Ref<FruitObstacle> fruit);
    void LandInBasket(engine::Ref<FruitObstacle> fruit);

    engine::Ref<engine::Transform> rotateTransform;
    engine::Ref<engine::Transform> basketAnchor;
    std::vector<FruitsByTypeSettings> fruitsByTypeSettings;
    engine::Ref<engine::Skeleton> skeletonAnimation;
    std::string idleBasketAnimationName;
    std::string bounceBasketAnimationName;
    std::string collisionAudioKey;

    std::vector<engine::Ref<FruitObstacle>> obstacles;
    std::vector<engine::Guid> activeCollisionSounds;
    int fruitsCount = 0;
    int pickedFruitsPerSession = 0;
    int pickedFruitsPerHit = 0;

    std::vector<FruitLevelInfo::CurveSettings> tweenSettings;
    std::size_t actualIndex = 0;
    float timer = 0;
    engine::Vector3 beginRotation;
    bool isWork = false;
};
