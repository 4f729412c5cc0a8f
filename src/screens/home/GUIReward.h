#pragma once

#include "progression/bats/BitType.h"
#include "screens/home/GUIRewardBase.h"

using PinataReewardInfo = RewardPictureInfo<BitType>;

// The bat that was inside a piñata.
class GUIReward : public GUIRewardBase {
public:
    static constexpr const char* IDLE_ANIMATION_NAME = "popup_pinata";

    static void Describe(engine::Fields<GUIReward>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // Its shine starts halfway in.
    void ShowReward(BitType rewardType);

protected:
    std::vector<PinataReewardInfo> animationInfos;
};
