/*
 * Finds the picture for an egg type, has the base class scale it in, and plays one random sound
 * from appearSoundKeys. Both steps go through the scheduler, so ShowReward returns before anything
 * is seen.
 */
#include "screens/home/GUIEggReward.h"

#include "core/audio/SoundManager.h"
#include "core/scheduling/Scheduler.h"
#include "core/utility/ArrayExtention.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Rig.h"

using namespace engine;

void GUIEggReward::Describe(Fields<GUIEggReward>& fields) {
    fields.Base<GUIRewardBase>();
    fields.Add("animationInfos", &GUIEggReward::animationInfos);
    fields.Add("appearSoundKeys", &GUIEggReward::appearSoundKeys).Names("sounds");
}

void GUIEggReward::Validate(ContentCheck& check) const {
    for (const EggRewardInfo& info : animationInfos)
        RequirePicture(check, info.aimationSkeleton, info.skin, IDLE_ANIMATION_NAME);
}

void GUIEggReward::ShowReward(EggType rewardType, float delay) {
    const auto show = [this, rewardType, delay] {
        ScaleIn(ArrayExtention::FindBy(animationInfos, &EggRewardInfo::rewardType, rewardType), IDLE_ANIMATION_NAME);
        // Scheduled from inside show, so the two waits add up: a delay of 0.1 seconds puts the
        // picture at 0.1 and the sound at 0.15.
        Scheduler::Instance()->CallMethodWithDelay(this, {this, &GUIEggReward::PlayAppearSound}, delay / 2);
    };
    Scheduler::Instance()->CallMethodWithDelay(this, show, delay);
}

void GUIEggReward::PlayAppearSound() {
    SoundManager::Instance()->PlaySound(ArrayExtention::RandomObject(appearSoundKeys, CosmeticRandom()));
}
