/*
 * Finds the picture for a bat type, has the base class scale it in, and schedules the idle effect
 * that the base class's HideReward later takes away.
 */
#include "screens/home/GUIReward.h"

#include "core/scheduling/Scheduler.h"
#include "core/utility/ArrayExtention.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"

using namespace engine;

void GUIReward::Describe(Fields<GUIReward>& fields) {
    fields.Base<GUIRewardBase>();
    fields.Add("animationInfos", &GUIReward::animationInfos);
}

void GUIReward::Validate(ContentCheck& check) const {
    for (const PinataReewardInfo& info : animationInfos)
        RequirePicture(check, info.aimationSkeleton, info.skin, IDLE_ANIMATION_NAME);
}

void GUIReward::ShowReward(BitType rewardType) {
    ScaleIn(ArrayExtention::FindBy(animationInfos, &PinataReewardInfo::rewardType, rewardType), IDLE_ANIMATION_NAME);
    if (rewardType == BitType::Chameleon) // drawn grey, and coloured by a clip of its own
        rewardAnimation->SetAnimation(1, "ChameleonColor", true);
    // An appearance of 0.6 seconds would start the effect at 0.3.
    Scheduler::Instance()->CallMethodWithDelay(this, {this, &GUIReward::StartIdleEffect}, rewardAppearDuration / 2);
}
