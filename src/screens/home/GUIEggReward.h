#pragma once

#include "progression/rewards/EggManager.h"
#include "screens/home/GUIRewardBase.h"

using EggRewardInfo = RewardPictureInfo<EggType>;

// The chick that was inside an egg.
class GUIEggReward : public GUIRewardBase {
public:
    static constexpr const char* IDLE_ANIMATION_NAME = "appearance";

    static void Describe(engine::Fields<GUIEggReward>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // It shows after the delay, and is heard after half as long again.
    void ShowReward(EggType rewardType, float delay);

private:
    void PlayAppearSound();

    std::vector<EggRewardInfo> animationInfos;
    std::vector<std::string> appearSoundKeys;
};
