/*
 * Binds members inherited from GUIReward to the field names that these templates use, such as
 * biteRootScale for rootScale, and adds no behaviour, so a change to how the bat is shown belongs
 * in GUIReward.
 */
#include "screens/rewards/GUIPinataReward.h"

#include "core/tweens/TransformTweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"

using namespace engine;

void GUIPinataReward::Describe(Fields<GUIPinataReward>& fields) {
    fields.Base<GUIReward>();
    fields.Add("biteIconIdleEffect", &GUIPinataReward::iconIdleEffect).Names("effects");
    fields.Add("biteRootScale", &GUIPinataReward::rootScale);
    fields.Add("biteAnimation", &GUIPinataReward::rewardAnimation);
    fields.Add("bitesAnimationInfos", &GUIPinataReward::animationInfos);
    fields.Add("reawardAppearCurve", &GUIPinataReward::rewardAppearCurve);
}
