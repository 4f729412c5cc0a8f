#pragma once

#include "core/tweens/Forward.h"
#include "core/vibration/VibrationType.h"
#include "core/world/BaseObject.h"
#include "flight/camera/ShakeSettings.h"

namespace engine {
class Skeleton;
}
class spxTextMesh;

// The signpost with the level's number. It drops from the sky the first time a level is seen.
class CurrentLevelBoard : public BaseObject {
public:
    static void Describe(engine::Fields<CurrentLevelBoard>& fields);

    static inline engine::Event<engine::Ref<CurrentLevelBoard>> OnBoardAppeared;

    // Out of sight, with the number of this level, which counts from 0.
    void Init(int level);
    void Show(bool immediately);

protected:
    void OnDisable() override;

private:
    void StandIdle();
    void Drop();
    void Land();
    void PlayAppearResultFxes();

    engine::Ref<engine::Skeleton> boardAnimation;
    engine::Ref<spxTextMesh> label;
    engine::Ref<TweenPosition> positionTweener;
    engine::Ref<engine::SceneObject> shadow;
    engine::Ref<engine::Transform> stickTransform; // where the post meets the ground
    float appearDelay = 0.8f;                      // seconds
    std::string appearSoundName;
    ShakeSettings shakeSettings;
    VibrationType appearVibrationType = VibrationType::None;
};
