#pragma once

#include "core/tweens/Forward.h"
#include "engine/scene/Component.h"

namespace engine {
class Skeleton;
}

// An egg or a fruit basket on the map. A template needs `hideTweenScale`, and `hideTweenColor`, whose end state is
// "gone". The rest is optional: a rig with its two clips, a looping effect, the pop when an egg is previewed.
class MapActivityObject : public engine::Component {
public:
    static void Describe(engine::Fields<MapActivityObject>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // The cart has arrived at its point.
    static inline engine::Event<engine::Ref<MapActivityObject>> OnObjectInteracted;

    // The position is in the world.
    virtual void Initialize(int levelNumber, engine::Ref<engine::Transform> parrentTransform, engine::Vector3 position);
    virtual void MakeActivity(int currentLevelNumber);
    virtual void Show();
    // It is destroyed at the end.
    virtual void Hide();

private:
    void FadeAway(float duration);

    engine::Ref<engine::Skeleton> objectAnbimation;
    std::string idleAnimationName;
    std::string activatedAnimationName;
    engine::Vector3 positionOffset;
    std::string idleEffectName;
    engine::Ref<engine::Transform> effectPositionTransform;
    engine::Ref<TweenScale> showTweenScale;
    engine::Ref<TweenScale> hideTweenScale;
    engine::Ref<TweenScale> effectHideTweenScale;
    engine::Ref<TweenColor> hideTweenColor;
    float showDelay = 0.2f; // seconds

    int levelNumber = 0;
};
